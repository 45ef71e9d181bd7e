#pragma once

#include <QStringList>

#include "common/edi.h"

namespace lumbo::test {

// A log of MARZO 2024 as step 2 leaves it, to be written by hand and then spoilt:
//
//   PreparedLog("Q1AAA").Qso("Q1BBB", "JN55MM").With(edi::Key::SPowe, "50").Lines
struct PreparedLog {
  // Of 2EU unless `Of` follows. It declares one square and as many valid QSOs as `Qso` adds.
  explicit PreparedLog(const QString& call, const QString& locator = "JN45MM");

  // Before the first QSO.
  PreparedLog& Of(const QString& category, const QString& band, const QString& contestDay);
  PreparedLog& Qso(const QString& call, const QString& locator, const QString& points = "100");
  // A record that is not declared valid, from its call on: "Q1BBB;FT8;-10;;-12;;;JN55MM;0;;;;D".
  PreparedLog& Record(const QString& fromCall);
  PreparedLog& With(edi::Key key, const QString& value);
  // Lines count from 1, or from -1 for the last.
  PreparedLog& WithLine(qsizetype number, const QString& line);

  QStringList Lines;

 private:
  QString day_ = "240306";
  int valid_ = 0;
  int records_ = 0;
};

}  // namespace lumbo::test
