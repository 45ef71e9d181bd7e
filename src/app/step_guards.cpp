#include "app/step_guards.h"

#include "common/ranking_row.h"
#include "ranking/annual/deposit.h"
#include "ranking/annual/publication.h"

namespace lumbo::app {
namespace {

RankingState StateOf(const std::optional<QStringList>& lines) {
  if (!lines) return RankingState::Missing;
  const QStringList rows = lines->mid(1);
  return std::all_of(rows.begin(), rows.end(), ranking_row::IsScored) ? RankingState::Finished
                                                                      : RankingState::Unfinished;
}

const QString kExportAgain = QStringLiteral("esporta di nuovo il mese (opzione 6), poi ripeti questa opzione.");

bool HoldsNoLogs(Prompts& prompts, Files& files, const QString& folder, const QString& complaint) {
  if (!files.HoldsFiles(folder, kEdiLogs)) return true;
  prompts.Tell(complaint, Icon::Exclamation);
  return false;
}

bool AllScored(Prompts& prompts, const PerCategory<RankingState>& rankings, QString CategoryInfo::*name) {
  for (const Category category : kCategories) {
    if (rankings[category] != RankingState::Unfinished) continue;
    prompts.Tell(" NON sono stati assegnati i Moltiplier " + Info(category).*name + ". Opzione non eseguibile");
    return false;
  }
  return true;
}

}  // namespace

std::optional<PerCategory<RankingState>> controlla_cla(Platform& platform, const Contest& contest) {
  constexpr PerCategory<int> kLines{{230, 240, 250}};
  PerCategory<RankingState> states;
  for (const Category category : kCategories) {
    try {
      states[category] = StateOf(platform.Disk.ReadLinesIfPresent(contest.RankingFile(category)));
    } catch (const RunError& error) {
      platform.Operator.Tell(
          QString(" errore : %1 nella linea : %2   25  controlla_cla").arg(error.Number).arg(kLines[category]));
      return std::nullopt;
    }
  }
  return states;
}

// Those logs are the only copy of the entrants' logs, so the way out is the step that takes them on.
bool NoRecomputedLogsWait(Prompts& prompts, Files& files, const Contest& contest) {
  return HoldsNoLogs(prompts, files, contest.Folders.RecomputedDir(),
                     "La cartella ' Log ricalcolati', NON è vuota. \r"
                     " Prosegui con il passo 2, che porta i suoi log in '03 Log da inserire',\r"
                     " altrimenti si mischiano i file nuovi con i vecchi.");
}

bool NoLogsWaitInTheInbox(Prompts& prompts, Files& files, const Contest& contest) {
  return HoldsNoLogs(prompts, files, contest.Folders.InboxDir(),
                     " La cartella ' 03 Log da inserire', NON è vuota. \r"
                     " Prosegui con il passo 3, che inserisce i suoi log,\r"
                     " altrimenti si mischiano i file nuovi con i vecchi.");
}

bool MonthIsKnown(Prompts& prompts, const Contest& contest, const QString& before) {
  if (contest.ContestMonth.isEmpty()) prompts.Tell(" Devi assegnare il mese prima " + before);
  return !contest.ContestMonth.isEmpty();
}

bool MayExportMonth(Platform& platform, const Contest& contest, const PerCategory<RankingState>& rankings) {
  Prompts& prompts = platform.Operator;
  if (!AllScored(prompts, rankings, &CategoryInfo::Band) || !MonthIsKnown(prompts, contest, "della classifica")) {
    return false;
  }
  if (platform.Computer.ExcelVersion() < Machine::kOldestUsableExcel) {
    prompts.Tell(
        " Spiacente ma è necessario una versione excel superiore,\r"
        " alla attuale per poter esportare la classifica in excel. \r"
        " Necessaria minimo ver. 14 o sucessive.(da excel 2010 in poi)\r"
        " Procedura negata ",
        Icon::Critical);
    return false;
  }
  if (!platform.Computer.OfficeLibraryFound()) {
    prompts.Tell(" Non ho trovato la libreria di Office.\r Procedura negata ", Icon::Critical);
    return false;
  }
  return true;
}

bool LastExportWasComplete(Platform& platform, const Contest& contest) {
  // A month that has no record is refused by step 7 for that, unless it has no rankings, and step 8 sums the deposit
  // as it is.
  const auto publication = ranking::ReadPublication(platform.Disk, contest);
  const auto incomplete = publication ? publication->FirstIncomplete() : std::nullopt;
  if (!incomplete) return true;
  // The rankings may have been scored since: then only the export is still to be done.
  const QStringList invalid = publication->InvalidRankings(*incomplete);
  bool scoredSince = true;
  for (const RankingKind kind : kRankingKinds) {
    if (!invalid.contains(RankingCode(*incomplete, kind))) continue;
    const auto lines = platform.Disk.ReadLinesIfPresent(contest.RankingFile(*incomplete, kind));
    scoredSince = scoredSince && StateOf(lines) == RankingState::Finished;
  }
  platform.Operator.Tell(" Opzione non eseguibile . La classifica " + Info(*incomplete).Code + " non completata\r" +
                         " L' ultima esportazione del mese ha pubblicato senza i Moltiplier: " + invalid.join(' ') +
                         (scoredSince ? "\r Ora li hanno: " : "\r Assegna i Moltiplier, ") + kExportAgain);
  return false;
}

bool RankingsAreScored(Prompts& prompts, const PerCategory<RankingState>& rankings) {
  return AllScored(prompts, rankings, &CategoryInfo::Code);
}

bool MonthIsAsPublished(Platform& platform, const Contest& contest) {
  // A month without rankings has nothing to publish, and goes to the year as it is.
  if (!ranking::MonthHasRankings(platform.Disk, contest)) return true;
  const auto publication = ranking::ReadPublication(platform.Disk, contest);
  if (!publication) {
    platform.Operator.Tell(
        " Opzione non eseguibile . Il mese di " + contest.ContestMonth +
        " non è stato esportato.\r Il deposito annuale prende il mese com' è pubblicato: " + kExportAgain);
    return false;
  }
  const QStringList changed = publication->ChangedSince(platform.Disk, contest);
  if (changed.isEmpty()) return true;
  const QString what = changed.size() == 1 ? " La classifica " + changed.first() + " è cambiata"
                                           : " Le classifiche " + changed.join(' ') + " sono cambiate";
  platform.Operator.Tell(" Opzione non eseguibile ." + what +
                         " dopo l' ultima esportazione del mese.\r Il deposito annuale prende il mese com' è "
                         "pubblicato: " +
                         kExportAgain);
  return false;
}

bool PowerRankingsAreScored(Platform& platform, const Contest& contest) {
  const QString unscored = ranking::FirstUnscoredRanking(platform.Disk, contest);
  if (!unscored.isEmpty())
    platform.Operator.Tell(" NON sono stati assegnati i Moltiplier " + unscored + ". Opzione non eseguibile");
  return unscored.isEmpty();
}

bool NoLogsAreWaiting(Platform& platform, const Contest& contest) {
  if (!platform.Disk.HoldsFiles(contest.Folders.InboxDir(), kEdiLogs)) return true;
  platform.Operator.Tell(
      " Attenzione ci sono ancora dei log da inserire in classifica.\r"
      " Termina l'inserimento e i controlli prima di eseguire l' annuale");
  return false;
}

void ExplainWhereOptionsChange(Prompts& prompts) { prompts.Tell(" Non si attiva o disattiva qui. Vai sui controlli."); }

}  // namespace lumbo::app
