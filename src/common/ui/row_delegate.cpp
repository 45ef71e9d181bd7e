#include "common/ui/row_delegate.h"

#include <QPainter>

namespace lumbo {

void RowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (option.state.testAnyFlags(QStyle::State_Selected | QStyle::State_HasFocus)) {
    return QStyledItemDelegate::paint(painter, option, index);
  }
  const QString row = index.data().toString();
  if (!laidOut_.contains(row)) {
    auto* const text = new QStaticText(row);
    text->setTextFormat(Qt::PlainText);
    text->prepare({}, option.font);
    laidOut_.insert(row, text);
  }
  const QStaticText& text = *laidOut_[row];
  const QRect place = QStyle::alignedRect(option.direction, option.displayAlignment, text.size().toSize(), option.rect);
  const int margin = option.widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
  painter->setFont(option.font);
  painter->setPen(option.palette.color(QPalette::Text));
  painter->drawStaticText(place.topLeft() + QPoint(margin, 0), text);
}

}  // namespace lumbo
