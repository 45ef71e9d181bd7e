#pragma once

#include <QStringList>

// The layout of an EDI log: a header whose lines stand on fixed numbers, one record for each QSO, and an end line.
namespace lumbo::edi {

// The keyed lines of the header, each with its line number.
enum class Key {
  // clang-format off
  TName = 2, TDate, PCall, PWWLo, PExch, PAdr1, PAdr2, PSect, PBand, PClub,
  RName, RCall, RAdr1, RAdr2, RPoCo, RCity, RCoun, RPhon, RHBBS, MOpe1, MOpe2,
  STXEq, SPowe, SRXEq, SAnte, SAntH,
  CQSOs, CQSOP, CWWLs, CWWLB, CExcs, CExcB, CDXCs, CDXCB, CToSc, CODXC,
  // clang-format on
};
inline constexpr Key kFirstKey = Key::TName;
inline constexpr Key kLastKey = Key::CODXC;

inline const QString kFirstLine = QStringLiteral("[REG1TEST;1]");
inline const QString kRemarksLine = QStringLiteral("[Remarks]");
// Held by the line that opens the records: "[QSORecords;25]".
inline const QString kRecordsWord = QStringLiteral("QSORecords");
// The last line of a prepared log begins with this.
inline const QString kEndMark = QStringLiteral("[END; converter adi to edi by qx9vno]");

// A line as the log reader reads it: a tab ends it.
QStringView AsRead(QStringView line);
// Whether the log reader takes the line for the first line of a log.
inline bool IsFirstLine(QStringView line) { return AsRead(line) == kFirstLine; }

// Counted from 1.
constexpr int LineNumber(Key key) { return static_cast<int>(key); }
// "PCall".
QString KeyText(Key key);
// "PCall=Q1AAA".
QString HeaderLine(Key key, const QString& value = {});
// What follows the key and its "=", as it stands.
QString ValueOf(QStringView headerLine);
// Whether the line begins with the key, in any letter case.
bool BeginsWithKey(QStringView line, Key key);
// Whether the line holds the key anywhere, in any letter case; the second wants its "=" too.
bool HoldsKey(QStringView line, Key key);
bool AssignsKey(QStringView line, Key key);

// The places of a record's fields, counted from 0.
enum RecordField : qsizetype {
  kDate,
  kTime,
  kCall,
  kMode,
  kReportSent,
  kNumberSent,
  kReportReceived,
  kNumberReceived,
  kExchange,
  kLocator,
  kPoints,
  kRepeatMark = 14,
  kFieldCount,
};

inline constexpr QChar kSeparator = u';';
// Stands in place of the call of a QSO that does not count.
inline const QString kErrorWord = QStringLiteral("ERROR");

// Whether the log reader takes the record for a cancelled QSO: it holds the word anywhere, in any letter case.
bool IsCancelled(QStringView record);

// One field as it stands; empty where the record has too few. The view lives as long as the record.
QStringView FieldOf(QStringView record, RecordField field);
// Whether the record carries the mark of a repeated call.
inline bool IsMarkedRepeat(QStringView record) { return record.endsWith(u";D"); }
// The record's day as yymmdd, also when its date gives the year in full.
QString DayOf(QStringView record);

// The lines between the one that opens the records and the end line, but the empty ones.
QStringList RecordsOf(const QStringList& lines);

// The lines of a log from its bytes: any line end, and no byte-order mark.
QStringList DecodeLog(QByteArrayView bytes);

// Without what a log that has no end line holds after its last line with a separator, as a mail signature.
QStringList WithoutTrailer(QStringList lines);

}  // namespace lumbo::edi
