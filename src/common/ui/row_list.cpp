#include "common/ui/row_list.h"

#include <QKeyEvent>
#include <QScrollBar>

#include "common/ui/controls.h"
#include "common/ui/row_delegate.h"

namespace lumbo {

class RowList::Model : public QAbstractListModel {
 public:
  explicit Model(RowList* list) : QAbstractListModel(list), list_(list) {}

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole) return rows_.value(index.row());
    if (role != Qt::SizeHintRole) return {};
    // Every row is as wide as the longest, which gives the list its horizontal extent.
    const QFontMetrics metrics = list_->fontMetrics();
    return QSize(metrics.horizontalAdvance(longest_) + 12, metrics.height() + 1);
  }

  const QStringList& Rows() const { return rows_; }

  void Reset(QStringList rows) {
    if (rows.size() != rows_.size() || rows.isEmpty()) {
      beginResetModel();
      rows_ = std::move(rows);
      longest_.clear();
      for (const QString& row : std::as_const(rows_)) Measure(row);
      return endResetModel();
    }
    // A list of the same length, as after a save, is changed in place: a reset would have Qt lay out and paint every
    // row again. It ends as a reset would, with no row selected.
    list_->selectionModel()->clear();
    const QString longestBefore = std::exchange(longest_, {});
    for (qsizetype row = 0; row < rows.size(); ++row) {
      Measure(rows[row]);
      if (rows[row] == rows_[row]) continue;
      rows_[row] = rows[row];
      list_->update(index(static_cast<int>(row)));
    }
    if (longest_.size() != longestBefore.size()) list_->scheduleDelayedItemsLayout();
  }

  // dataChanged would also have every row painted again, where one is enough.
  void Replace(int row, const QString& text) {
    rows_[row] = text;
    if (Measure(text)) list_->scheduleDelayedItemsLayout();
    list_->update(index(row));
  }

  void Append(const QString& text) {
    beginInsertRows({}, rowCount({}), rowCount({}));
    rows_.append(text);
    Measure(text);
    endInsertRows();
  }

 private:
  // Whether the row is the longest so far.
  bool Measure(const QString& row) {
    if (row.size() <= longest_.size()) return false;
    longest_ = row;
    return true;
  }

  RowList* list_;
  QStringList rows_;
  QString longest_;
};

RowList::RowList(QWidget* parent) : QListView(parent), model_(new Model(this)) {
  setModel(model_);
  setItemDelegate(new RowDelegate(this));
  setUniformItemSizes(true);
  setTextElideMode(Qt::ElideNone);
  setEditTriggers(NoEditTriggers);
  setHorizontalScrollMode(ScrollPerPixel);
  QFont fixedPitch("Liberation Mono");
  fixedPitch.setStyleHint(QFont::Monospace);
  setFont(fixedPitch);
  // On a dark panel they would inherit its light text, and lose their arrows.
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
    SetBackColor(bar, kButtonFace);
    SetTextColor(bar, kBlack);
  }
  connect(this, &QListView::clicked, this, [this](const QModelIndex& index) {
    Select(index.row());
    emit RowChosen(index.row());
  });
  connect(this, &QListView::doubleClicked, this,
          [this](const QModelIndex& index) { emit RowDoubleClicked(index.row()); });
}

void RowList::SetRows(QStringList rows) { model_->Reset(std::move(rows)); }

void RowList::SetRow(int row, const QString& text) {
  if (row >= 0 && row < Count()) model_->Replace(row, text);
}

void RowList::Append(const QString& text) { model_->Append(text); }

const QStringList& RowList::Rows() const { return model_->Rows(); }

void RowList::Select(int row) {
  selectionModel()->setCurrentIndex(model_->index(row), QItemSelectionModel::ClearAndSelect);
}

int RowList::SelectedRow() const { return selectionModel()->selectedIndexes().value(0).row(); }

void RowList::keyPressEvent(QKeyEvent* event) {
  const int before = SelectedRow();
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (before >= 0) emit EnterPressed(before);
    return;
  }
  if (event->key() == Qt::Key_Down && before < 0) {
    Select(0);  // Qt would start below the row that merely has the focus
  } else {
    QListView::keyPressEvent(event);
  }
  if (const int after = SelectedRow(); after >= 0 && after != before) emit RowChosen(after);
}

// The highlighted row must be the one last chosen, since the buttons act on that. So the mouse selects only by a whole
// click: not by a drag or by its right button, and Ctrl takes no selection away.
QItemSelectionModel::SelectionFlags RowList::selectionCommand(const QModelIndex& /*index*/, const QEvent* event) const {
  return event && event->isPointerEvent() ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect;
}

}  // namespace lumbo
