/*
 * Writes the header and records of an error report as fixed-width text, and reads fields back from
 * a record. Both kinds of header share one builder, and writing and reading share the same
 * columns, so a change of column affects both.
 */
#include "logs/error_report.h"

#include "common/version.h"

namespace lumbo::logs::error_report {
namespace {

constexpr qsizetype kRuleWidth = 77;

QStringList HeaderLines(const Station& station, const QString& month, const HeaderStyle& style, const QString& notice) {
  // An empty notice still takes its line, which keeps the header at kHeaderLines.
  return {QString(kRuleWidth, '='),
          Blanks(style.TitleIndent) + "Lista errori  " + ContestName + "   " + month,
          notice,
          " Call: " + Fit(station.Call, kCall.Width) + "Loc. " + station.Locator + Blanks(style.BlanksBeforeBand) +
              "  Banda" + SignColumn(Info(station.Band).Megahertz) + " Mhz  Cat." + Info(station.Band).Code,
          QString(kRuleWidth, '-'),
          Fit("  n     Call     n° qso   Tipo errore       errore     corretto", style.ShortColumnTitles ? 68 : 73)};
}

}  // namespace

QStringList Header(const Station& station, const QString& month) {
  Station named = station;
  // Only the copy changes: a call ending in /P is shown with _P here, while RecreatedHeader leaves
  // the slash.
  named.Call.replace('/', '_');
  return HeaderLines(named, month, {.TitleIndent = 4}, {});
}

QStringList RecreatedHeader(const Station& station, const QString& month, const HeaderStyle& style) {
  return HeaderLines(station, month, style, "  ---->   il report degli errori originale è stato cancellato   <----- ");
}

QString RecordLine(const Record& record) {
  QString line;
  // The cut counts the sign's place too: sequence 123 becomes 12, but stays 123 in a time error.
  PutField(line, kSequence, ' ' + SignColumn(record.Sequence).left(record.Kind == kTimeError ? 4 : 3));
  PutField(line, kCall, record.Call);
  PutField(line, kQsoNumber, record.QsoNumber);
  PutField(line, kKind, record.Kind);
  PutField(line, kWrong, record.Wrong);
  // kWrong ends just before column 57, where kCorrect begins, so the text is appended at its own
  // length.
  return line + record.Correct;
}

QString CallOf(QStringView line) { return TrimRight(FieldView(line, kCall)); }

// Only the first 6 of the column's 12 characters count.
bool ExcludesQso(QStringView line) { return !IsBlank(FieldView(line, {kCorrect.First, 6})); }

}  // namespace lumbo::logs::error_report
