/*
 * Each row's text is looked up in laidOut_ and laid out only when it is not there; the style is
 * called just for the background of a selected or focused row, and the text is drawn over that.
 */
#include "common/ui/row_delegate.h"

#include <QPainter>

namespace lumbo {

void RowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QString row = index.data().toString();
  QStaticText* laidOut = laidOut_.object(row);
  if (!laidOut) {
    laidOut = new QStaticText(row);
    laidOut->setTextFormat(Qt::PlainText);
    laidOut->prepare({}, option.font);
    // The cache takes ownership; a cost of 1 out of 200 means the new entry survives its own
    // insertion.
    laidOut_.insert(row, laidOut);
  }
  const QStaticText& text = *laidOut;
  const QStyle* const style = option.widget->style();
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  if (option.state.testAnyFlags(QStyle::State_Selected | QStyle::State_HasFocus)) {
    // The style paints the highlight and the focus frame, which do not depend on the text.
    QStyleOptionViewItem panel = option;
    initStyleOption(&panel, index);
    // Cleared only after initStyleOption, which fills in the text from the index; otherwise the
    // row would be drawn twice.
    panel.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &panel, painter, option.widget);
  }
  const QRect place = QStyle::alignedRect(option.direction, option.displayAlignment, text.size().toSize(), option.rect);
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
  painter->setFont(option.font);
  painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  painter->drawStaticText(place.topLeft() + QPoint(margin, 0), text);
}

}  // namespace lumbo
