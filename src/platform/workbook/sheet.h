#pragma once

#include <map>
#include <vector>

#include "platform/workbook/cell.h"
#include "platform/workbook/range.h"

namespace lumbo {

// The number of a failure of the spreadsheet itself, as opposed to one of its files.
inline constexpr int kSpreadsheetError = 1004;

// The lines of a range, to be joined with "|".
enum Edges : unsigned {
  kLeftEdge = 1,
  kTopEdge = 2,
  kBottomEdge = 4,
  kRightEdge = 8,
  kInnerVertical = 16,
  kInnerHorizontal = 32,
  kOutline = kLeftEdge | kTopEdge | kBottomEdge | kRightEdge,
  kAllEdges = kOutline | kInnerVertical | kInnerHorizontal,
};

inline constexpr double kCentimetre = 72 / 2.54;

// A4, without a header, centred between the side edges of the paper. Lengths are points.
struct PageSetup {
  bool Landscape = false;
  int ScalePercent = 100;
  double TopMargin = 0;
  double BottomMargin = 0;
  double FooterMargin = 0;
  // "&P" is the page's number and "&N" the number of pages. Any other text goes through FooterText.
  QString LeftFooter;
  QString CenterFooter;
  QString RightFooter;
};

// The text with its "&" doubled, so that a footer shows it as it is.
QString FooterText(QString text);

// A worksheet in memory, shown without gridlines. It grows as it is written to. Heights are points; widths are digits
// of the standard font.
class Sheet {
 public:
  explicit Sheet(QString name) : name_(std::move(name)) {}

  const QString& Name() const { return name_; }

  // Into the first cell of the range, whose character fonts are lost. The empty text empties the cell.
  void SetValue(Range cell, CellValue value);

  // Also changes the characters that have a font of their own.
  void SetFont(Range range, const FontChange& change);
  // `start` counts from 1. Characters that the text does not have are left out.
  void SetCharacterFont(Range cell, int start, int length, const FontChange& change);
  void SetAlignment(Range range, Align alignment);
  void CenterVertically(Range range);
  // Both ways.
  void Center(Range range);
  void SetOverflow(Range range, Overflow overflow);
  void ShowThousands(Range range);
  void SetFill(Range range, const CellFill& fill);
  // An edge is shared with the neighbouring cell: the last write wins.
  void SetBorders(Range range, unsigned edges, Line line);
  // The first value of the range moves to its first cell. Merges that overlap the range are undone.
  void Merge(Range range);

  void SetColumnWidth(int first, int last, double width);
  void SetRowHeight(int row, double height);
  // The height of every row that has none of its own.
  void SetStandardRowHeight(double height) { standardRowHeight_ = height; }
  void AddPageBreakAbove(int row);

  // Empty rows, formatted like the row above them. What stood from `row` on moves down.
  void InsertRows(int row, int count);
  // Whole rows with their merges, heights and page breaks, over the rows from `to` on. The source may be this sheet.
  void CopyRows(const Sheet& source, int first, int last, int to);

  // Any cell can be read; one never written to is empty.
  const Cell& At(int row, int column) const;
  // The rows, and the columns of a row, that have been written to.
  int RowCount() const { return static_cast<int>(rows_.size()); }
  int ColumnCount(int row) const { return static_cast<int>(RowAt(row).Cells.size()); }
  // The last row with a value in this column; 0 if there is none.
  int LastRowWithValue(int column) const;
  double RowHeight(int row) const { return RowAt(row).Height.value_or(standardRowHeight_); }
  double StandardRowHeight() const { return standardRowHeight_; }
  bool HasPageBreakAbove(int row) const { return RowAt(row).BreakAbove; }
  // By column; the others have kStandardWidth.
  const std::map<int, double>& ColumnWidths() const { return columnWidths_; }
  const std::vector<Range>& Merges() const { return merges_; }

  static constexpr double kStandardWidth = 8.43;

  PageSetup Page;

 private:
  struct Row {
    std::vector<Cell> Cells;
    std::optional<double> Height;
    bool BreakAbove = false;
  };

  const Row& RowAt(int row) const;
  Row& EditRow(int row);
  Cell& Edit(int row, int column);
  template <class Change>
  void EditEach(Range range, Change change);
  // `side` of the cell, and `facing` of the neighbour that shares the edge.
  void SetEdge(Range cell, Line CellBorders::*side, Range neighbour, Line CellBorders::*facing, Line line);

  QString name_;
  std::vector<Row> rows_;
  std::vector<Range> merges_;
  std::map<int, double> columnWidths_;
  double standardRowHeight_ = 11.25;
};

// It opens on its last sheet.
using Workbook = std::vector<Sheet>;

}  // namespace lumbo
