/*
 * Keeps a grid as rows of cells, each row with its own length. Reads outside it yield a shared
 * empty cell or row and leave the size alone, while edits go through EditRow and Edit, which grow
 * it first. Merges and column widths stand beside the rows, so whatever moves or replaces rows
 * must adjust the merges too.
 */
#include "platform/workbook/sheet.h"

#include <algorithm>

namespace lumbo {
namespace {

// Neither a workbook nor a page can show a control character.
QString Printable(QString text) {
  for (QChar& character : text) {
    if (character.category() == QChar::Other_Control) character = ' ';
  }
  return text;
}

}  // namespace

QString FooterText(QString text) { return Printable(text.replace("&", "&&")); }

const Sheet::Row& Sheet::RowAt(int row) const {
  static const Row kEmpty;
  return row >= 1 && row <= RowCount() ? rows_[row - 1] : kEmpty;
}

// ColumnCount is 0 for a row outside the sheet, so this one test also guards the index into
// `rows_`.
const Cell& Sheet::At(int row, int column) const {
  static const Cell kEmpty;
  return column >= 1 && column <= ColumnCount(row) ? rows_[row - 1].Cells[column - 1] : kEmpty;
}

// The reference holds until `rows_` grows again. A row below 1 makes `at` throw.
Sheet::Row& Sheet::EditRow(int row) {
  if (row > RowCount()) rows_.resize(row);
  return rows_.at(row - 1);
}

Cell& Sheet::Edit(int row, int column) {
  std::vector<Cell>& cells = EditRow(row).Cells;
  if (column > ColumnCount(row)) cells.resize(column);
  return cells.at(column - 1);
}

template <class Change>
void Sheet::EditEach(Range range, Change change) {
  for (int row = range.Top; row <= range.Bottom; ++row) {
    for (int column = range.Left; column <= range.Right; ++column) change(Edit(row, column));
  }
}

void Sheet::SetValue(Range cell, CellValue value) {
  if (const auto* text = std::get_if<QString>(&value)) value = text->isEmpty() ? CellValue() : Printable(*text);
  Cell& target = Edit(cell.Top, cell.Left);
  target.Value = std::move(value);
  target.CharacterFonts.clear();
}

void Sheet::SetFont(Range range, const FontChange& change) {
  EditEach(range, [&](Cell& cell) {
    change.ApplyTo(cell.Style.Font);
    for (CellFont& font : cell.CharacterFonts) change.ApplyTo(font);
  });
}

void Sheet::SetCharacterFont(Range cell, int start, int length, const FontChange& change) {
  Cell& target = Edit(cell.Top, cell.Left);
  const auto* text = std::get_if<QString>(&target.Value);
  if (!text) return;
  // Only characters without a font of their own take the cell's font here; earlier changes stay.
  target.CharacterFonts.resize(text->size(), target.Style.Font);
  // With a text of 6 characters, start 4 and length 10 give min(13, 6) = 6, so indexes 3 to 5
  // change.
  const qsizetype end = std::min(qsizetype{start} - 1 + length, text->size());
  for (qsizetype i = start - 1; i < end; ++i) change.ApplyTo(target.CharacterFonts.at(i));
}

void Sheet::SetAlignment(Range range, Align alignment) {
  EditEach(range, [&](Cell& cell) { cell.Style.Alignment = alignment; });
}

void Sheet::CenterVertically(Range range) {
  EditEach(range, [](Cell& cell) { cell.Style.CenteredVertically = true; });
}

void Sheet::Center(Range range) {
  SetAlignment(range, Align::Center);
  CenterVertically(range);
}

void Sheet::SetOverflow(Range range, Overflow overflow) {
  EditEach(range, [&](Cell& cell) { cell.Style.LongText = overflow; });
}

void Sheet::ShowThousands(Range range) {
  EditEach(range, [](Cell& cell) { cell.Style.Thousands = true; });
}

void Sheet::SetFill(Range range, const CellFill& fill) {
  EditEach(range, [&](Cell& cell) { cell.Style.Fill = fill; });
}

void Sheet::SetBorders(Range range, unsigned edges, Line line) {
  using Side = CellBorders;
  // On each side a cell asks either for the outer edge or for the inner lines. With kOutline on
  // A1:B2, cell A1 gets its left and top lines; its right side is not in the last column, so it
  // asks for kInnerVertical and is left as it is.
  for (int row = range.Top; row <= range.Bottom; ++row) {
    for (int column = range.Left; column <= range.Right; ++column) {
      const Range cell(row, column);
      if (edges & (column == range.Left ? kLeftEdge : kInnerVertical)) {
        SetEdge(cell, &Side::Left, {row, column - 1}, &Side::Right, line);
      }
      if (edges & (column == range.Right ? kRightEdge : kInnerVertical)) {
        SetEdge(cell, &Side::Right, {row, column + 1}, &Side::Left, line);
      }
      if (edges & (row == range.Top ? kTopEdge : kInnerHorizontal)) {
        SetEdge(cell, &Side::Top, {row - 1, column}, &Side::Bottom, line);
      }
      if (edges & (row == range.Bottom ? kBottomEdge : kInnerHorizontal)) {
        SetEdge(cell, &Side::Bottom, {row + 1, column}, &Side::Top, line);
      }
    }
  }
}

void Sheet::SetEdge(Range cell, Line CellBorders::*side, Range neighbour, Line CellBorders::*facing, Line line) {
  Edit(cell.Top, cell.Left).Style.Borders.*side = line;
  // A neighbour without a line does not contradict this one, and giving it one would put it into the printed area.
  if (At(neighbour.Top, neighbour.Left).Style.Borders.*facing != Line::None) {
    Edit(neighbour.Top, neighbour.Left).Style.Borders.*facing = line;
  }
}

void Sheet::Merge(Range range) {
  // A copy, because the same pass empties the cell it came from. Cells are visited row by row, so
  // the topmost row with a value wins, and in it the leftmost cell.
  std::optional<Cell> filled;
  EditEach(range, [&](Cell& cell) {
    if (!filled && cell.HasValue()) filled = cell;
    cell.Value = {};
    cell.CharacterFonts.clear();
  });
  if (filled) {
    Cell& first = Edit(range.Top, range.Left);
    first.Value = filled->Value;
    first.CharacterFonts = filled->CharacterFonts;
  }
  std::erase_if(merges_, [&](const Range& merge) { return merge.Overlaps(range); });
  if (range != Range(range.Top, range.Left)) merges_.push_back(range);
}

void Sheet::SetColumnWidth(int first, int last, double width) {
  for (int column = first; column <= last; ++column) columnWidths_[column] = width;
}

void Sheet::SetRowHeight(int row, double height) { EditRow(row).Height = height; }

void Sheet::AddPageBreakAbove(int row) { EditRow(row).BreakAbove = row > 1; }

void Sheet::InsertRows(int row, int count) {
  // Copied before `rows_` changes. For row 1 the row above is the empty one, so the new rows get
  // no formatting. The model has no page break: a break stays with the row that moves down.
  Row model{.Height = RowAt(row - 1).Height};
  for (const Cell& above : RowAt(row - 1).Cells) model.Cells.push_back({.Style = above.Style});
  if (row - 1 > RowCount()) rows_.resize(row - 1);
  rows_.insert(rows_.begin() + (row - 1), count, model);
  // A merge across the gap grows: with 2 rows inserted at 3, rows 2 to 4 become 2 to 6, while a
  // merge that starts at 3 moves as a whole.
  for (Range& merge : merges_) {
    if (merge.Top >= row) merge.Top += count;
    if (merge.Bottom >= row) merge.Bottom += count;
  }
}

void Sheet::CopyRows(const Sheet& source, int first, int last, int to) {
  // Rows and merges are collected before anything is written, because the source may be this sheet
  // and overlap the target.
  std::vector<Row> rows;
  for (int row = first; row <= last; ++row) {
    // RowHeight fills in the source's standard height, so a copied row keeps its height on a sheet
    // with another standard.
    rows.push_back({source.RowAt(row).Cells, source.RowHeight(row), source.HasPageBreakAbove(row)});
  }
  std::vector<Range> merges;
  for (const Range& merge : source.merges_) {
    // A merge that reaches beyond the copied rows is not taken along.
    if (merge.Top >= first && merge.Bottom <= last) merges.push_back(merge.MovedDown(to - first));
  }

  // Copying rows 5 to 7 to row 20 drops the merges that touch rows 20 to 22, even those that reach
  // further.
  std::erase_if(merges_, [&](const Range& merge) { return merge.Bottom >= to && merge.Top <= to + last - first; });
  merges_.insert(merges_.end(), merges.begin(), merges.end());
  for (Row& row : rows) {
    // A break already at the target stays, so it must be read before the row is overwritten.
    row.BreakAbove = row.BreakAbove || HasPageBreakAbove(to);
    EditRow(to++) = std::move(row);
  }
}

int Sheet::LastRowWithValue(int column) const {
  int row = RowCount();
  while (row > 0 && !At(row, column).HasValue()) --row;
  return row;
}

}  // namespace lumbo
