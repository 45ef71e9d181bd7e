#pragma once

#include <QStringList>

#include <array>
#include <optional>

#include "common/edi.h"
#include "logs/stores.h"

namespace lumbo::logs {

// The values of a log's header. They are taken from any lines at all: whether they will do is for the checks to say.
class LogHeader {
 public:
  using Pair = std::array<QString, 2>;
  using Triple = std::array<QString, 3>;

  LogHeader() = default;
  explicit LogHeader(QStringList lines) : lines_(std::move(lines)) {}

  // Empty if the log ends before it.
  QString Line(edi::Key key) const { return lines_.value(edi::LineNumber(key) - 1); }
  QString Value(edi::Key key) const { return edi::ValueOf(Line(key)); }

  Pair Dates() const;
  // In upper case, at most 12 characters, with "/" for "-" and "_".
  QString LogCall() const;
  // In upper case, at most 6 characters.
  QString LogLocator() const;
  QString CurrentCategory() const;
  // With a decimal comma.
  QString Frequency() const;
  // The category, if it is one of the three and the band is its own.
  std::optional<Category> CategoryOfBand() const;
  // The watts after a sign column; 500 when none are declared.
  QString PowerField5() const;

  // Above the ground and above the sea, as written.
  Pair AntennaHeights() const;
  // The height above the sea, if it is written in digits alone.
  std::optional<QString> AntennaAsl() const;

  // The valid QSOs and the band multiplier.
  Pair DeclaredQsos() const;
  // The count, bonus and multiplier of CWWLs, CExcs or CDXCs.
  Triple Totals(edi::Key key) const;
  QString DeclaredValid() const { return DeclaredQsos()[0]; }
  QString DeclaredSquares() const { return Totals(edi::Key::CWWLs)[0]; }
  // Valid QSOs times squares; nothing unless both are numbers.
  std::optional<qint64> DeclaredScore() const;
  // CToSc, or CQSOP in its place.
  QString TotalPoints() const;
  LoggedQso BestDx() const;

 private:
  QStringList lines_;
};

}  // namespace lumbo::logs
