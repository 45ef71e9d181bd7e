#pragma once

#include <QColor>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace lumbo {

// The defaults are the workbook's standard font, whose digit is the unit of the column widths.
struct CellFont {
  QString Name = QStringLiteral("Arial");
  double Size = 8;
  bool Bold = false;
  bool Italic = false;
  QColor Color{0, 0, 0};

  bool operator==(const CellFont&) const = default;
};

// What is not given stays as it is.
struct FontChange {
  std::optional<QString> Name;
  std::optional<double> Size;
  std::optional<bool> Bold;
  std::optional<bool> Italic;
  std::optional<QColor> Color;

  void ApplyTo(CellFont& font) const;
};

struct CellFill {
  // A gradient runs from Color to Second. Dots are of Second, on a ground of Color.
  enum class Kind { None, Solid, Dots, LeftToRight, RightToLeft, FromCenter };

  static CellFill Solid(QColor color) { return {Kind::Solid, color}; }

  Kind Pattern = Kind::None;
  QColor Color;
  QColor Second;

  bool operator==(const CellFill&) const = default;
};

// Automatic puts a text to the left and a number to the right.
enum class Align { Automatic, Left, Center, Right };

// What becomes of a text that is wider than its cell.
enum class Overflow { Spill, Wrap, Shrink };

enum class Line { None, Hair, Thin };

struct CellBorders {
  Line Left = Line::None;
  Line Top = Line::None;
  Line Bottom = Line::None;
  Line Right = Line::None;

  bool operator==(const CellBorders&) const = default;
};

struct CellStyle {
  Align Alignment = Align::Automatic;
  bool CenteredVertically = false;  // otherwise at the bottom
  Overflow LongText = Overflow::Spill;
  bool Thousands = false;  // the number format "#,##0"
  CellBorders Borders;
  CellFill Fill;
  CellFont Font;

  bool operator==(const CellStyle&) const = default;
};

// There are no formulas: a text stays a text, whatever it looks like.
using CellValue = std::variant<std::monostate, QString, double>;

struct TextRun {
  QString Text;
  CellFont Font;
};

struct Cell {
  bool HasValue() const { return Value.index() != 0; }
  // Whether it leaves a mark on paper.
  bool IsPrinted() const;
  // The value as it is shown, numbers in the Italian way, cut where the font changes. No run is empty.
  std::vector<TextRun> Runs() const;

  CellValue Value;
  CellStyle Style;
  std::vector<CellFont> CharacterFonts;  // one for each character of the text, or none
};

}  // namespace lumbo
