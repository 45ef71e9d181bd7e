#include "prep/convert_logs.h"

#include <QMap>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "common/contest_day.h"
#include "common/edi.h"
#include "common/left_out_qsos.h"
#include "common/month.h"
#include "platform/text_encoding.h"
#include "prep/conversion.h"
#include "prep/free_path.h"
#include "prep/log_name.h"

namespace lumbo::prep {
namespace {

constexpr int kConverting = 70;

QString ReviewName(const QString& adifName, Unconvertible reason) {
  // In the order of Unconvertible.
  constexpr std::array kReasons{"nessun qso",
                                "manca call",
                                "manca locatore partenza",
                                "nessun qso del contest",
                                "manca il giorno del contest",
                                "nessun qso valido"};
  return kProblemMark + CleanName(adifName) + " - " + kReasons.at(static_cast<size_t>(reason)) + ".adi";
}

// What the file leaves out is told where the step's problems are read, as the entrant could lose it unseen: one
// line for each QSO, but those of a band, mode or day that the contest does not have are counted by their reason.
void ListLeftOut(const QString& adifName, const std::vector<LeftOutQso>& leftOut, HandOver& handOver) {
  if (leftOut.empty()) return;
  const qsizetype count = static_cast<qsizetype>(leftOut.size());
  handOver.NoteQsosLeftOut();
  handOver.ListProblem(adifName + ": " + QString::number(count) +
                       (count == 1 ? " qso non convertito" : " qso non convertiti"));
  QStringList reasons;
  QMap<QString, qsizetype> counts;
  for (const LeftOutQso& qso : leftOut) {
    if (!qso.ByCount) {
      handOver.ListProblem("   " + qso.Line());
      continue;
    }
    if (!counts.contains(qso.Reason)) reasons.append(qso.Reason);
    ++counts[qso.Reason];
  }
  for (const QString& reason : reasons)
    handOver.ListProblem("   " + QString::number(counts[reason]) + " qso: " + reason);
}

// A band that gives no log because none of its QSOs is of the stored contest day, as when the day was mistyped.
void ListEmptyDays(const QString& adifName, const std::vector<EmptyContestDay>& days, HandOver& handOver) {
  for (const EmptyContestDay& day : days) {
    handOver.NoteBandWithoutLog();
    handOver.ListProblem(adifName + ": manca il log " + Info(day.Band).Band);
    handOver.ListProblem("   nessun qso del contest, " + LongDate(day.Day));
    handOver.ListProblem("   giorno sbagliato? vedi la guida");
  }
}

// A log that its file names under more than one station call or own locator is the last one's.
void ListStations(const QString& whose, const ConvertedLog& log, HandOver& handOver) {
  for (const auto& [values, what] :
       {std::pair{&log.StationCalls, " call di stazione: "}, std::pair{&log.OwnLocators, " locatori di stazione: "}}) {
    if (values->size() < 2) continue;
    handOver.ListProblem(whose + ": convertito come " + values->last());
    handOver.ListProblem("   " + QString::number(values->size()) + what + values->join(", "));
  }
}

// The band's QSOs of all the logs, by their day.
using DayCounts = PerCategory<QMap<QString, qint64>>;

// The QSOs of an EDI log of a contest band, by their day.
DayCounts QsosOfEdiLog(const QStringList& lines) {
  DayCounts counts;
  const auto band = std::find_if(lines.begin(), lines.end(),
                                 [](const QString& line) { return edi::BeginsWithKey(line, edi::Key::PBand); });
  const auto category = band == lines.end() ? std::nullopt : CategoryOfBand(edi::ValueOf(*band));
  if (!category) return counts;
  for (const QString& record : edi::RecordsOf(lines)) ++counts[*category][edi::DayOf(record)];
  return counts;
}

// The ADIF files, and the EDI logs that wait for step 1: the other stations' logs of the contest day tell the day
// too, also when a station worked more on another day than on it. A file that cannot be read counts nothing; the
// step that takes it lists it.
DayCounts CountQsos(Files& disk, const QStringList& adifPaths, const QStringList& ediPaths) {
  DayCounts counts;
  const auto add = [&](const QString& path, const std::function<DayCounts(const QByteArray&)>& count) {
    std::optional<QByteArray> bytes;
    try {
      bytes = disk.ReadBytes(path);
    } catch (const RunError&) {
      return;
    }
    const DayCounts ofFile = count(*bytes);
    for (const Category category : kCategories) {
      for (auto day = ofFile[category].cbegin(); day != ofFile[category].cend(); ++day) {
        counts[category][day.key()] += day.value();
      }
    }
  };
  for (const QString& path : adifPaths) {
    add(path, [](const QByteArray& bytes) { return QsosByDay(ReadAdif(DecodeAdif(bytes))); });
  }
  for (const QString& path : ediPaths) {
    add(path, [](const QByteArray& bytes) { return QsosOfEdiLog(edi::DecodeLog(bytes)); });
  }
  return counts;
}

// The day of the month, other than this one, on which the files hold the most QSOs of the band, if that is more than
// they hold on this one; of two such days the first.
std::optional<QString> BusierDay(const QMap<QString, qint64>& counts, const QString& day, const Contest& contest,
                                 Category category) {
  std::optional<QString> busier;
  qint64 most = counts.value(day);
  for (auto other = counts.cbegin(); other != counts.cend(); ++other) {
    if (other.value() > most && !FaultOfDayAnswer(other.key(), contest, category)) {
      busier = other.key();
      most = other.value();
    }
  }
  return busier;
}

// The contest day of a band, by which step 0 cuts the band's QSOs. A typed day on which the logs hold fewer QSOs of
// the band than on another day of the month is most likely mistyped, and the cut would cost the station log its
// contest QSOs: the operator is told, and asked again, once a run. Once logs of the band went in with the day, as
// when step 3 has put it right, the day is the band's, and another one would mix two contests. The logs are counted
// only once a typed day is to be weighed, which a month of the calendar never needs.
class ContestDays {
 public:
  ContestDays(Platform& platform, const Contest& contest, std::function<DayCounts()> count)
      : platform_(platform), contest_(contest), count_(std::move(count)) {}

