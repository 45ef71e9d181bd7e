#include "ranking/annual/deposit.h"

#include <QDir>

#include "common/failure.h"
#include "common/ranking_row.h"
#include "platform/transaction.h"

namespace lumbo::ranking {
namespace {

constexpr auto kTag = " copia anno fino 4EU   ";
const QString kNothingDeposited =
    QStringLiteral("\r Non è stato copiato nulla del mese: il deposito annuale è rimasto com' era.");

struct Source {
  Category Band;
  RankingKind Kind;
  int ReadLine;
  int CopyLine;
};

constexpr std::array<Source, 9> kSources{{
    {Category::Eu2, RankingKind::General, 21, 26},
    {Category::Eu3, RankingKind::General, 31, 36},
    {Category::Eu4, RankingKind::General, 41, 46},
    {Category::Eu2, RankingKind::Hp, 921, 926},
    {Category::Eu2, RankingKind::Lp, 931, 936},
    {Category::Eu3, RankingKind::Hp, 941, 946},
    {Category::Eu3, RankingKind::Lp, 951, 956},
    {Category::Eu4, RankingKind::Hp, 1941, 1946},
    {Category::Eu4, RankingKind::Lp, 1951, 1956},
}};

QString Explanation(const Contest& contest) {
  const QString folder = QDir::toNativeSeparators(contest.DepositDir());
  return QStringList{" Questa procedura copia tutti i file delle classifiche mensili attuali, e cioè, ",
                     " del mese di " + contest.ContestMonth + ", nel deposito annuale --> " + folder + "  ",
                     " In questa directory sono conservati i file di tutti i mesi per tutto l' anno   ",
                     " in modo da poter generare la classifica annuale aggiornata al mese corrente.   ",
                     " Se i file non esistono, saranno copiati,  in caso contrario ti sarà chiesta     ",
                     " conferma per sostituirli e sovrascriverli.                    ",
                     Blanks(80),
                     " ATTENZIONE: sovrascrivere un file esistente significa alterare la futura       ",
                     " classifica annuale che verrà generata. ASSICURATI che i nuovi file siano       ",
                     " dei file CORRETTI e SICURI e non frutto di prove o test di programma.          ",
                     Blanks(80),
                     " Saranno copiati i file 144, 432, 1296. ",
                     "  "}
      .join('\r');
}

// A missing ranking has no lines; a missing category folder is a failure.
QStringList ReadRanking(Files& files, const QString& path) {
  try {
    return files.ReadLines(path);
  } catch (const RunError& error) {
    if (error.Number != kFileNotFound) throw;
    return {};
  }
}

bool IsScored(const QStringList& lines) {
  return std::all_of(lines.begin() + 1, lines.end(),
                     [](const QString& row) { return IsBlank(row) || ranking_row::IsScored(row); });
}

// The failure, the file that stopped the copy, and that the month is not in the deposit.
QString CopyFailureText(const RunError& error, const QString& source, const QString& copy) {
  // The ranking if it could not be read, else its copy, whatever scratch file the deposit was writing.
  const bool reading = NameOf(error.Path) == NameOf(source);
  RunError named = error;
  named.Path = reading ? source : copy;
  const QString file = QDir::toNativeSeparators(named.Path);
  QString complaint;
  if (error.Number == kFileNotFound && reading) {
    complaint = " Non è stato trovato il file di classifica mensile : \r   \r " + file;
  } else if (error.Number == kFileAccess || error.Number == kPermissionDenied) {
    complaint = " Non è stato possibile copiare il file : \r " + file +
                "\r Forse è aperto in un altro programma: chiudilo e ripeti questa opzione.";
  } else {
    complaint = UnexpectedErrorText(named, kTag) + FailedFileText(named);
  }
  return complaint + kNothingDeposited;
}

// The month's rankings that are there, in the order in which they are deposited, and the first without final scores.
struct MonthRankings {
  std::vector<const Source*> Present;
  QString FirstUnscored;
};

MonthRankings SurveyMonth(Files& files, const Contest& contest) {
  MonthRankings month;
  for (const Source& ranking : kSources) {
    const QStringList lines =
        AtLine(ranking.ReadLine, [&] { return ReadRanking(files, contest.RankingFile(ranking.Band, ranking.Kind)); });
    if (lines.isEmpty()) continue;
    month.Present.push_back(&ranking);
    if (month.FirstUnscored.isEmpty() && !IsScored(lines)) {
      month.FirstUnscored = RankingCode(ranking.Band, ranking.Kind);
    }
  }
  return month;
}

QString CopyPath(const Contest& contest, const Source& ranking) {
  return JoinPath(contest.DepositDir(), MonthlyDepositName(contest.RankingFile(ranking.Band, ranking.Kind)));
}

enum class Outcome { Copied, Kept, Failed };

// Failed, after a message: the transaction then puts back what it holds.
Outcome CopyMonthlyDepositFile(Platform& platform, const Contest& contest, const Source& ranking,
                               Transaction& deposit) {
  const QString source = contest.RankingFile(ranking.Band, ranking.Kind);
  const QString copy = CopyPath(contest, ranking);
  const QString& code = RankingCode(ranking.Band, ranking.Kind);
  const QString question =
      " Un file mensile della categoria ( " + code.left(1) + ' ' + code.mid(1) + ") esite già.\r vuoi sostituirlo ?";
  try {
    return AtLine(ranking.CopyLine, [&] {
      if (platform.Disk.Exists(copy) &&
          !platform.Operator.Confirm(question, " Sostituisci file", Buttons::YesNoCancel)) {
        return Outcome::Kept;
      }
      deposit.Copy(source, copy);
      platform.Disk.SetReadOnly(copy);
      return Outcome::Copied;
    });
  } catch (const RunError& error) {
    platform.Operator.Tell(CopyFailureText(error, source, copy));
    return Outcome::Failed;
  }
}

// Failed if a copy failed: the copies made before it are then taken back, and the old ones put back. Kept if the
// operator kept every copy that was there and there was nothing else to copy.
Outcome CopyAll(Platform& platform, const Contest& contest, const std::vector<const Source*>& rankings) {
  Transaction deposit(platform.Disk);
  Outcome all = rankings.empty() ? Outcome::Copied : Outcome::Kept;
  for (const Source* ranking : rankings) {
    const Outcome one = CopyMonthlyDepositFile(platform, contest, *ranking, deposit);
    if (one == Outcome::Failed) return one;
    if (one == Outcome::Copied) all = one;
  }
  deposit.Commit();
  return all;
}

// The month goes into the deposit whole or not at all, so every ranking is tested before any is copied. A ranking
// that the month does not have, or that the operator leaves as deposited, is no failure.
Outcome CopyRankings(Platform& platform, const Contest& contest) {
  const MonthRankings month = SurveyMonth(platform.Disk, contest);
  if (!month.FirstUnscored.isEmpty()) {
    platform.Operator.Tell(" NON sono stati assegnati i Moltiplier " + month.FirstUnscored +
                           ". Opzione non eseguibile");
    return Outcome::Failed;
  }
  if (!month.Present.empty() && !platform.Disk.FolderExists(contest.DepositDir())) {
    platform.Operator.Tell(" Non è stata trovata la directory dei file annuali\r errore fatale . programma terminato");
    throw ProgramEnd();
  }
  const Outcome outcome = CopyAll(platform, contest, month.Present);
  if (outcome != Outcome::Failed) return outcome;
  // The copies that were put back are protected again.
  for (const Source* ranking : month.Present) {
    if (platform.Disk.Exists(CopyPath(contest, *ranking))) platform.Disk.SetReadOnly(CopyPath(contest, *ranking));
  }
  return outcome;
}

}  // namespace

QString MonthlyDepositName(const QString& rankingPath) {
  constexpr qsizetype kExtensionLength = 4;
  constexpr qsizetype kLongestName = 45;
  QString name = NameOf(rankingPath);
  name.chop(kExtensionLength);
  return Trim(name.left(kLongestName)) + " x annuale.txt";
}

bool CopyToDeposit(Platform& platform, const QString& source, const QString& copy, const QString& question,
                   Buttons choices) {
  Files& files = platform.Disk;
  const bool replaces = files.Exists(copy);
  if (replaces && !platform.Operator.Confirm(question, " Sostituisci file", choices)) return false;
  try {
    // With a journal, the next start clears away what a copy cut short by a crash has left in the deposit.
    Transaction change(files);
    change.Copy(source, copy);
    change.Commit();
  } catch (const RunError&) {
    if (replaces) files.SetReadOnly(copy);  // the attempt may have lifted its protection
    throw;
  }
  files.SetReadOnly(copy);
  return true;
}

bool DepositMonthlyRankings(Platform& platform, const Contest& contest) {
  platform.Operator.Tell(Explanation(contest));
  try {
    switch (CopyRankings(platform, contest)) {
      case Outcome::Failed:
        return false;
      case Outcome::Kept:
        platform.Operator.Tell(" Nessun file è stato copiato: il deposito annuale è rimasto com' era.");
        return false;
      case Outcome::Copied:
        break;
    }
  } catch (const RunError& error) {
    platform.Operator.Tell(UnexpectedErrorText(error, kTag) + FailedFileText(error) + kNothingDeposited);
    return false;
  }
  platform.Operator.Tell(" I file per la classifica annuale sono pronti.", Icon::Information);
  return true;
}

QString FirstUnscoredRanking(Files& files, const Contest& contest) { return SurveyMonth(files, contest).FirstUnscored; }

bool DepositIsCurrent(Platform& platform, const Contest& contest) {
  Files& files = platform.Disk;
  QStringList stale;
  for (const Source* ranking : SurveyMonth(files, contest).Present) {
    // A copy is the ranking's bytes, so a ranking saved again with the same rows is no change.
    const auto copy = files.ReadBytesIfPresent(CopyPath(contest, *ranking));
    if (copy != files.ReadBytes(contest.RankingFile(ranking->Band, ranking->Kind))) {
      stale.append(RankingCode(ranking->Band, ranking->Kind));
    }
  }
  if (stale.isEmpty()) return true;
  return platform.Operator.Confirm(" Nel deposito annuale mancano, o sono diverse, le classifiche di " +
                                       contest.ContestMonth + ": " + stale.join(' ') +
                                       "\r Sono cambiate dopo l' ultima copia (opzione 7) e non sono state copiate"
                                       " di nuovo.\r L' annuale sarà calcolata con il deposito com' è."
                                       "\r Vuoi proseguire ugualmente ?",
                                   " Deposito annuale", Buttons::YesNo);
}

}  // namespace lumbo::ranking
