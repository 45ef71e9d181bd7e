/*
 * Cuts a sheet into page ranges in one pass over its rows, adding up heights until the next row
 * would not fit between the margins. Rows are measured unscaled, so the room is divided by the
 * print scale instead. The width is known only after the last row and the merges, so it is set on
 * the pages at the end.
 */
#include "platform/workbook/pagination.h"

#include <algorithm>

namespace lumbo {
namespace {

// 0 if the row prints nothing.
int LastPrintedColumn(const Sheet& sheet, int row) {
  int column = sheet.ColumnCount(row);
  while (column > 0 && !sheet.At(row, column).IsPrinted()) --column;
  return column;
}

// The height that a page has for rows, before they are scaled.
double RoomForRows(const PageSetup& page) {
  return (PaperSize(page).height() - page.TopMargin - MarginUnderRows(page)) * 100 / page.ScalePercent;
}

}  // namespace

QSizeF PaperSize(const PageSetup& page) {
  constexpr QSizeF kA4(21 * kCentimetre, 29.7 * kCentimetre);
  return page.Landscape ? kA4.transposed() : kA4;
}

double MarginUnderRows(const PageSetup& page) {
  constexpr double kFooterHeight = 9.5;  // a line of the standard font
  return std::max(page.BottomMargin, page.FooterMargin + kFooterHeight * page.ScalePercent / 100);
}

std::vector<Range> Paginate(const Sheet& sheet) {
  const double room = RoomForRows(sheet.Page);
  std::vector<Range> pages;
  int columns = 0;
  int top = 1;
  double height = 0;
  for (int row = 1; row <= sheet.RowCount(); ++row) {
    // A row taller than the whole room still gets a page, on which it stands first.
    if (sheet.HasPageBreakAbove(row) || height + sheet.RowHeight(row) > room) {
      top = row;
      height = 0;
    }
    height += sheet.RowHeight(row);

    const int lastColumn = LastPrintedColumn(sheet, row);
    if (lastColumn == 0) continue;
    columns = std::max(columns, lastColumn);
    // A page is entered at its first printed row but begins at `top`: if rows 1 and 2 are blank
    // and row 3 prints, it covers rows 1 to 3.
    if (pages.empty() || pages.back().Top != top) pages.emplace_back(top, 1);
    pages.back().Bottom = row;
  }
  for (const Range& merge : sheet.Merges()) {
    if (sheet.At(merge.Top, merge.Left).IsPrinted()) columns = std::max(columns, merge.Right);
  }
  for (Range& page : pages) page.Right = columns;
  return pages;
}

}  // namespace lumbo
