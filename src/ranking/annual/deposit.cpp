#include "ranking/annual/deposit.h"

#include <QDir>

#include "common/failure.h"
#include "common/ranking_row.h"
#include "platform/transaction.h"

namespace lumbo::ranking {
namespace {

constexpr auto kTag = " copia anno fino 4EU   ";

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

QString CopyFailureText(const RunError& error, const QString& source, const QString& copy) {
  if (error.Number == kFileNotFound) {
    return " Non è stato trovato il file di classifica mensile : \r   \r " + QDir::toNativeSeparators(source);
  }
  const QString complaint = error.Number == kFileAccess
                                ? " Attenzione si sta tentando di copiare un file di sola lettura"
                                : UnexpectedErrorText(error, kTag);
  return complaint + "\r " + QDir::toNativeSeparators(copy);
}

// False, after a message, if the copy failed.
bool CopyMonthlyDepositFile(Platform& platform, const Contest& contest, const Source& ranking) {
  if (!platform.Disk.FolderExists(contest.DepositDir())) {
    platform.Operator.Tell(" Non è stata trovata la directory dei file annuali\r errore fatale . programma terminato");
    throw ProgramEnd();
  }
  const QString source = contest.RankingFile(ranking.Band, ranking.Kind);
  const QString copy = JoinPath(contest.DepositDir(), MonthlyDepositName(source));
  const QString& code = RankingCode(ranking.Band, ranking.Kind);
  const QString question =
      " Un file mensile della categoria ( " + code.left(1) + ' ' + code.mid(1) + ") esite già.\r vuoi sostituirlo ?";
  try {
    AtLine(ranking.CopyLine, [&] { CopyToDeposit(platform, source, copy, question, Buttons::YesNoCancel); });
    return true;
  } catch (const RunError& error) {
    platform.Operator.Tell(CopyFailureText(error, source, copy));
    return false;
  }
}

// A ranking that the month does not have, or that the operator leaves as deposited, is no failure.
bool CopyRankings(Platform& platform, const Contest& contest) {
  bool noneFailed = true;
  for (const Source& ranking : kSources) {
    const QStringList lines = AtLine(
        ranking.ReadLine, [&] { return ReadRanking(platform.Disk, contest.RankingFile(ranking.Band, ranking.Kind)); });
    if (lines.isEmpty()) continue;
    if (!IsScored(lines)) {
      platform.Operator.Tell(" NON sono stati assegnati i Moltiplier " + RankingCode(ranking.Band, ranking.Kind) +
                             ". Opzione non eseguibile");
      noneFailed = false;
    } else if (!CopyMonthlyDepositFile(platform, contest, ranking)) {
      noneFailed = false;
    }
  }
  return noneFailed;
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
    if (!CopyRankings(platform, contest)) return false;
  } catch (const RunError& error) {
    platform.Operator.Tell(UnexpectedErrorText(error, kTag));
    return false;
  }
  platform.Operator.Tell(" I file per la classifica annuale sono pronti.", Icon::Information);
  return true;
}

}  // namespace lumbo::ranking
