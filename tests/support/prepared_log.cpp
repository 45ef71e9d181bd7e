/*
 * Builds a log in memory as a list of lines: one for each header key, then the remarks, the
 * heading of the records and the end mark. Header setters overwrite a line in place and only
 * Record inserts one, always after the header, so the position computed from a key stays right.
 */
#include "support/prepared_log.h"

namespace lumbo::test {

using edi::Key;

PreparedLog::PreparedLog(const QString& call, const QString& locator) : Lines{edi::kFirstLine} {
  for (int number = edi::LineNumber(edi::kFirstKey); number <= edi::LineNumber(edi::kLastKey); ++number) {
    Lines.append(edi::HeaderLine(static_cast<Key>(number)));
  }
  Lines << edi::kRemarksLine << "[QSORecords;0]" << edi::kEndMark;
  With(Key::TName, "FT8 activity").With(Key::TDate, "20240306;20240306").With(Key::PCall, call);
  With(Key::PWWLo, locator).With(Key::PSect, "2EU").With(Key::PBand, "144M").With(Key::SAntH, "1;1");
  With(Key::CQSOP, "100").With(Key::CWWLs, "1;0;1");
}

PreparedLog& PreparedLog::Of(const QString& category, const QString& band, const QString& contestDay) {
  day_ = contestDay;
  return With(Key::PSect, category).With(Key::PBand, band);
}

PreparedLog& PreparedLog::Qso(const QString& call, const QString& locator, const QString& points) {
  // Only this method raises the declared count. After one Qso and one Record the header says "1;1"
  // while the heading below says 2 records.
  With(Key::CQSOs, QString::number(++valid_) + ";1");
  return Record(call + ";FT8;-10;;-12;;;" + locator + ';' + points + ";;;;");
}

PreparedLog& PreparedLog::Record(const QString& fromCall) {
  // Goes in before the end mark, with the day set at that moment; a later Of does not change it.
  Lines.insert(Lines.size() - 1, day_ + ";1800;" + fromCall);
  // Two lines below the last key, because the remarks line stands between them.
  return WithLine(edi::LineNumber(edi::kLastKey) + 2, "[QSORecords;" + QString::number(++records_) + ']');
}

PreparedLog& PreparedLog::With(Key key, const QString& value) {
  return WithLine(edi::LineNumber(key), edi::HeaderLine(key, value));
}

PreparedLog& PreparedLog::WithLine(qsizetype number, const QString& line) {
  // With 40 lines, 1 gives index 0 and -1 gives index 39.
  Lines[number < 0 ? Lines.size() + number : number - 1] = line;
  return *this;
}

}  // namespace lumbo::test
