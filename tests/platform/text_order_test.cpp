/*
 * Checks that a plain comparison of case-folded keys orders texts as Qt's comparison without case
 * does, over every pair from a list of awkward texts.
 */
#include "platform/text_order.h"

#include "support/testing.h"

namespace lumbo::test {
namespace {

// Only the sign of a comparison has a meaning, so both results are cut down to -1, 0 or 1 before
// they are compared.
int Sign(int number) { return (number > 0) - (number < 0); }

// Keys must sort any two texts as the comparison without case does, letters beyond Latin and beyond 16 bits included.
TEST(TextOrder, CaseFoldedKeysSortAsTheComparisonWithoutCase) {
  // The underscore lies between the capitals and the small letters, so keys folded to capitals
  // would put it on the wrong side of "a".
  const QStringList texts{"",
                          "a",
                          "A",
                          "ab",
                          "aB",
                          "JN45ab    IZ1ABC    IK2XYZ     *",
                          "jn45AB    iz1abc    IK2XYZ     *",
                          "JN45ab    IZ1ABD",
                          "Straße",
                          "STRASSE",
                          "ÄRGER",
                          "ärger",
                          "Σίσυφος",
                          "ΣΊΣΥΦΟΣ",
                          "ıi",
                          "İI",
                          QString::fromUcs4(U"\U00010400x"),
                          QString::fromUcs4(U"\U00010428x"),
                          QString::fromUcs4(U"\U00010401"),
                          "~",
                          "_"};
  // Each pair is taken in both orders, and each text with itself.
  for (const QString& left : texts) {
    for (const QString& right : texts) {
      const int expected = Sign(left.compare(right, Qt::CaseInsensitive));
      const int keyed = Sign(CaseFoldedKey(left).compare(CaseFoldedKey(right)));
      EXPECT_EQ(keyed, expected) << left.toStdString() << " / " << right.toStdString();
    }
  }
}

}  // namespace
}  // namespace lumbo::test
