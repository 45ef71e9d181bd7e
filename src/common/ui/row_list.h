#pragma once

#include <QListView>
#include <QStringList>

namespace lumbo {

// A list of fixed-column text rows, fit for a hundred thousand of them. Its signals come from the operator alone:
// Qt moving the current row on focus, clearing or removal emits nothing, and neither does Select.
class RowList : public QListView {
  Q_OBJECT

 public:
  explicit RowList(QWidget* parent = nullptr);

  void SetRows(QStringList rows);
  void SetRow(int row, const QString& text);
  void Append(const QString& text);
  void Clear() { SetRows({}); }
  const QStringList& Rows() const;
  int Count() const { return static_cast<int>(Rows().size()); }

  // Selects the row and scrolls to it; a row that does not exist selects none.
  void Select(int row);
  // -1 when none is.
  int SelectedRow() const;

 signals:
  // A click, also on the row already selected, or a key that moved the selection.
  void RowChosen(int row);
  void RowDoubleClicked(int row);
  void EnterPressed(int row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;

 private:
  class Model;

  Model* model_;
};

}  // namespace lumbo
