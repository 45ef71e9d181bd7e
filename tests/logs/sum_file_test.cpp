#include "logs/stores.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

// Otherwise nobody would own a QSO, and step 5 would score everybody 0.
TEST(SumFile, SurvivesAnEditorThatStripsTrailingBlanks) {
  const QString record = "240306;1730;Q2EUX;FT8;+09;;-04;;;JO21MM;833;;;;D";
  for (const char* call : {"Q1A", "Q3EU", "QB/Q1AAAA/MM"}) {
    const QString line = logs::qso_sum::Line({.Call = call, .Locator = "JN45MM"}, record).value();
    for (const QString& form : {line, TrimRight(line)}) {
      const logs::qso_sum::Entry entry = logs::qso_sum::Parse(form);
      EXPECT_EQ(entry.Record, record);
      EXPECT_EQ(entry.Owner, call);
    }
  }
}

}  // namespace
}  // namespace lumbo::test