  std::optional<QString> operator()(Category category) {
    std::optional<QString> day = Decided(category);
    if (day) stored_[category] = day;  // as the day's file now holds it
    return day;
  }

  // The band's day as its file holds it, asking nothing; read once a run, as only this run's questions change it.
  std::optional<QString> Stored(Category category) {
    if (!stored_[category]) stored_[category] = StoredContestDay(platform_.Disk, contest_, category);
    return *stored_[category];
  }

 private:
  std::optional<QString> Decided(Category category) {
    std::optional<QString> day = ContestDay(platform_, contest_, category);
    if (!day || std::exchange(doubted_[category], true)) return day;
    if (leggi_date_FT8(category, contest_.ContestMonth).right(6) == *day) return day;
    if (platform_.Disk.Stamp(contest_.Folders.StoreFile(category, Store::QsoLibrary)).Size > 0) return day;
    if (!counts_) counts_ = count_();
    const auto busier = BusierDay((*counts_)[category], *day, contest_, category);
    if (!busier) return day;
    const QString band = Info(category).Band;
    const QString why = " Nei log ADIF ed EDI il " + LongDate(*day) + " ha " +
                        QString::number((*counts_)[category].value(*day)) + " qso di " + band + ", il " +
                        LongDate(*busier) + " ne ha " + QString::number((*counts_)[category].value(*busier)) + '.';
    // Cancel keeps the day that was written.
    return AskContestDay(platform_, contest_, category, why, *busier).value_or(*day);
  }

