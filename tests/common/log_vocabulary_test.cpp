/*
 * Pins down how calls and EDI lines are read, through tables of input and expected result and a
 * few lines that end too early.
 */
#include "common/call.h"
#include "common/edi.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

// Letter case is kept: "q1a-qrp" gives "q1a". Additions may stand on both sides, but four parts,
// or a separator alone, give an empty call.
TEST(BaseCall, DropsOnlyAWholePrefixOrSuffix) {
  const std::pair<QString, QString> cases[] = {
      {"n0call", "n0call"},     {"N0CALL/P", "N0CALL"},
      {"IV3/N0CALL", "N0CALL"}, {"Q1A/7", "Q1A"},
      {"q1a-qrp", "q1a"},       {"N0CALL/MM", "N0CALL"},
      {"Q1AAI/A", "Q1AAI"},     {"DL/N0CALL", "N0CALL"},
      {"DL/M0CALL", "M0CALL"},  {"IV3/N0CALL/P", "N0CALL"},
      {"N0CALL(P)", "N0CALL"},  {"EA8\\N0CALL", "N0CALL"},
      {"A/B/C/D", ""},          {"/", ""},
      {"Q1AAA/5/P", "Q1AAA"},   {"Q1AAA/P/QRP", "Q1AAA"},
  };
  for (const auto& [call, base] : cases) EXPECT_EQ(BaseCall(call), base) << call.toStdString();
}

TEST(Edi, KeysStandOnTheirLines) {
  using edi::Key;
  for (const auto& [key, text] : {std::pair{Key::PCall, "4PCall"},
                                  {Key::PBand, "10PBand"},
                                  {Key::SPowe, "24SPowe"},
                                  {Key::CQSOs, "28CQSOs"},
                                  {Key::CODXC, "37CODXC"}}) {
    // Number and name are joined into one text, so a key on the wrong line and a key with the
    // wrong name both fail.
    EXPECT_EQ(QString::number(edi::LineNumber(key)) + edi::KeyText(key), text);
  }
}

TEST(Edi, ShortLinesReadAsEmpty) {
  EXPECT_EQ(edi::ValueOf(u"PCall"), "");
  EXPECT_EQ(edi::FieldOf(u"240306;1812;Q1BBB", edi::kCall).toString(), "Q1BBB");
  // The record ends with its third field, the call, so the locator lies past the end and reads as
  // empty.
  EXPECT_EQ(edi::FieldOf(u"240306;1812;Q1BBB", edi::kLocator).toString(), "");
}

}  // namespace
}  // namespace lumbo::test
