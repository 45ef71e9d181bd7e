/*
 * Reads values out of the header lines on demand and caches none of them. Missing parts become
 * defaults or empty results rather than errors, which leaves the judging to the checks.
 * DeclaredScore builds on DeclaredQsos and Totals, so their defaults reach it too.
 */
#include "logs/reading/log_header.h"

#include <QLocale>

#include <algorithm>

#include "common/call.h"

namespace lumbo::logs {
namespace {

using edi::Key;
using edi::kSeparator;

// The text before and after the first ";", or `otherwise` when there is none.
LogHeader::Pair SplitOnce(const QString& value, const LogHeader::Pair& otherwise) {
  const qsizetype place = value.indexOf(kSeparator);
  return place < 0 ? otherwise : LogHeader::Pair{value.left(place), value.mid(place + 1)};
}

// Further separators stay in the third field; absent fields are empty.
LogHeader::Triple SplitTwice(const QString& value) {
  return {value.section(kSeparator, 0, 0), value.section(kSeparator, 1, 1), value.section(kSeparator, 2)};
}

std::optional<qint64> WholeNumber(const QString& text) {
  bool isNumber = false;
  // toInt fails outside the 32-bit range, so the product in DeclaredScore fits in 64 bits.
  const int number = text.toInt(&isNumber);
  return isNumber ? std::optional<qint64>(number) : std::nullopt;
}

}  // namespace

LogHeader::Pair LogHeader::Dates() const {
  const QString value = Value(Key::TDate);
  // Without a separator the first date is the first 8 characters, and the character after them is
  // skipped.
  return SplitOnce(value, {value.left(8), value.mid(9)});
}

QString LogHeader::LogCall() const {
  // The second trim follows the cut, which may leave a blank at the end.
  return TrimRight(Upper(Trim(Value(Key::PCall))).left(kLongestCall)).replace('-', '/').replace('_', '/');
}

QString LogHeader::LogLocator() const { return Upper(Value(Key::PWWLo).left(6)); }

QString LogHeader::CurrentCategory() const { return TrimRight(Value(Key::PSect)); }

QString LogHeader::Frequency() const { return Value(Key::PBand).replace('.', ','); }

std::optional<Category> LogHeader::CategoryOfBand() const {
  // "1K3" and "1,3 GHz" read as 1.
  static const PerCategory<QList<qint64>> kBands{{{{144, 145}, {430, 432, 435}, {1296, 1}}}};
  const auto category = CategoryOfCode(CurrentCategory());
  return category && kBands[*category].contains(LeadingInteger(Frequency())) ? category : std::nullopt;
}

QString LogHeader::PowerField5() const {
  constexpr double kPresumedWatts = 500;
  // A declared 0 counts as none declared. The decimal comma becomes a point first, so that "2,5"
  // reads as 2.5.
  const double declared = LeadingNumber(Value(Key::SPowe).replace(',', '.'));
  const double watts = declared == 0 ? kPresumedWatts : declared;
  return Fit((watts < 0 ? "" : " ") + QString::number(watts, 'f', QLocale::FloatingPointShortest), 5);
}

// Without a separator both heights are a blank, which AntennaAsl does not take for a number.
LogHeader::Pair LogHeader::AntennaHeights() const { return SplitOnce(Value(Key::SAntH), {" ", " "}); }

std::optional<QString> LogHeader::AntennaAsl() const {
  const QString height = AntennaHeights()[1];
  return !height.isEmpty() && HoldsOnlyDigits(height) ? std::optional(height) : std::nullopt;
}

LogHeader::Pair LogHeader::DeclaredQsos() const {
  const QString value = Value(Key::CQSOs);
  return SplitOnce(value, {value, "1"});
}

LogHeader::Triple LogHeader::Totals(Key key) const {
  const QString value = Value(key);
  // Nothing declared counts as 0 items, bonus 0 and multiplier 1.
  return SplitTwice(value.isEmpty() || value == ";;" ? "0;0;1" : value);
}

std::optional<qint64> LogHeader::DeclaredScore() const {
  const auto qsos = WholeNumber(DeclaredValid());
  const auto squares = WholeNumber(DeclaredSquares());
  return qsos && squares ? std::optional(*qsos * *squares) : std::nullopt;
}

QString LogHeader::TotalPoints() const {
  // CQSOP stands in only when the line is the bare key; a CToSc of 0 is kept.
  return Value(Line(Key::CToSc) == edi::HeaderLine(Key::CToSc) ? Key::CQSOP : Key::CToSc);
}

LoggedQso LogHeader::BestDx() const {
  const Triple fields = SplitTwice(Value(Key::CODXC));
  return {.Call = Fit(fields[0], 10), .Locator = Fit(fields[1], 6), .Points = Fit(Trim(fields[2]), 5)};
}

}  // namespace lumbo::logs
