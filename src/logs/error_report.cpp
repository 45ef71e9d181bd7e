#include "logs/error_report.h"

#include <algorithm>

#include "common/version.h"

namespace lumbo::logs::error_report {
namespace {

constexpr qsizetype kRuleWidth = 77;

// What differs between the first header and a recreated one.
struct HeaderTexts {
  QString Notice;
  QString Call;
  QString Band;
};

QStringList HeaderLines(const Station& station, const QString& month, const HeaderStyle& style,
                        const HeaderTexts& texts) {
  return {QString(kRuleWidth, '='),
          Blanks(style.TitleIndent) + "Lista errori  " + ContestName + "   " + month,
          texts.Notice,
          " Call: " + Fit(texts.Call, kCall.Width) + "Loc. " + station.Locator + Blanks(style.BlanksBeforeBand) +
              "  Banda" + texts.Band + "  Cat." + Info(station.Band).Code,
          QString(kRuleWidth, '-'),
          Fit("  n     Call     n° qso   Tipo errore       errore     corretto", style.ShortColumnTitles ? 68 : 73)};
}

}  // namespace

QStringList Header(const Station& station, const QString& month) {
  return HeaderLines(
      station, month, {.TitleIndent = 4},
      {.Call = QString(station.Call).replace('/', '_'), .Band = SignColumn(Info(station.Band).Megahertz) + " Mhz"});
}

QStringList RecreatedHeader(const Station& station, const QString& month, const HeaderStyle& style) {
  return HeaderLines(station, month, style,
                     {.Notice = "  ---->   il report degli errori originale è stato cancellato   <----- ",
                      .Call = station.Call,
                      .Band = ' ' + Info(station.Band).BandCode});
}

QString RecordLine(const Record& record) {
  QString line;
  PutField(line, kSequence, ' ' + SignColumn(record.Sequence).left(record.Kind == kTimeError ? 4 : 3));
  PutField(line, kCall, record.Call);
  PutField(line, kQsoNumber, record.QsoNumber);
  PutField(line, kKind, record.Kind);
  PutField(line, kWrong, record.Wrong);
  PutField(line, kCorrect, record.Correct);
  line.back() = '-';
  return line;
}

QString NotInLogLine(qint64 sequence, const QString& call) {
  return RecordLine({.Sequence = sequence, .Call = call, .Kind = "NOT in LOG"});
}

QString CallOf(QStringView line) { return TrimRight(FieldView(line, kCall)); }

bool HoldsPenalty(const QStringList& report, const QString& call) {
  const QString field = Fit(call, kCall.Width);
  return std::any_of(report.begin(), report.end(), [&](const QString& line) {
    return FieldView(line, kCall) == field && !FieldView(line, kKind).startsWith(kUniqueCall);
  });
}

bool ExcludesQso(QStringView line) { return !IsBlank(FieldView(line, {kCorrect.First, 6})); }

}  // namespace lumbo::logs::error_report
