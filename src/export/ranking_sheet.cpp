/*
 * Lays out the parts that ranking sheets share, driven by a SheetLayout: widths, column titles,
 * numbered rows, borders, page blocks and footer. Column A holds the place and is what the code
 * measures by: its last filled row tells where the grid ends and how many entrants there are. Rows
 * have to be written before they are framed, and framed before page blocks are inserted among
 * them. Finished sheets can then be stacked into one.
 */
#include "export/ranking_sheet.h"

#include <QRegularExpression>

#include "common/text.h"
#include "common/version.h"

namespace lumbo::exports {
namespace {

constexpr int kClosingRows = 2;
constexpr int kPageBlockRows = kClosingRows + kTitleRows;

void SetWidths(Sheet& sheet, const SheetLayout& layout) {
  for (int column = 1; column <= layout.LastColumn(); ++column) {
    sheet.SetColumnWidth(column, column, layout.Columns[column - 1].Width);
  }
}

}  // namespace

CellValue TextCell(QStringView field) { return Trim(field); }

CellValue NumberCell(QStringView field) {
  static const QRegularExpression kPlainDecimal(R"(\A-?[0-9]+(\.[0-9]+)?\z)");
  const QString text = Trim(field);
  return kPlainDecimal.match(text).hasMatch() ? CellValue(text.toDouble()) : CellValue(text);
}

void SetColumnLayout(Sheet& sheet, const SheetLayout& layout) {
  constexpr int kColumnZ = 26;
  // A to Z get a common width first; the layout's own widths then replace it for the columns it
  // has.
  sheet.SetColumnWidth(1, kColumnZ, 6);
  SetWidths(sheet, layout);
  sheet.SetStandardRowHeight(layout.RowHeight);
  for (int row = 1; row <= kTitleRows; ++row) sheet.SetRowHeight(row, layout.TitleHeights.at(row - 1));
}

void WriteColumnTitles(Sheet& sheet, const SheetLayout& layout) {
  for (int column = 1; column <= layout.LastColumn(); ++column) {
    sheet.SetValue({kTitleRows, column}, layout.Columns[column - 1].Title);
  }
}

void WriteGridRows(Sheet& sheet, const SheetLayout& layout, const std::vector<EntrantCells>& entrants,
                   const Progress& progress) {
  int row = kFirstEntrantRow;
  for (const EntrantCells& cells : entrants) {
    // A call or a score too long for its column is published smaller, never cut.
    sheet.SetOverflow(layout.Rows(row, row), Overflow::Shrink);
    int column = 1;
    // Row 5 gets place 1. An entrant without cells still gets its place, which is enough for the
    // row to count in DrawGridBorders.
    sheet.SetValue({row, column}, static_cast<double>(row - kTitleRows));
    for (const CellValue& value : cells) sheet.SetValue({row, ++column}, value);
    // Progress counts sheet rows, title block included: 60 entrants run from 5 of 64 to 64 of 64.
    if (progress) progress(row, kTitleRows + std::ssize(entrants));
    ++row;
  }
}

void DrawGridBorders(Sheet& sheet, const SheetLayout& layout) {
  // Without entrants the last value in column A is the column title in row 4, and the range would
  // end above its start.
  const int last = std::max(sheet.LastRowWithValue(1), kFirstEntrantRow);
  const Range grid = layout.Rows(kFirstEntrantRow, last);
  sheet.SetBorders(grid, kOutline | kInnerVertical, Line::Thin);
  sheet.SetBorders(grid, kInnerHorizontal, Line::Hair);
  sheet.ShowThousands({grid.Top, layout.FirstThousandsColumn, last, grid.Right});
  for (int column = 1; column <= grid.Right; ++column) {
    sheet.SetAlignment({grid.Top, column, last, column}, layout.Columns[column - 1].Alignment);
  }
}

void InsertPageBlock(Sheet& sheet, const SheetLayout& layout, int row) {
  const int title = row + kClosingRows;
  sheet.InsertRows(row, kPageBlockRows);
  // The source is rows 1 to 4, which lie above the insertion and so have not moved.
  sheet.CopyRows(sheet, 1, kTitleRows, title);
  sheet.AddPageBreakAbove(title);

  const Range closing = layout.Rows(row, title - 1);
  // The closing rows are cleared before they get their lines; the other way round, the clearing
  // would take the new lines away.
  sheet.SetBorders(closing, kAllEdges, Line::None);
  sheet.SetFill(closing, {});
  sheet.SetBorders(closing, kTopEdge | kBottomEdge, Line::Thin);
  // The last entrant of the page had only the hair line of the grid beneath it.
  sheet.SetBorders(layout.Rows(row - 1, row - 1), kBottomEdge, Line::Thin);
  sheet.SetBorders(layout.Rows(title, title + kTitleRows - 1), kTopEdge | kBottomEdge, Line::Thin);
}

void RepeatPageHeaders(Sheet& sheet, const SheetLayout& layout) {
  // Counted once, before the insertions make the sheet longer.
  const int entrants = sheet.LastRowWithValue(1) - kTitleRows;
  for (int block = 1; block <= layout.MostPageBlocks && entrants > block * layout.EntrantsPerPage; ++block) {
    // Earlier blocks have pushed the rows down by six each. With 60 entrants to a page the first
    // block goes in at row 65 and the second at 5 + 120 + 6 = 131. Exactly 60 entrants need no
    // block, 61 need one.
    InsertPageBlock(sheet, layout, kFirstEntrantRow + block * layout.EntrantsPerPage + (block - 1) * kPageBlockRows);
  }
}

PageSetup RankingPage(const QString& contestYear, const QString& centerFooter) {
  // &P and &N are the spreadsheet's own codes for the page and the number of pages, filled in when
  // it prints.
  return {.TopMargin = 1.5 * kCentimetre,
          .BottomMargin = 1 * kCentimetre,
          .FooterMargin = 0.8 * kCentimetre,
          .LeftFooter = FooterText("FT8 " + contestYear + " - " + ProgramVersionText),
          .CenterFooter = FooterText(centerFooter),
          .RightFooter = "pag. &P di &N"};
}

Sheet StackSheets(const QString& name, const SheetLayout& layout, const std::vector<const Sheet*>& sources) {
  constexpr int kRowsBetween = 3;
  Sheet stack(name);
  SetWidths(stack, layout);
  int next = 1;
  for (const Sheet* source : sources) {
    const int lastRow = source->LastRowWithValue(1);
    if (lastRow == 0) continue;
    stack.AddPageBreakAbove(next);
    stack.CopyRows(*source, 1, lastRow + kRowsBetween, next);
    // A source whose last row is 10 takes rows 1 to 13, and the next one starts at 14.
    next += lastRow + kRowsBetween;
  }
  return stack;
}

}  // namespace lumbo::exports
