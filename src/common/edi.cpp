/*
 * Reads the parts of an EDI log: the keyed header lines, the records and their fields. Functions
 * that return a view point into the caller's text, which must outlive the result.
 */
#include "common/edi.h"

#include <algorithm>
#include <array>

#include "common/text.h"
#include "platform/text_encoding.h"

namespace lumbo::edi {
namespace {

// Counted from 1: a key has five letters and "=" is the sixth character, as in "PCall=Q1AAA".
constexpr qsizetype kValueColumn = 7;

// In the order of Key.
constexpr std::array kKeyTexts{"TName", "TDate", "PCall", "PWWLo", "PExch", "PAdr1", "PAdr2", "PSect", "PBand",
                               "PClub", "RName", "RCall", "RAdr1", "RAdr2", "RPoCo", "RCity", "RCoun", "RPhon",
                               "RHBBS", "MOpe1", "MOpe2", "STXEq", "SPowe", "SRXEq", "SAnte", "SAntH", "CQSOs",
                               "CQSOP", "CWWLs", "CWWLB", "CExcs", "CExcB", "CDXCs", "CDXCB", "CToSc", "CODXC"};
// Catches a key added to only one of the two lists, but not a difference in their order.
static_assert(kKeyTexts.size() == LineNumber(kLastKey) - LineNumber(kFirstKey) + 1);

QLatin1String KeyView(Key key) { return QLatin1String(kKeyTexts.at(LineNumber(key) - LineNumber(kFirstKey))); }

}  // namespace

QString KeyText(Key key) { return KeyView(key); }

QString HeaderLine(Key key, const QString& value) { return KeyText(key) + '=' + value; }

QString ValueOf(QStringView headerLine) { return FromColumn(headerLine, kValueColumn); }

bool BeginsWithKey(QStringView line, Key key) { return line.startsWith(KeyView(key), Qt::CaseInsensitive); }

bool HoldsKey(QStringView line, Key key) { return line.contains(KeyView(key), Qt::CaseInsensitive); }

bool AssignsKey(QStringView line, Key key) {
  // The "=" must follow the key directly. Testing for any "=" first spares most other lines the
  // building of the text.
  return line.contains(u'=') && line.contains(HeaderLine(key), Qt::CaseInsensitive);
}

QStringView AsRead(QStringView line) {
  const qsizetype tab = line.indexOf(u'\t');
  return tab < 0 ? line : line.first(tab);
}

// A longer word that contains it counts too.
bool IsCancelled(QStringView record) { return Upper(record.toString()).contains(kErrorWord); }

QStringView FieldOf(QStringView record, RecordField field) {
  for (qsizetype skipped = 0; skipped < field; ++skipped) {
    const qsizetype separator = record.indexOf(kSeparator);
    // Too few fields give an empty view, just as an empty field does.
    if (separator < 0) return {};
    record = record.sliced(separator + 1);
  }
  const qsizetype end = record.indexOf(kSeparator);
  return end < 0 ? record : record.first(end);
}

QString DayOf(QStringView record) {
  const QString date = Trim(FieldOf(record, kDate));
  // "20240306" becomes "240306"; any other length is returned as it is.
  return date.size() == 8 ? date.mid(2) : date;
}

QStringList RecordsOf(const QStringList& lines) {
  const auto opening =
      std::find_if(lines.begin(), lines.end(), [](const QString& line) { return line.contains(kRecordsWord); });
  QStringList records;
  // Without an opening line the loop starts at the end and finds no records; adding 1 there would
  // step past the list.
  for (auto line = opening == lines.end() ? opening : opening + 1; line != lines.end(); ++line) {
    if (line->startsWith(u"[END")) break;
    if (!line->isEmpty()) records.append(*line);
  }
  return records;
}

QStringList DecodeLog(QByteArrayView bytes) {
  const QByteArrayView byteOrderMark = "\xEF\xBB\xBF";
  return DecodeLines(bytes.startsWith(byteOrderMark) ? bytes.sliced(byteOrderMark.size()) : bytes);
}

QStringList WithoutTrailer(QStringList lines) {
  if (std::any_of(lines.cbegin(), lines.cend(), [](const QString& line) { return line.contains(u"[END"); })) {
    return lines;
  }
  const auto last =
      std::find_if(lines.crbegin(), lines.crend(), [](const QString& line) { return line.contains(kSeparator); });
  // base() of a reverse iterator points just behind the line found, so that line is kept. Without
  // any separator nothing is removed.
  if (last != lines.crend()) lines.erase(last.base(), lines.cend());
  return lines;
}

}  // namespace lumbo::edi
