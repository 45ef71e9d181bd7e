#pragma once

#include <QStringList>

#include "common/text.h"
#include "logs/stores.h"

// The error report of one log (Contest::ErrorReportFile): a header of six lines, one record for each error that the
// operator confirms, and a closing line whenever the ranking is updated.
namespace lumbo::logs::error_report {

inline constexpr qsizetype kHeaderLines = 6;
inline const QString kClosingLine = ' ' + QString(42, '-') + ' ' + QString(33, '-');

// The header that the insertion of a log writes.
QStringList Header(const Station& station, const QString& month);

// The small differences between the headers that the decisions write.
struct HeaderStyle {
  qsizetype TitleIndent = 3;       // blanks before "Lista errori"
  qsizetype BlanksBeforeBand = 3;  // before "  Banda"
  bool ShortColumnTitles = false;  // the last line has 68 characters instead of 73
};

// The header that a decision writes first when it finds the report gone.
QStringList RecreatedHeader(const Station& station, const QString& month, const HeaderStyle& style);

// The columns of a record.
inline constexpr Column kSequence{1, 7}, kCall{8, 12}, kQsoNumber{20, 7}, kKind{27, 18}, kWrong{45, 12},
    kCorrect{57, 12};

// The words of kKind.
inline const QString kCallError = QStringLiteral("errore call");
inline const QString kLocatorError = QStringLiteral("errore locator");
inline const QString kTimeError = QStringLiteral("errore time");
inline const QString kNumberError = QStringLiteral("errore num ric.");
inline const QString kUniqueCall = QStringLiteral("call   unico");
inline const QString kNotInLog = QStringLiteral("NOT IN LOG");

struct Record {
  qint64 Sequence = 0;  // only its first two digits are written; three in a time error
  QString Call;
  QString QsoNumber;  // "007"
  QString Kind;
  QString Wrong;
  QString Correct;  // ends the line as it stands: each decision pads it, and closes it with "-" or not
};

QString RecordLine(const Record& record);

// The worked call of a record.
QString CallOf(QStringView line);
// Whether the line keeps the QSO with CallOf(line) out of the final score: it names a correct value.
bool ExcludesQso(QStringView line);

}  // namespace lumbo::logs::error_report
