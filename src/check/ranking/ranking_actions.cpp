/*
 * Loads a band's ranking for the operator and saves it in two steps, turning failures into
 * messages and an empty or false result. Both ways of loading share Read, but a picked file must
 * also pass checks on its name and header. For a save, PrepareSave must succeed before Save is
 * called: it writes the backup and closes the station's report, while the ranking file itself is
 * replaced only by Save.
 */
#include "check/ranking/ranking_actions.h"

#include "common/failure.h"
#include "logs/error_report.h"
#include "platform/transaction.h"

namespace lumbo::check {
namespace {

std::optional<BandRanking> Read(Platform& platform, const Contest& contest, Category category, const QString& path) {
  try {
    BandRanking ranking(category, path, platform.Disk.ReadLines(path));
    // Only a warning: the ranking is still returned, and the caller decides whether to accept it.
    if (ranking.HasBadHeader()) platform.Operator.Tell(" file clssifica corrotto o non valido ");
    return ranking;
  } catch (const RunError& error) {
    platform.Operator.Tell(error.IsMissing()
                               ? " La Classifica " + Info(category).Code + " del mese di " + contest.ContestMonth +
                                     " non è presente"
                               : UnversionedErrorText(error, "  567 new carico.  Contatta il fornitore del software"));
    return std::nullopt;
  }
}

}  // namespace

std::optional<BandRanking> load_band_ranking(Platform& platform, const Contest& contest, Category category) {
  return Read(platform, contest, category, contest.RankingFile(category));
}

std::optional<BandRanking> PickRankingFile(Platform& platform, const Contest& contest) {
  const auto path = platform.Operator.ChooseFile(
      {.Title = contest.Folders.ProgramDir(), .Start = contest.Folders.WorkDir(), .Filter = "file_cla (*.cla)"});
  if (!path) return std::nullopt;
  // The first three characters of the name give the category, and the whole name must then equal
  // that category's ranking file for this contest. A file of another month with a valid code is
  // turned away here, before it is read.
  const auto category = CategoryOfCode(NameOf(*path).left(3));
  if (!category || NameOf(*path) != NameOf(contest.RankingFile(*category))) {
    platform.Operator.Tell("Classifica corrotta o non valida, controlla");
    return std::nullopt;
  }
  std::optional<BandRanking> ranking = Read(platform, contest, *category, *path);
  // Read has already told the operator about either failure, so nothing more is said. A bad header
  // is refused here, though load_band_ranking lets it through.
  if (!ranking || ranking->HasBadHeader()) return std::nullopt;
  if (contest.Switches.ShowMessagesOn && contest.Switches.TimeCheckOn) {
    platform.Operator.Tell(
        " IL CONTROLLO ORARIO E LA VISUALIZZAZIONE DEI MESSAGGI SONO ATTIVI\r"
        "       (per disattivarli : menu --> option --> togli il check)");
  }
  return ranking;
}

bool PrepareSave(Platform& platform, const Contest& contest, const BandRanking& ranking, const QString& call) {
  const auto write = [&] {
    // Written before the transaction begins, so the backup stays on disk even if closing the
    // report fails.
    ranking.WriteBackup(platform.Disk);
    const QString report = contest.ErrorReportFile(ranking.Band(), call);
    // A failure takes the closing line out again, so that the save can be tried again.
    Transaction closing(platform.Disk, Transaction::Guard::AgainstCrash);
    closing.AppendLines(report, {logs::error_report::kClosingLine});
    // The report explains the row's deductions to the entrant: it reaches the disk, with the operating times, before
    // the row does.
    QStringList written{report};
    // The operating times are flushed only if their file exists, as a band may have none yet.
    if (const QString times = contest.Folders.StoreFile(ranking.Band(), Store::OperatingTime);
        platform.Disk.Exists(times)) {
      written.append(times);
    }
    // The flush must come before Commit: if it throws, Commit is not reached and the closing line
    // is taken back.
    platform.Disk.FlushToDisk(written);
    closing.Commit();
  };
  return Attempt(platform.Operator, kUpdateTag, write, kInWords);
}

bool Save(Platform& platform, BandRanking& ranking) {
  // Sorting and writing are one step, so after a failed write the ranking keeps the lines it had
  // and Save can be called again.
  const auto write = [&] { ranking.SortAndSave(platform.Disk); };
  return Attempt(platform.Operator, kSaveTag, write, kInWords);
}

}  // namespace lumbo::check
