/*
 * Styles rows 2 to 4 in a second look, inserts title blocks at fixed rows, and writes single-cell
 * notes in column G.
 */
#include "export/annual/alternative_styles.h"

#include "export/annual/annual_sheet.h"

namespace lumbo::exports {
namespace {

constexpr int kNoteColumn = 7;

}  // namespace

void FormatTitleRowsAlt(Sheet& sheet) {
  sheet.Center("A2:Q4");

  sheet.Merge("A2:Q2");
  sheet.SetFont("A2:Q2", {.Name = "Rockwell", .Size = 18, .Color = QColor(0, 176, 80)});
  sheet.SetRowHeight(2, 30);

  sheet.Merge("A3:Q3");
  sheet.SetFont("A3:Q3", {.Name = "Comic Sans MS", .Size = 18, .Bold = true, .Color = QColor(0, 0, 255)});
  sheet.SetCharacterFont("A3", 6, 1, {.Size = 20, .Color = QColor(255, 0, 0)});
  sheet.SetRowHeight(3, 40);

  sheet.SetFill("A4:Q4", CellFill::Solid({242, 242, 242}));
}

// The entrants are counted once, before a block is inserted, because inserted rows would change
// the last row. With 31 to 65 entrants only the block at row 35 is added; from 66 on, the one at
// row 76 follows.
void RepeatTitleBlocksOld(Sheet& sheet) {
  const int entrants = sheet.LastRowWithValue(1) - kTitleRows;
  if (entrants > 30) InsertPageBlock(sheet, AnnualLayout(), 35);
  if (entrants > 65) InsertPageBlock(sheet, AnnualLayout(), 76);
}

void WriteNotApplicableNote(Sheet& sheet, int row) {
  sheet.SetValue({row, kNoteColumn}, QString(" (N.A. = Non Applicabile a questa categoria.)"));
}

void WriteQsoErrorNote(Sheet& sheet) {
  sheet.SetValue({sheet.LastRowWithValue(1) + 2, kNoteColumn}, QString(" ( * = QSO Error )"));
}

}  // namespace lumbo::exports
