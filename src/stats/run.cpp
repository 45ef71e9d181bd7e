/*
 * Takes the bands one after the other: reads the stores, computes, hands the result to the
 * callback, checks that the stores fit the month, and writes the files. The callback comes before
 * the check, so a band's numbers are already on screen when the check stops the run. A band has a
 * transaction of its own, so bands that were finished before a stop keep their new files. Disk
 * steps run inside AtLine, which ties a failure to the label of the step and the band.
 */
#include "stats/run.h"

#include "common/call.h"
#include "common/failure.h"
#include "platform/transaction.h"
#include "stats/bands.h"
#include "stats/listing.h"
#include "stats/report.h"

namespace lumbo::stats {
namespace {

// The labels that a failure shows.
constexpr PerCategory<int> kReadingRanking{{100, 120, 135}};
constexpr PerCategory<int> kReadingLibrary{{2000, 210, 300}};
constexpr PerCategory<int> kReadingEntrants{{2010, 3062, 4062}};
constexpr PerCategory<int> kCountingEntrants{{2062, 3062, 4062}};
constexpr PerCategory<int> kWritingReport{{100, 125, 140}};
constexpr PerCategory<int> kWritingCalls{{2040, 213, 303}};
constexpr PerCategory<int> kWritingLocators{{206, 216, 306}};
constexpr PerCategory<int> kWritingForeignStations{{43320, 219, 309}};

BandStores ReadStores(Files& files, const Contest& contest, Category category) {
  const auto read = [&](const PerCategory<int>& label, const QString& path) {
    return AtLine(label[category], [&] { return files.ReadLinesIfPresent(path); });
  };
  // Braced initializers run from left to right, so the ranking is read first, and of several
  // unreadable files the first in this order is the one reported.
  return {.Ranking = read(kReadingRanking, contest.RankingFile(category)),
          .QsoLibrary = read(kReadingLibrary, contest.Folders.StoreFile(category, Store::QsoLibrary)),
          .Entrants = read(kReadingEntrants, contest.Folders.StoreFile(category, Store::Entrants))};
}

// QSOs without the month's ranking are probably another month's.
void RequireStoresOfTheMonth(Prompts& prompts, const Contest& contest, const BandStatistics& statistics) {
  // A band without activity or without a single locator passes, since it has no QSOs that could
  // belong to another month.
  if (!statistics.Activity || statistics.Activity->DistinctLocators.isEmpty()) return;
  if (!statistics.BandQsoTotal) {
    prompts.Tell(" Attenzione non è stata trovata la classifica " + Info(statistics.Band).Code + " del mese attuale " +
                 contest.ContestMonth +
                 "\r ma nella sua directory sono presenti file che potrebbero non essere del mese "
                 "\r di cui stai facendo i controli. Verifica. ");
    prompts.Tell(" Procedura interrotta, programma terminato", Icon::Critical);
    // The exception leaves the band loop before WriteFiles, so this band's report and work files
    // stay as they were.
    throw ProgramEnd();
  }
  // The ranking is there but the entrants list is not: the run stops as for a file that was not
  // found, under the band's own label and before anything of this band is written.
  if (!statistics.HasEntrantsList) AtLine(kCountingEntrants[statistics.Band], [] { throw RunError(kFileNotFound); });
}

QStringList InCallColumn(QStringList calls, const QString& tail = {}) {
  // The list is taken by value, so the activity's own calls stay unpadded for the other files.
  // Fitting the calls to one width makes the tail start in the same column on each line.
  for (QString& call : calls) call = Fit(call, kLongestCall) + tail;
  return calls;
}

// One file that a band's run either writes or removes. Label carries the numbers of the three
// bands, and WriteFiles picks the one that applies.
struct WorkFile {
  PerCategory<int> Label;
  QString Path;
  QStringList Lines;
};

// The paths depend on the contest and the category alone, never on the activity. WriteFiles relies
// on this: for a skipped band it passes an empty activity and still gets the paths it has to
// remove.
std::vector<WorkFile> WorkFiles(const Contest& contest, Category category, const BandActivity& activity) {
  const BandInfo& band = BandOf(category);
  const auto inWorkDir = [&](const QString& name) { return JoinPath(contest.Folders.WorkDir(), name); };
  return {
      {kWritingCalls, inWorkDir(band.Word + "nodoppi.txt"), InCallColumn(activity.OnAirCalls, "   1 ")},
      {kWritingCalls, inWorkDir(Info(category).Code + " nodoppi " + CleanName(Upper(contest.ContestMonth)) + ".mnt"),
       InCallColumn(activity.OnAirCalls)},
      {kWritingCalls, JoinPath(contest.Folders.CategoryDir(category), "TUTTI I COUNTRY FT8.est"),
       CountrySummaryLines(activity.Classes)},
      {kWritingLocators, inWorkDir(band.Word + "loc_nodoppi.txt"), activity.DistinctLocators},
      {kWritingLocators, inWorkDir(band.Word + "sqr_" + band.Word + ".txt"), activity.DistinctSquares},
      {kWritingLocators, inWorkDir(band.Word + "fld_" + band.Word + ".txt"), activity.DistinctFields},
      {kWritingForeignStations, inWorkDir(band.ForeignListName), SortedDistinct(activity.ForeignQsos)},
  };
}

void WriteFiles(Files& files, const Contest& contest, const BandStatistics& statistics) {
  const Category category = statistics.Band;
  const QString folder = contest.Folders.CategoryDir(category);
  if (!files.FolderExists(folder)) return;  // no logs, and no place for a report that says so

  const BandActivity activity = statistics.Activity.value_or(BandActivity());
  Transaction change(files);
  AtLine(kWritingReport[category], [&] {
    change.WriteLines(JoinPath(folder, BandOf(category).ReportTag + "statistica.txt"),
                      ReportLines(statistics, contest.ContestMonth));
  });
  for (const WorkFile& file : WorkFiles(contest, category, activity)) {
    // A skipped band keeps nothing of an earlier run.
    AtLine(file.Label[category],
           [&] { statistics.Activity ? change.WriteLines(file.Path, file.Lines) : change.Remove(file.Path); });
  }
  // These calls are appended, so lines already in altri.est stay. The file is not among the work
  // files, and a skipped band, whose list is empty, leaves it untouched.
  if (const QStringList& others = activity.Classes.OtherCalls; !others.isEmpty()) {
    AtLine(kWritingCalls[category], [&] { change.AppendLines(JoinPath(folder, "altri.est"), InCallColumn(others)); });
  }
  // An exception in a step above skips this line, so the report and the work files change together
  // or not at all.
  change.Commit();
}

}  // namespace

bool RunStatistics(Platform& platform, const Contest& contest, const std::function<void(const BandStatistics&)>& show) {
  return Attempt(platform.Operator, "   15 calcola qso. Contatta l' autore del software_", [&] {
    for (const Category category : kCategories) {
      const BandStatistics statistics =
          ComputeBand(category, ReadStores(platform.Disk, contest, category), platform.Config.ClubStationTable);
      show(statistics);
      RequireStoresOfTheMonth(platform.Operator, contest, statistics);
      WriteFiles(platform.Disk, contest, statistics);
    }
  });
}

}  // namespace lumbo::stats