  Platform& platform_;
  const Contest& contest_;
  const std::function<DayCounts()> count_;
  std::optional<DayCounts> counts_;
  PerCategory<bool> doubted_{};
  PerCategory<std::optional<std::optional<QString>>> stored_{};
};

void ConvertFile(Platform& platform, const Contest& contest, const QString& adifPath, ContestDays& contestDays,
                 HandOver& handOver) {
  const auto adif = handOver.ReadSource(adifPath);
  if (!adif) return;
  // Asked once for each band, and only for a file whose QSOs of that band lie on several days.
  const auto contestDay = [&](Category category) { return contestDays(category); };
  const auto storedDay = [&](Category category) { return contestDays.Stored(category); };
  const Conversion conversion = ConvertToEdi(ReadAdif(DecodeAdif(*adif)), contestDay, storedDay);
  const QString adifName = NameOf(adifPath);
  ListLeftOut(adifName, conversion.LeftOut, handOver);
  ListEmptyDays(adifName, conversion.EmptyContestDays, handOver);
  QStringList leftOutLines;
  for (const LeftOutQso& qso : conversion.LeftOut) leftOutLines.append(qso.Line());
  // Step 3 names the file by these lines if the band's day proves wrong.
  for (const EmptyContestDay& day : conversion.EmptyContestDays) leftOutLines.append(NoLogOfTheDay(day.Band, day.Day));
  for (const DayLeftOut& day : conversion.DaysLeftOut) {
    leftOutLines.append(LeftOutOfTheDay(day.Band, day.Day, day.ContestDay));
  }
  // Also for a file set aside whole: its reasons must outlast the window.
  if (!leftOutLines.isEmpty()) handOver.Changes().AppendLines(adifPath + " non validi.txt", leftOutLines);
  if (conversion.Failure) return handOver.Refuse(ReviewName(adifName, *conversion.Failure), *adif);

  // Each QSO left out is noted for the check of the band that it names, or of every band of the file's logs when it
  // names none: whatever the reason, the other station may have logged it. Its owner is the call of the file's log of
  // that band, or of its last log when all the band's QSOs were left out.
  PerCategory<QStringList> ofBands;
  for (const LeftOutQso& qso : conversion.LeftOut) {
    if (qso.Call.isEmpty() || conversion.Logs.empty()) continue;
    for (const Category category : kCategories) {
      const auto log = std::find_if(conversion.Logs.begin(), conversion.Logs.end(),
                                    [&](const ConvertedLog& log) { return log.Band == Info(category).Band; });
      if (qso.Band ? *qso.Band != category : log == conversion.Logs.end()) continue;
      const QString& owner = log != conversion.Logs.end() ? log->Call : conversion.Logs.back().Call;
      ofBands[category].append(left_out_qsos::Line(owner, qso.Call, qso.Reason));
    }
  }
  for (const Category category : kCategories) {
    if (!ofBands[category].isEmpty()) {
      handOver.Changes().AppendLines(contest.LeftOutQsosFile(category), ofBands[category]);
    }
  }
  for (const ConvertedLog& log : conversion.Logs) {
    ListStations(conversion.Logs.size() > 1 ? adifName + ' ' + log.Band : adifName, log, handOver);
    const QByteArray bytes = EncodeLines(log.Lines);
    const QString path = FreePath(platform.Disk, JoinPath(FolderOf(adifPath), log.FileName), bytes);
    handOver.Changes().WriteBytes(path, bytes, Flush::Later);
    // Its file is gone once the run ends, so it is told by the ADIF file that gave it.
    handOver.Take(path, NameByBand(log.Call, log.Band, &CategoryInfo::Band), log.Lines, adifName + ' ' + log.Band);
  }
}

}  // namespace

std::optional<HandOverReport> ConvertLogs(Platform& platform, const Contest& contest, const QStringList& names,
                                          const Progress& progress) {
  const FolderTree& folders = contest.Folders;
  QStringList paths;
  for (const QString& name : names) paths.append(JoinPath(folders.AdifDir(), name));
  return HandOver::Run(platform, contest, folders.ToRecomputeDir(), [&](HandOver& handOver) {
    // The EDI logs that were waiting before the run, not those that it converts.
    QStringList waiting;
    for (const QString& name : platform.Disk.List(folders.ToRecomputeDir(), "*.edi")) {
      waiting.append(JoinPath(folders.ToRecomputeDir(), name));
    }
    ContestDays contestDays(platform, contest, [&] { return CountQsos(platform.Disk, paths, waiting); });
    for (qsizetype position = 0; position < paths.size(); ++position) {
      progress(position, paths.size());
      AtLine(kConverting, [&] { ConvertFile(platform, contest, paths[position], contestDays, handOver); });
    }
  });
}

}  // namespace lumbo::prep
