#pragma once

#include <QString>

#include <optional>

// The conventions of our fixed-column files and of numbers on screen.
namespace lumbo {

// A field of a line. Columns count from 1.
struct Column {
  qsizetype First;
  qsizetype Width;

  constexpr qsizetype Last() const { return First + Width - 1; }
};

// The field as it stands: short or empty where the line ends early. The view lives as long as the line.
QStringView FieldView(QStringView line, Column column);
QString Field(QStringView line, Column column);
// The field without the blanks around it.
QString TrimmedField(QStringView line, Column column);
// The field read by LeadingInteger.
qint64 NumberField(QStringView line, Column column);
// The line from a column to its end.
QString FromColumn(QStringView line, qsizetype first);
// Writes the text over the field, padded or cut. A line that ends early is padded first.
void PutField(QString& line, Column column, const QString& text);

QString Blanks(qsizetype count);
// Padded with blanks on the right, or cut, to exactly this width.
QString Fit(const QString& text, qsizetype width);
// Padded on the left; never cut.
QString AlignRight(const QString& text, qsizetype width);

// A control character of either set, C0 and DEL or C1: the code page gives the latter for the bytes it leaves
// undefined.
inline bool IsControl(QChar character) { return character.category() == QChar::Other_Control; }

bool IsDigit(QChar character);
// True of the empty text too.
bool HoldsOnlyDigits(QStringView text);
// What is wrong with a QSO time, which must be HHMM, as a clause to follow it; nothing if it is one. The check reads
// every time of the stores as a clock time.
std::optional<QString> FaultOfQsoTime(QStringView time);

// These know only the blank, and only ASCII letters.
bool IsBlank(QStringView text);
QString Trim(QStringView text);
QString TrimRight(QStringView text);
QString Upper(QString text);

// The number that a text begins with: blanks are ignored, "." is the decimal point, and the first character that
// cannot belong to the number ends it. "144M" is 144, "1,3" is 1, and a text without a number is 0.
double LeadingNumber(QStringView text);
// Its whole part, held within ±10^15.
qint64 LeadingInteger(QStringView text);

// The digits after a sign column, which is blank unless the number is negative: " 500".
QString SignColumn(qint64 number);

// For the screen: 1.764 and 0,52.
QString ItalianNumber(qint64 number);
QString ItalianDecimal(double number, int decimals);

}  // namespace lumbo
