#pragma once

#include <array>
#include <vector>

#include "common/progress.h"
#include "platform/workbook/sheet.h"

// What the monthly and the annual ranking sheets have in common: a title block of four rows, the last of which holds
// the column titles, and under it one row for each entrant, cut into printed pages.
namespace lumbo::exports {

inline constexpr int kTitleRows = 4;
inline constexpr int kFirstEntrantRow = kTitleRows + 1;

struct SheetColumn {
  QString Title;
  double Width;
  Align Alignment = Align::Automatic;
};

struct SheetLayout {
  int LastColumn() const { return static_cast<int>(Columns.size()); }
  // These rows, across all the columns.
  Range Rows(int first, int last) const { return {first, 1, last, LastColumn()}; }

  std::vector<SheetColumn> Columns;  // the first holds the place
  std::array<double, kTitleRows> TitleHeights;
  double RowHeight;
  int FirstThousandsColumn;
  int EntrantsPerPage;
  int MostPageBlocks;  // after the last of them the rows run on without a heading
};

// The cells of one entrant, from the second column on.
using EntrantCells = std::vector<CellValue>;

// A field that is never a number, such as a call; without the blanks around it.
CellValue TextCell(QStringView field);
// A number if the field is a plain decimal ("12", "-0.5"), and otherwise its text ("1E5").
CellValue NumberCell(QStringView field);

// Column widths and row heights.
void SetColumnLayout(Sheet& sheet, const SheetLayout& layout);
void WriteColumnTitles(Sheet& sheet, const SheetLayout& layout);
// Numbers the entrants from 1 and writes them under the title block.
void WriteGridRows(Sheet& sheet, const SheetLayout& layout, const std::vector<EntrantCells>& entrants,
                   const Progress& progress = {});
// Frames, aligns and formats the rows down to the last that has a place, and at least the first.
void DrawGridBorders(Sheet& sheet, const SheetLayout& layout);

// Inserts six rows at `row`: two that close the page, a page break, and a copy of the title block.
void InsertPageBlock(Sheet& sheet, const SheetLayout& layout, int row);
// Inserts a page block after each full page of entrants. Once, when the title block and the rows are complete.
void RepeatPageHeaders(Sheet& sheet, const SheetLayout& layout);

// The margins and the footer of every ranking: year and version, this text, and the page number.
PageSetup RankingPage(const QString& contestYear, const QString& centerFooter);

// The sheets one below the other, three rows apart and each on a new page. An empty sheet leaves no trace. The page
// setup is the caller's.
Sheet StackSheets(const QString& name, const SheetLayout& layout, const std::vector<const Sheet*>& sources);

}  // namespace lumbo::exports
