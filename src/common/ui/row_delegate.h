#pragma once

#include <QCache>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace lumbo {

// Paints rows of plain text as the style does, but lays each out once and not three times in every painting.
class RowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  static constexpr int kKeptRows = 200;

  mutable QCache<QString, QStaticText> laidOut_{kKeptRows};
};

}  // namespace lumbo
