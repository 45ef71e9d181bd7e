/*
 * Formats the four rows above the entrants and, for a ranking that is not valid, repaints them as
 * a warning. The text of a merged area goes into its first cell, and parts of that text then get
 * their own fonts by character position, counted from 1. A value therefore has to be in its cell
 * before its characters are styled. The warning builds on the merged and bordered block, so it can
 * only follow the normal formatting.
 */
#include "export/monthly/title_block.h"

#include "common/text.h"
#include "export/palette.h"
#include "export/publishing.h"

namespace lumbo::exports {
namespace {

// The banner swaps these two in row 2, to white letters on black.
constexpr QColor kInk{0, 0, 0};
constexpr QColor kPaper{255, 255, 255};
constexpr QColor kTeal{0, 153, 153};
constexpr QColor kLeafGreen{0, 176, 80};

// The contest's title.
void Macro1(Sheet& sheet, const QString& contestYear) {
  const QString plain = "cat north licht";
  const QString ornate = "castellar";
  // The cell's text is these runs joined, so text and fonts cannot drift apart. With a title of
  // eight letters, "F T 8 " takes characters 1 to 6, the blanks 7 to 16, the large initial 17 and
  // the rest of the title 18 to 24.
  const std::vector<std::pair<QString, FontChange>> runs{
      {"F T 8 ", {.Name = plain, .Size = 14, .Color = kTeal}},
      {Blanks(10), {.Name = ornate, .Size = 20, .Color = kPaper}},
      {kContestTitle.left(1), {.Name = ornate, .Size = 28, .Color = kLeafGreen}},
      {kContestTitle.mid(1), {.Name = plain, .Size = 14, .Color = kLeafGreen}},
      {Blanks(10), {.Name = ornate, .Size = 20, .Color = kPaper}},
      {contestYear, {.Name = plain, .Size = 14, .Color = kTeal}},
  };
  QString title;
  for (const auto& [text, font] : runs) title += text;
  sheet.SetValue("A1", title);
  int start = 1;
  for (const auto& [text, font] : runs) {
    const int length = static_cast<int>(text.size());
    sheet.SetCharacterFont("A1", start, length, font);
    start += length;
  }
}

// The sheet's title: its first word small and italic, the band large, and the month small to its last letter.
void StyleTitle(Sheet& sheet, int bandStart, int monthStart, const QString& bandFont) {
  // More characters than a title has, so the last run needs no exact length.
  constexpr int kToTheEnd = 255;
  sheet.SetCharacterFont("A2", 1, bandStart - 1, {.Size = 10, .Italic = true});
  sheet.SetCharacterFont("A2", bandStart, monthStart - bandStart, {.Name = bandFont, .Size = 14, .Italic = false});
  sheet.SetCharacterFont("A2", monthStart, kToTheEnd, {.Name = "Arial", .Size = 10});
}

// Characters 1 to 9 are the small first word, 10 to 25 the band, and the month's font starts at
// 26.
void Macro2(Sheet& sheet) { StyleTitle(sheet, 10, 26, "Arial"); }

void FillTitleColours(Sheet& sheet) {
  using Kind = CellFill::Kind;
  // The fills follow the merged areas of rows 1 and 3; the two outer parts of row 3 mirror each
  // other around the contact line.
  sheet.SetFill("A1:P1", {Kind::FromCenter, QColor(255, 255, 153), kOlive});
  sheet.SetFill("A3:F3", {Kind::RightToLeft, kPaper, kOlive});
  sheet.SetFill("G3:K3", {Kind::FromCenter, kPaleOrange, kOrange});
  sheet.SetFill("L3:P3", {Kind::LeftToRight, kPaper, kOlive});
  sheet.SetFill("A4:P4", CellFill::Solid({242, 242, 242}));
}

}  // namespace

void FormatTitleBlock(Sheet& sheet, const QString& contestYear, const QString& title, const QString& infoLine) {
  // Row 4 is left unmerged, because each of its cells holds a column title.
  for (const Range area : {Range("A1:P1"), Range("A2:P2"), Range("A3:F3"), Range("G3:K3"), Range("L3:P3")}) {
    sheet.Merge(area);
  }
  sheet.Center("A1:P4");
  sheet.SetBorders("A1:P4", kAllEdges, Line::Thin);
  FillTitleColours(sheet);

  sheet.SetFont("A1:P1", {.Size = 20, .Bold = true});
  Macro1(sheet, contestYear);

  sheet.SetFont("A2:P2", {.Size = 14});
  sheet.SetValue("A2", title);
  Macro2(sheet);

  sheet.SetFont("G3:K3", {.Size = 10});
  // The address has no fixed length, so it is shrunk to fit the five merged columns.
  sheet.SetOverflow("G3:K3", Overflow::Shrink);
  sheet.SetValue("G3", infoLine);

  sheet.SetOverflow("A4:P4", Overflow::Wrap);
}

// Merges, borders and alignment are taken over from FormatTitleBlock and not set again here.
void ShowInvalidBanner(Sheet& sheet, const QString& title, const QString& notice) {
  sheet.SetValue("A1", " Classifica non valida. Controlli/Bonus non eseguiti a qualche call ");
  sheet.SetFont("A1:P1", {.Size = 14, .Color = kInk});
  sheet.SetFill("A1:P1", CellFill::Solid({255, 255, 0}));

  sheet.SetValue("A2", title);
  sheet.SetFont("A2:P2", {.Color = kPaper});
  sheet.SetFill("A2:P2", CellFill::Solid(kInk));

  sheet.SetValue("G3", notice);
  sheet.SetFill("G3:K3", CellFill::Solid({255, 0, 0}));
}

// Both font changes come one character earlier than in Macro2: the band is characters 9 to 24.
void Macro3(Sheet& sheet) { StyleTitle(sheet, 9, 25, "Times New Roman"); }

}  // namespace lumbo::exports
