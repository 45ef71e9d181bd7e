/*
 * Turns a cell's value into the text runs to be drawn, tells whether the cell shows on paper, and
 * lays partial font changes over a font.
 */
#include "platform/workbook/cell.h"

#include <QLocale>

namespace lumbo {
namespace {

QString ShownNumber(double number, bool thousands) {
  // No decimals remain, so each comma separates thousands: 1234567.8 becomes "1,234,568", then
  // "1.234.568".
  if (thousands) return QLocale(QLocale::English).toString(number, 'f', 0).replace(',', '.');
  return QString::number(number, 'g', 15).replace('.', ',');
}

}  // namespace

void FontChange::ApplyTo(CellFont& font) const {
  if (Name) font.Name = *Name;
  if (Size) font.Size = *Size;
  if (Bold) font.Bold = *Bold;
  if (Italic) font.Italic = *Italic;
  if (Color) font.Color = *Color;
}

bool Cell::IsPrinted() const {
  // Without a value, a fill or a single border is enough.
  return HasValue() || Style.Fill.Pattern != CellFill::Kind::None || Style.Borders != CellBorders();
}

std::vector<TextRun> Cell::Runs() const {
  if (!HasValue()) return {};
  if (const auto* number = std::get_if<double>(&Value)) return {{ShownNumber(*number, Style.Thousands), Style.Font}};
  const auto& text = std::get<QString>(Value);
  if (CharacterFonts.empty()) return {{text, Style.Font}};

  std::vector<TextRun> runs;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const CellFont& font = CharacterFonts.at(i);
    // Fonts A, A, B on "abc" give "ab" and "c".
    if (runs.empty() || runs.back().Font != font) runs.push_back({{}, font});
    runs.back().Text += text[i];
  }
  return runs;
}

}  // namespace lumbo
