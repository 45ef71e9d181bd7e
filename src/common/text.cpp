/*
 * Reads and writes lines of fixed columns, and holds the trimming, number and letter rules that go
 * with them. Columns count from 1, and the field readers go through FieldView or mid, which yield
 * a shorter or empty text when the line ends early. Trimming removes spaces only, not tabs, and
 * Upper changes only a to z.
 */
#include "common/text.h"

#include <QLocale>

#include <algorithm>

namespace lumbo {
namespace {

QStringView WithoutTrailingBlanks(QStringView text) {
  while (text.endsWith(' ')) text.chop(1);
  return text;
}

}  // namespace

QStringView FieldView(QStringView line, Column column) { return line.mid(column.First - 1, column.Width); }

QString Field(QStringView line, Column column) { return FieldView(line, column).toString(); }

QString TrimmedField(QStringView line, Column column) { return Trim(FieldView(line, column)); }

qint64 NumberField(QStringView line, Column column) { return LeadingInteger(FieldView(line, column)); }

QString FromColumn(QStringView line, qsizetype first) { return line.mid(first - 1).toString(); }

void PutField(QString& line, Column column, const QString& text) {
  // Text cannot be replaced beyond the end of the line, so a short line is first filled with
  // blanks. Fit then supplies exactly the column's width, which keeps the later columns in place.
  if (line.size() < column.Last()) line.resize(column.Last(), ' ');
  line.replace(column.First - 1, column.Width, Fit(text, column.Width));
}

QString Blanks(qsizetype count) { return {std::max<qsizetype>(count, 0), ' '}; }

QString Fit(const QString& text, qsizetype width) { return text.leftJustified(width, ' ', true); }

// Unlike Fit, this does not cut a text that is longer than the width.
QString AlignRight(const QString& text, qsizetype width) { return text.rightJustified(width); }

bool IsDigit(QChar character) { return character >= '0' && character <= '9'; }

// The empty text passes too, so a caller that needs a digit must check the size as well.
bool HoldsOnlyDigits(QStringView text) { return std::all_of(text.begin(), text.end(), IsDigit); }

std::optional<QString> FaultOfQsoTime(QStringView time) {
  if (time.size() != 4 || !HoldsOnlyDigits(time)) return QString(", che deve essere di 4 cifre (HHMM)");
  if (time.first(2).toInt() > 23) return QString(", ma le ore vanno da 00 a 23");
  if (time.last(2).toInt() > 59) return QString(", ma i minuti vanno da 00 a 59");
  return std::nullopt;
}

bool IsBlank(QStringView text) { return WithoutTrailingBlanks(text).isEmpty(); }

QString Trim(QStringView text) {
  while (text.startsWith(' ')) text = text.sliced(1);
  return TrimRight(text);
}

QString TrimRight(QStringView text) { return WithoutTrailingBlanks(text).toString(); }

QString Upper(QString text) {
  const auto isSmall = [](QChar character) { return character >= u'a' && character <= u'z'; };
  if (std::none_of(text.cbegin(), text.cend(), isSmall)) return text;  // still shared, not copied
  for (QChar& character : text) {
    if (isSmall(character)) character = QChar(character.unicode() - 'a' + 'A');
  }
  return text;
}

// Reads digits and sign apart from the scale: "-12.5" collects 125 over a scale of -10. Blanks and
// tabs are skipped even between digits, so "1 234" is 1234. The first character that does not fit,
// a comma included, ends the number, and a text without digits gives zero.
double LeadingNumber(QStringView text) {
  enum { AtStart, InWholePart, InFraction } stage = AtStart;
  double digits = 0;
  double scale = 1;
  for (const QChar character : text) {
    const char16_t code = character.unicode();
    if (code == ' ' || code == '\t') continue;
    if (code >= '0' && code <= '9') {
      if (stage == InFraction && std::abs(scale) > 1e15) break;  // beyond what a double can tell apart
      digits = digits * 10 + (code - '0');
      if (stage == InFraction) scale *= 10;
    } else if (code == '.' && stage != InFraction) {
      stage = InFraction;
    } else if ((code == '-' || code == '+') && stage == AtStart) {
      scale = code == '-' ? -1 : 1;
    } else {
      break;
    }
    // The first sign or digit leaves AtStart, so a later sign ends the number: "12-5" gives 12.
    if (stage == AtStart) stage = InWholePart;
  }
  return digits / scale;
}

// The clamp comes before the cast, because converting a double beyond the range of qint64 is
// undefined. The cast drops the fraction: -2.7 becomes -2.
qint64 LeadingInteger(QStringView text) { return static_cast<qint64>(std::clamp(LeadingNumber(text), -1e15, 1e15)); }

// A blank takes the place of the minus sign, so that 5 and -5 are equally wide.
QString SignColumn(qint64 number) { return number < 0 ? QString::number(number) : ' ' + QString::number(number); }

// The Italian locale groups thousands with a point: 12345 becomes "12.345".
QString ItalianNumber(qint64 number) { return QLocale(QLocale::Italian).toString(number); }

QString ItalianDecimal(double number, int decimals) {
  return QLocale(QLocale::Italian).toString(number, 'f', decimals);
}

}  // namespace lumbo
