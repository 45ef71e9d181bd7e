/*
 * Sets up a read-only table whose cells are addressed with the headers counted as row 0 and column
 * 0. The constructor makes the column headers; SetShape makes the row headers and the body cells
 * and must run before anything is written to them, because the setters write straight into the
 * item that Cell returns.
 */
#include "stats/ui/count_grid.h"

#include <QHeaderView>
#include <QLabel>

#include "common/ui/controls.h"

namespace lumbo::stats {
namespace {

constexpr int kRowHeight = 20;
constexpr int kHeaderColumnWidth = 71;

QTableWidgetItem* CentredCell() {
  auto* cell = new QTableWidgetItem;
  cell->setTextAlignment(Qt::AlignCenter);
  return cell;
}

}  // namespace

CountGrid::CountGrid(QWidget* parent) : QTableWidget(0, kLastColumn, parent) {
  setEditTriggers(NoEditTriggers);
  setSelectionMode(NoSelection);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setHorizontalHeaderLabels({"144", "432", "1296", "2320", "5,7G", "10 G", "24 G", "   ", "50 M"});
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    // A style's own minimum may be larger than 20 pixels and would then keep the rows from getting
    // that low.
    header->setMinimumSectionSize(kRowHeight);
  }
  horizontalHeader()->setFixedHeight(kRowHeight);
  verticalHeader()->setFixedWidth(kHeaderColumnWidth);
  verticalHeader()->setDefaultSectionSize(kRowHeight);

  // A table's own corner takes no text.
  setCornerButtonEnabled(false);
  // A child of the table itself and not of its viewport, so the label stays in place when the
  // cells scroll.
  auto* corner = new QLabel("ON AIR", this);
  corner->setAlignment(Qt::AlignCenter);
  corner->setGeometry(frameWidth(), frameWidth(), kHeaderColumnWidth - 1, kRowHeight - 1);
  SetBackColor(corner, kButtonFace);
}

void CountGrid::SetShape(int lastRow, const std::array<int, kLastColumn>& columnWidths) {
  setRowCount(lastRow);
  for (int row = 0; row < lastRow; ++row) {
    // The table owns the items it is given and deletes those they replace, so a second call starts
    // with empty cells.
    setVerticalHeaderItem(row, CentredCell());
    verticalHeaderItem(row)->setText("");  // without a text it would show its number
    for (int column = 0; column < kLastColumn; ++column) setItem(row, column, CentredCell());
  }
  for (int column = 0; column < kLastColumn; ++column) setColumnWidth(column, columnWidths.at(column));
}

void CountGrid::ClearColumn(int column) {
  // Starting at row 1 spares the column header. Colours stay as they are.
  for (int row = 1; row <= rowCount(); ++row) SetText(row, column, {});
}

QTableWidgetItem* CountGrid::Cell(int row, int column) {
  // Cell(0, 3) is column header 2, Cell(4, 0) is row header 3 and Cell(4, 3) is the item at 3, 2.
  if (row == 0) return horizontalHeaderItem(column - 1);
  return column == 0 ? verticalHeaderItem(row - 1) : item(row - 1, column - 1);
}

}  // namespace lumbo::stats
