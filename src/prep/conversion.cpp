#include "prep/conversion.h"

#include <QMap>
#include <QSet>

#include <algorithm>

#include "common/category.h"
#include "common/edi.h"
#include "common/locator.h"
#include "common/text.h"
#include "platform/path.h"

namespace lumbo::prep {
namespace {

using edi::Key;

// A separator would shift the fields of a record, and a line end the lines of the header.
bool BreaksLayout(QChar character) { return character == edi::kSeparator || character < u' ' || character == u'\x7F'; }

bool IsWritable(const QString& value) { return std::none_of(value.begin(), value.end(), BreaksLayout); }

QString WritablePart(const QString& value) {
  return value.first(std::find_if(value.begin(), value.end(), BreaksLayout) - value.begin());
}

QString TextOf(const AdifQso::Value& value) { return value.value_or(QString()); }

QString LastGiven(const std::vector<AdifQso>& qsos, AdifQso::Value AdifQso::*field) {
  const auto last =
      std::find_if(qsos.rbegin(), qsos.rend(), [&](const AdifQso& qso) { return !IsBlank(TextOf(qso.*field)); });
  return last == qsos.rend() ? QString() : TextOf((*last).*field);
}

// Empty for any other band.
QString BandLabel(const QString& adifBand) {
  static const PerCategory<QString> kAdifBands{{"2M", "70CM", "23CM"}};
  for (const Category category : kCategories) {
    if (Upper(adifBand) == kAdifBands[category]) return Info(category).Band;
  }
  return {};
}

QString OwnLocatorOf(const QString& logged) {
  return logged.size() == 4 || logged.size() == 6 ? SquareReduced(logged) : Upper(logged.left(6));
}

// A locator of an impossible length stays as short as it is.
QString WorkedLocatorOf(const QString& logged) {
  return logged.size() == 4 || logged.size() >= 6 ? SquareReduced(logged) : Upper(logged);
}

QString ReportOf(const AdifQso::Value& logged) { return logged && logged->isEmpty() ? "0" : TextOf(logged); }

// All but the points and the repeat mark.
QStringList FieldsOf(const AdifQso& qso) {
  QStringList fields(edi::kFieldCount);
  fields[edi::kDate] = TextOf(qso.Date).mid(2, 6);
  fields[edi::kTime] = TextOf(qso.Time).left(4);
  fields[edi::kCall] = Upper(TextOf(qso.Call));
  fields[edi::kMode] = Upper(TextOf(qso.Mode));
  fields[edi::kReportSent] = ReportOf(qso.ReportSent);
  fields[edi::kReportReceived] = ReportOf(qso.ReportReceived);
  fields[edi::kLocator] = WorkedLocatorOf(TextOf(qso.Locator));
  return fields;
}

struct BestDx {
  QString Call;
  QString Locator = "0";
  int Points = 0;
};

struct Scoring {
  QStringList Records;
  QStringList Rejected;
  qint64 ValidQsos = 0;
  qint64 Points = 0;  // repeated calls included
  qint64 LastScored = 0;
  QSet<QString> Squares;  // of every QSO, written or not
  BestDx Best;
};

struct Omission {
  QString Reason;
  bool Scored = false;  // its distance still counts in the declared points and the best DX
};

// Why a QSO gets no record; nothing if it gets one.
std::optional<Omission> OmissionOf(const AdifQso& qso, const QStringList& fields, qsizetype ownLocatorSize) {
  const QString& locator = fields[edi::kLocator];
  if (fields[edi::kCall].isEmpty()) return Omission{"manca il call"};
  if (qso.Locator && locator.isEmpty()) return Omission{"manca il locatore"};
  if (!std::all_of(fields.cbegin(), fields.cend(), IsWritable)) {
    return Omission{"contiene ';' o un carattere di controllo"};
  }
  if (qso.Locator && locator.size() != ownLocatorSize) {
    return Omission{.Reason = "locatore " + WritablePart(TextOf(qso.Locator)) + " di " +
                              QString::number(locator.size()) + " caratteri",
                    .Scored = true};
  }
  return std::nullopt;
}

Scoring Score(const std::vector<AdifQso>& qsos, const QString& ownLocator) {
  Scoring scoring;
  // Only of written records: a QSO that the log does not show must not make a later one a repeat.
  QSet<QString> calls;
  qint64 ordinal = 0;
  for (const AdifQso& qso : qsos) {
    ++ordinal;
    QStringList fields = FieldsOf(qso);
    const QString call = fields[edi::kCall];
    const QString locator = fields[edi::kLocator];
    if (!locator.isEmpty()) scoring.Squares.insert(SquareOf(locator));

    const auto omission = OmissionOf(qso, fields, ownLocator.size());
    if (omission) {
      scoring.Rejected.append(TrimRight(QString("QSO %1 ").arg(ordinal) + WritablePart(call)) + ": " +
                              omission->Reason);
      if (!omission->Scored) continue;
    }
    const int points = LocatorIsValid(locator) ? QrbPoints(ownLocator, locator) : 0;
    if (points > scoring.Best.Points) scoring.Best = {call, locator, points};
    scoring.Points += points;
    scoring.LastScored = ordinal;
    if (omission) continue;

    const bool repeated = calls.contains(call);
    calls.insert(call);
    fields[edi::kPoints] = QString::number(repeated ? 0 : points);
    fields[edi::kRepeatMark] = repeated ? "D" : "";
    scoring.Records.append(fields.join(edi::kSeparator));
    if (!repeated) ++scoring.ValidQsos;
  }
  return scoring;
}

// Each station call that the records name, once, in their order.
QStringList StationCallsOf(const std::vector<AdifQso>& qsos) {
  QStringList calls;
  for (const AdifQso& qso : qsos) {
    const QString call = Upper(Trim(TextOf(qso.OwnCall)));
    if (!call.isEmpty() && !calls.contains(call)) calls.append(call);
  }
  return calls;
}

struct Station {
  QString Call;
  QString Locator;
  QString Date;
  QString Band;
  QString Power;
};

bool HasCall(const AdifQso& qso) { return qso.Call.has_value(); }

// The band and the power are those of the last QSO.
Station StationOf(const std::vector<AdifQso>& qsos) {
  const AdifQso& last = *std::find_if(qsos.rbegin(), qsos.rend(), HasCall);
  const QString power = WritablePart(TextOf(last.Power));
  return {.Call = Upper(Trim(LastGiven(qsos, &AdifQso::OwnCall))),
          .Locator = OwnLocatorOf(LastGiven(qsos, &AdifQso::OwnLocator)),
          .Date = WritablePart(LastGiven(qsos, &AdifQso::Date)),
          .Band = BandLabel(TextOf(last.Band)),
          .Power = IsBlank(power) ? "500" : power};
}

QStringList LinesOf(const Station& station, const Scoring& scoring) {
  const QMap<Key, QString> values{
      {Key::TName, " Corvanta FT8"},
      {Key::TDate, station.Date + ';' + station.Date},
      {Key::PCall, station.Call},
      {Key::PWWLo, station.Locator},
      {Key::PBand, station.Band},
      {Key::SPowe, station.Power},
      {Key::SAntH, "1;1"},
      {Key::CQSOs, QString::number(scoring.ValidQsos) + ";1"},
      {Key::CQSOP, QString::number(scoring.Points)},
      {Key::CWWLs, QString::number(scoring.Squares.size()) + ";0;1"},
      {Key::CWWLB, "0"},
      {Key::CExcs, "0;0;1"},
      {Key::CExcB, "0"},
      {Key::CDXCs, "1;0;1"},
      {Key::CDXCB, QString::number(scoring.LastScored)},
      {Key::CToSc, QString::number(scoring.ValidQsos * scoring.Squares.size())},
      {Key::CODXC, scoring.Best.Call + ';' + scoring.Best.Locator + ';' + QString::number(scoring.Best.Points)},
  };
  QStringList lines{edi::kFirstLine};
  for (int line = edi::LineNumber(edi::kFirstKey); line <= edi::LineNumber(edi::kLastKey); ++line) {
    const auto key = static_cast<Key>(line);
    lines.append(edi::HeaderLine(key, values.value(key)));
  }
  lines << edi::kRemarksLine << '[' + edi::kRecordsWord + ';' + QString::number(scoring.Records.size()) + ']';
  return lines << scoring.Records << edi::kEndMark;
}

QString FileNameOf(const Station& station, const QString& lastAdifBand) {
  static const QMap<QString, QString> kMonthWords{{"01", " Gen "}, {"02", " Feb "}, {"03", " Mar "}, {"04", " Apr "},
                                                  {"05", " May "}, {"06", " Jun "}, {"07", " Jul "}, {"08", " Ago "},
                                                  {"09", " Set "}, {"10", " Ott "}, {"11", " Nov "}, {"12", " Dic "}};
  QString band = BandLabel(lastAdifBand);
  if (band.isEmpty() && !lastAdifBand.isEmpty()) band = "---";
  const QString month = kMonthWords.value(station.Date.mid(4, 2)) + station.Date.mid(2, 2);
  return CleanName(band + ' ' + month + ' ' + station.Call) + ".edi";
}

}  // namespace

std::variant<ConvertedLog, Unconvertible> ConvertToEdi(const std::vector<AdifQso>& qsos) {
  if (std::none_of(qsos.begin(), qsos.end(), HasCall)) return Unconvertible::NoQsos;
  const Station station = StationOf(qsos);
  if (station.Call.isEmpty() || !IsWritable(station.Call)) return Unconvertible::NoOwnCall;
  if (!LocatorIsValid(station.Locator)) return Unconvertible::NoOwnLocator;

  const Scoring scoring = Score(qsos, station.Locator);
  return ConvertedLog{.FileName = FileNameOf(station, LastGiven(qsos, &AdifQso::Band)),
                      .Call = station.Call,
                      .Band = station.Band,
                      .Lines = LinesOf(station, scoring),
                      .RejectedQsos = scoring.Rejected,
                      .StationCalls = StationCallsOf(qsos)};
}

}  // namespace lumbo::prep
