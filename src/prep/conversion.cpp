#include "prep/conversion.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <variant>

#include "common/call.h"
#include "common/category.h"
#include "common/contest_day.h"
#include "common/edi.h"
#include "common/locator.h"
#include "common/text.h"
#include "platform/path.h"

namespace lumbo::prep {
namespace {

using edi::Key;

// A separator would shift the fields of a record, and a line end the lines of the header; step 3 refuses a whole log
// for a control character of either set.
bool BreaksLayout(QChar character) { return character == edi::kSeparator || IsControl(character); }

bool IsWritable(const QString& value) { return std::none_of(value.begin(), value.end(), BreaksLayout); }

QString WritablePart(const QString& value) {
  return value.first(std::find_if(value.begin(), value.end(), BreaksLayout) - value.begin());
}

QString TextOf(const AdifQso::Value& value) { return value.value_or(QString()); }

// A QSO with its place among the file's records.
struct Numbered {
  qint64 Ordinal;
  const AdifQso* Qso;
};

QString LastGiven(const std::vector<Numbered>& qsos, AdifQso::Value AdifQso::*field) {
  const auto last =
      std::find_if(qsos.rbegin(), qsos.rend(), [&](const Numbered& qso) { return !IsBlank(TextOf(qso.Qso->*field)); });
  return last == qsos.rend() ? QString() : TextOf(last->Qso->*field);
}

// Each value that the QSOs give the field, once, in the order of its last use: the last is the log's.
QStringList EveryGiven(const std::vector<Numbered>& qsos, AdifQso::Value AdifQso::*field,
                       QString (*prepared)(const QString&)) {
  QStringList values;
  for (const Numbered& qso : qsos) {
    const QString value = prepared(TextOf(qso.Qso->*field));
    if (value.isEmpty()) continue;
    values.removeOne(value);
    values.append(value);
  }
  return values;
}

QString OwnCallOf(const QString& logged) { return Upper(Trim(logged)); }

QString OwnLocatorOf(const QString& logged) {
  return logged.size() == 4 || logged.size() == 6 ? SquareReduced(logged) : Upper(logged.left(6));
}

// A locator of an impossible length stays as short as it is.
QString WorkedLocatorOf(const QString& logged) {
  return logged.size() == 4 || logged.size() >= 6 ? SquareReduced(logged) : Upper(logged);
}

QString ReportOf(const AdifQso::Value& logged) { return logged && logged->isEmpty() ? "0" : TextOf(logged); }

// The submode of MFSK, which stands for several.
QString ModeOf(const AdifQso& qso) {
  const QString mode = Upper(Trim(TextOf(qso.Mode)));
  const QString submode = Upper(Trim(TextOf(qso.Submode)));
  return mode == u"MFSK" && !submode.isEmpty() ? submode : mode;
}

bool IsFt8(const AdifQso& qso) { return ModeOf(qso) == u"FT8"; }

// All but the points and the repeat mark.
QStringList FieldsOf(const AdifQso& qso) {
  QStringList fields(edi::kFieldCount);
  fields[edi::kDate] = TextOf(qso.Date).mid(2, 6);
  fields[edi::kTime] = TextOf(qso.Time).left(4);
  fields[edi::kCall] = Upper(TextOf(qso.Call));
  fields[edi::kMode] = IsFt8(qso) ? "FT8" : Upper(TextOf(qso.Mode));
  fields[edi::kReportSent] = ReportOf(qso.ReportSent);
  fields[edi::kReportReceived] = ReportOf(qso.ReportReceived);
  fields[edi::kLocator] = WorkedLocatorOf(TextOf(qso.Locator));
  return fields;
}

// What an FT8 program may leave in the grid field when no grid was received.
bool IsFt8Message(const QString& logged) {
  static const QRegularExpression kMessage(R"(\A\s*(RR73|RRR|73|R?[+-]\d{1,2})\s*\z)",
                                           QRegularExpression::CaseInsensitiveOption);
  return kMessage.match(logged).hasMatch();
}

struct BestDx {
  QString Call;
  QString Locator = "0";
  int Points = 0;
};

struct Scoring {
  QStringList Records;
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

// Why a QSO of the log gets no record; nothing if it gets one. A record that step 1 or step 3 would refuse would
// refuse the whole log there, so it is left out here.
std::optional<Omission> OmissionOf(const AdifQso& qso, const QStringList& fields, const QString& ownCall,
                                   qsizetype ownLocatorSize) {
  const QString& locator = fields[edi::kLocator];
  if (!qso.Locator || locator.isEmpty() || IsFt8Message(*qso.Locator)) return Omission{"manca il locatore"};
  if (!std::all_of(fields.cbegin(), fields.cend(), IsWritable)) {
    return Omission{"carattere ';' o di controllo"};
  }
  // Step 1 would make it a cancelled QSO, which the log's declared count does not know of.
  if (IsOwnStation(fields[edi::kCall], ownCall)) return Omission{"è il call della stazione"};
  if (edi::IsCancelled(fields.join(edi::kSeparator))) return Omission{"qso annullato"};
  if (IsBlank(TextOf(qso.Time))) return Omission{"manca l'ora"};
  if (FaultOfQsoTime(fields[edi::kTime])) return Omission{"ora " + WritablePart(Trim(TextOf(qso.Time))) + " errata"};
  const QString logged = WritablePart(TextOf(qso.Locator));
  if (locator.size() != ownLocatorSize) {
    return Omission{.Reason = "locatore " + logged + " di " + QString::number(locator.size()) + " caratteri",
                    .Scored = true};
  }
  if (!LocatorIsValid(locator)) return Omission{.Reason = "locatore " + logged + " non valido", .Scored = true};
  return std::nullopt;
}

Scoring Score(const std::vector<Numbered>& qsos, const QString& ownCall, const QString& ownLocator, Category category,
              std::vector<LeftOutQso>& leftOut) {
  Scoring scoring;
  // Only of written records: a QSO that the log does not show must not make a later one a repeat.
  QSet<QString> calls;
  for (const auto& [ordinal, qso] : qsos) {
    QStringList fields = FieldsOf(*qso);
    const QString call = fields[edi::kCall];
    const QString locator = fields[edi::kLocator];
    if (!locator.isEmpty() && !IsFt8Message(TextOf(qso->Locator))) scoring.Squares.insert(SquareOf(locator));

    const auto omission = OmissionOf(*qso, fields, ownCall, ownLocator.size());
    if (omission) {
      leftOut.push_back({.Ordinal = ordinal, .Call = WritablePart(call), .Reason = omission->Reason, .Band = category});
      if (!omission->Scored) continue;
    }
    const int points = LocatorIsValid(locator) ? QrbPoints(ownLocator, locator) : 0;
    if (points > scoring.Best.Points) scoring.Best = {call, locator, points};
    scoring.Points += points;
    scoring.LastScored = ordinal;
    if (omission) continue;

    // As step 3 tells a repeat: "Q1BBB " is Q1BBB again.
    const bool repeated = calls.contains(ComparedCall(call));
    calls.insert(ComparedCall(call));
    fields[edi::kPoints] = QString::number(repeated ? 0 : points);
    fields[edi::kRepeatMark] = repeated ? "D" : "";
    scoring.Records.append(fields.join(edi::kSeparator));
    if (!repeated) ++scoring.ValidQsos;
  }
  return scoring;
}

struct Station {
  QString Call;
  QString Locator;
  QString Date;
  QString Band;
  QString Power;
};

// From the band's QSOs; the power is that of its last QSO.
Station StationOf(const std::vector<Numbered>& qsos, Category category) {
  const QString power = WritablePart(TextOf(qsos.back().Qso->Power));
  return {.Call = OwnCallOf(LastGiven(qsos, &AdifQso::OwnCall)),
          .Locator = OwnLocatorOf(LastGiven(qsos, &AdifQso::OwnLocator)),
          .Date = WritablePart(LastGiven(qsos, &AdifQso::Date)),
          .Band = Info(category).Band,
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

QString FileNameOf(const Station& station) {
  static const QMap<QString, QString> kMonthWords{{"01", " Gen "}, {"02", " Feb "}, {"03", " Mar "}, {"04", " Apr "},
                                                  {"05", " May "}, {"06", " Jun "}, {"07", " Jul "}, {"08", " Ago "},
                                                  {"09", " Set "}, {"10", " Ott "}, {"11", " Nov "}, {"12", " Dic "}};
  const QString month = kMonthWords.value(station.Date.mid(4, 2)) + station.Date.mid(2, 2);
  return CleanName(station.Band + ' ' + month + ' ' + station.Call) + ".edi";
}

// The contest band of a QSO, or why it has none.
std::variant<Category, QString> BandOf(const AdifQso& qso) {
  static const PerCategory<QString> kAdifBands{{"2M", "70CM", "23CM"}};
  // Edges of the bands in MHz, as the region allots them.
  static const PerCategory<std::pair<double, double>> kFrequencies{{{{144, 146}, {430, 440}, {1240, 1300}}}};
  const QString band = Upper(Trim(TextOf(qso.Band)));
  const QString frequency = Trim(TextOf(qso.Frequency));
  for (const Category category : kCategories) {
    if (!band.isEmpty() && band == kAdifBands[category]) return category;
    const double megahertz = LeadingNumber(frequency);
    const auto [lowest, highest] = kFrequencies[category];
    if (band.isEmpty() && megahertz >= lowest && megahertz <= highest) return category;
  }
  if (!band.isEmpty()) return "banda " + WritablePart(band);
  if (!frequency.isEmpty()) return "frequenza " + WritablePart(frequency) + " MHz";
  return QString("manca la banda");
}

// The band's QSOs of its contest day; the others are left out. Nothing if the day is needed and cannot be had.
std::optional<std::vector<Numbered>> OfContestDay(std::vector<Numbered> qsos, Category category,
                                                  const ContestDayOf& contestDay, const ContestDayOf& storedDay,
                                                  Conversion& conversion) {
  std::vector<LeftOutQso>& leftOut = conversion.LeftOut;
  QSet<QString> days;
  for (const Numbered& qso : qsos) days.insert(TextOf(qso.Qso->Date).mid(2, 6));
  const auto isAnotherBandsDay = [&](const QString& day) {
    return storedDay && std::any_of(kCategories.begin(), kCategories.end(), [&](Category other) {
             return other != category && storedDay(other) == day && storedDay(category) != day;
           });
  };
  // A log of one day goes on as it is, on whatever day, but for the day of another band.
  if (days.size() < 2 && (days.isEmpty() || !isAnotherBandsDay(*days.cbegin()))) return qsos;
  const std::optional<QString> day = contestDay(category);
  if (!day) return std::nullopt;
  std::vector<Numbered> kept;
  for (const Numbered& qso : qsos) {
    const QString date = WritablePart(TextOf(qso.Qso->Date));
    if (date.mid(2, 6) == *day) {
      kept.push_back(qso);
    } else {
      const QString reason =
          date.isEmpty() ? "senza data (contest " + LongDate(*day) + ')' : OfAnotherDay(date.mid(2, 6), *day);
      const DayLeftOut dayLeftOut{category, date.mid(2, 6), *day};
      if (!date.isEmpty() &&
          std::none_of(conversion.DaysLeftOut.begin(), conversion.DaysLeftOut.end(), [&](const DayLeftOut& other) {
            return other.Band == category && other.Day == dayLeftOut.Day;
          })) {
        conversion.DaysLeftOut.push_back(dayLeftOut);
      }
      leftOut.push_back({qso.Ordinal, WritablePart(Upper(TextOf(qso.Qso->Call))), reason, true, category, true});
    }
  }
  if (kept.empty()) conversion.EmptyContestDays.push_back({category, *day});
  return kept;
}

// The QSOs of each band that may go into its log; the others are left out, if there is a list for them.
PerCategory<std::vector<Numbered>> ByBand(const std::vector<AdifQso>& qsos, std::vector<LeftOutQso>* leftOut) {
  PerCategory<std::vector<Numbered>> bands;
  qint64 ordinal = 0;
  for (const AdifQso& qso : qsos) {
    ++ordinal;
    const QString call = WritablePart(Upper(TextOf(qso.Call)));
    const auto band = BandOf(qso);
    std::optional<LeftOutQso> left;
    if (IsBlank(TextOf(qso.Call))) {
      left = {ordinal, call, "manca il call"};
    } else if (const auto* reason = std::get_if<QString>(&band)) {
      left = {ordinal, call, *reason, true};
    } else if (IsBlank(TextOf(qso.Mode))) {
      left = {ordinal, call, "manca il modo", false, std::get<Category>(band)};
    } else if (!IsFt8(qso) && IsWritable(TextOf(qso.Mode))) {  // a mode that is not is left to the record's rule
      left = {ordinal, call, "modo " + WritablePart(ModeOf(qso)), true, std::get<Category>(band)};
    } else {
      bands[std::get<Category>(band)].push_back({ordinal, &qso});
    }
    if (left && leftOut) leftOut->push_back(*left);
  }
  return bands;
}

}  // namespace

PerCategory<QMap<QString, qint64>> QsosByDay(const std::vector<AdifQso>& qsos) {
  PerCategory<QMap<QString, qint64>> counts;
  const PerCategory<std::vector<Numbered>> bands = ByBand(qsos, nullptr);
  for (const Category category : kCategories) {
    for (const Numbered& qso : bands[category]) ++counts[category][TextOf(qso.Qso->Date).mid(2, 6)];
  }
  return counts;
}

QString LeftOutQso::Line() const { return TrimRight(QString("QSO %1 ").arg(Ordinal) + Call) + ": " + Reason; }

Conversion ConvertToEdi(const std::vector<AdifQso>& qsos, const ContestDayOf& contestDay,
                        const ContestDayOf& storedDay) {
  Conversion conversion;
  if (std::none_of(qsos.begin(), qsos.end(), [](const AdifQso& qso) { return qso.Call.has_value(); })) {
    conversion.Failure = Unconvertible::NoQsos;
    return conversion;
  }
  const PerCategory<std::vector<Numbered>> bands = ByBand(qsos, &conversion.LeftOut);
  for (const Category category : kCategories) {
    if (bands[category].empty()) continue;
    const auto ofDay = OfContestDay(bands[category], category, contestDay, storedDay, conversion);
    if (!ofDay) {
      conversion.Failure = Unconvertible::NoContestDay;
      break;
    }
    if (ofDay->empty()) continue;

    const Station station = StationOf(*ofDay, category);
    if (station.Call.isEmpty() || !IsWritable(station.Call)) conversion.Failure = Unconvertible::NoOwnCall;
    if (!conversion.Failure && !LocatorIsValid(station.Locator)) conversion.Failure = Unconvertible::NoOwnLocator;
    if (conversion.Failure) break;
    const Scoring scoring = Score(*ofDay, station.Call, station.Locator, category, conversion.LeftOut);
    // Step 3 refuses a log without records.
    if (scoring.Records.isEmpty()) continue;
    conversion.Logs.push_back({.FileName = FileNameOf(station),
                               .Call = station.Call,
                               .Band = station.Band,
                               .Lines = LinesOf(station, scoring),
                               .StationCalls = EveryGiven(*ofDay, &AdifQso::OwnCall, OwnCallOf),
                               .OwnLocators = EveryGiven(*ofDay, &AdifQso::OwnLocator, OwnLocatorOf)});
  }
  std::stable_sort(conversion.LeftOut.begin(), conversion.LeftOut.end(),
                   [](const LeftOutQso& one, const LeftOutQso& other) { return one.Ordinal < other.Ordinal; });
  if (conversion.Failure) {
    conversion.Logs.clear();
  } else if (conversion.Logs.empty()) {
    // Some QSOs of a contest band went no further than their records; those of another day are none of the contest.
    const bool hadContestQsos =
        std::any_of(conversion.LeftOut.begin(), conversion.LeftOut.end(),
                    [](const LeftOutQso& qso) { return qso.Band.has_value() && !qso.OfAnotherDay; });
    conversion.Failure = hadContestQsos ? Unconvertible::NoValidQsos : Unconvertible::NoContestQsos;
  }
  return conversion;
}

}  // namespace lumbo::prep
