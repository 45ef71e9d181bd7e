#include "ranking/annual/deposit.h"

#include <QDir>

#include "common/failure.h"
#include "common/ranking_row.h"
#include "platform/transaction.h"
#include "ranking/annual/publication.h"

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

// What one run of step 7 did, ranking by ranking, so that its end can say when the deposit mixes two exports.
struct DepositRun {
  bool Failed = false;
  bool Asked = false;      // whether a copy was there to replace or take away
  QStringList Changed;     // copied, and not as they were there
  QStringList Copied;      // copied, also over identical bytes
  QStringList Removed;     // withdrawn from the month, and now from the deposit
  QStringList Stale;       // left by the operator, and not as the month is published
  QStringList StillShown;  // files of the month's export that show a ranking removed, as the manager sees their paths

  bool ChangedAnything() const { return !Copied.isEmpty() || !Removed.isEmpty(); }
};

QString DepositQuestion(const Source& ranking, const QString& what) {
  const QString& code = RankingCode(ranking.Band, ranking.Kind);
  return what.arg(" ( " + code.left(1) + ' ' + code.mid(1) + ")");
}

// Copies the ranking, or takes away the copy of one that the month no longer has, if the operator agrees where a copy
// is there. False, after a message, if it failed: the transaction then puts back what it holds.
bool DepositOne(Platform& platform, const Contest& contest, const Source& ranking, bool present, Transaction& deposit,
                DepositRun& run) {
  const QString source = contest.RankingFile(ranking.Band, ranking.Kind);
  const QString copy = CopyPath(contest, ranking);
  const QString& code = RankingCode(ranking.Band, ranking.Kind);
  try {
    return AtLine(ranking.CopyLine, [&] {
      Files& files = platform.Disk;
      const auto before = files.ReadBytesIfPresent(copy);
      if (!present && !before) return true;
      const auto now = present ? std::optional(files.ReadBytes(source)) : std::nullopt;
      const QString question = present ? " Un file mensile della categoria%1 esite già.\r vuoi sostituirlo ?"
                                       : " Nel deposito annuale c'è la classifica%1 di " + contest.ContestMonth +
                                             ", che il mese non ha più.\r vuoi toglierla ?";
      run.Asked = run.Asked || before.has_value();
      if (before && !platform.Operator.Confirm(DepositQuestion(ranking, question),
                                               present ? " Sostituisci file" : " Togli file", Buttons::YesNoCancel)) {
        if (before != now) run.Stale.append(code);
        return true;
      }
      if (!present) {
        deposit.Remove(copy);
        run.Removed.append(code);
        return true;
      }
      deposit.Copy(source, copy);
      files.SetReadOnly(copy);
      run.Copied.append(code);
      if (before != now) run.Changed.append(code);
      return true;
    });
  } catch (const RunError& error) {
    platform.Operator.Tell(CopyFailureText(error, source, copy));
    return false;
  }
}

// The files of the month's export that show one of these rankings: an export of a month emptied since, which no export
// can replace. They stay as they are, for the manager to take back from wherever they were sent.
QStringList FilesThatShow(Files& files, const Contest& contest, const QStringList& rankings) {
  const FolderTree& folders = contest.Folders;
  PerCategory<bool> bands;
  for (const Source& ranking : kSources) {
    if (rankings.contains(RankingCode(ranking.Band, ranking.Kind))) bands[ranking.Band] = true;
  }
  QStringList candidates;
  for (const QString& name : MonthlyWorkbookNames(bands, contest.ContestMonth)) {
    candidates.append(JoinPath(folders.ProgramDir(), name));
    for (const Category category : kCategories) candidates.append(JoinPath(folders.CategoryDir(category), name));
  }
  for (const Category category : kCategories) {
    if (bands[category]) candidates.append(folders.MonthlyPdfFile(category, contest.ContestMonth));
  }
  QStringList shown;
  for (const QString& path : candidates) {
    if (files.Exists(path)) shown.append(QDir::toNativeSeparators(QDir(folders.ProgramDir()).relativeFilePath(path)));
  }
  return shown;
}

// The month goes into the deposit whole or not at all, so every ranking is tested before any is copied. A ranking
// that the month does not have, or that the operator leaves as deposited, is no failure.
DepositRun CopyRankings(Platform& platform, const Contest& contest) {
  const MonthRankings month = SurveyMonth(platform.Disk, contest);
  if (!month.FirstUnscored.isEmpty()) {
    platform.Operator.Tell(" NON sono stati assegnati i Moltiplier " + month.FirstUnscored +
                           ". Opzione non eseguibile");
    return {.Failed = true};
  }
  // Without the folder there is no year to sum either, even when the month has nothing to copy.
  if (const QString missing = MissingDepositText(platform.Disk, contest.DepositDir()); !missing.isEmpty()) {
    const QString notFound = " Non è stata trovata la directory dei file annuali";
    if (month.Present.empty()) {
      platform.Operator.Tell(notFound + missing);
      return {.Failed = true};
    }
    platform.Operator.Tell(notFound + "\r errore fatale . programma terminato" + missing);
    throw ProgramEnd();
  }
  // Only a folder that published the month knows that a ranking it lacks was withdrawn, and not worked elsewhere.
  const bool published = ReadPublication(platform.Disk, contest).has_value();
  DepositRun run;
  {
    Transaction deposit(platform.Disk);
    for (const Source& ranking : kSources) {
      const bool present = std::ranges::find(month.Present, &ranking) != month.Present.end();
      if (!present && !published) continue;
      if (!DepositOne(platform, contest, ranking, present, deposit, run)) {
        run.Failed = true;
        break;
      }
    }
    if (!run.Failed) deposit.Commit();
  }
  if (!run.Failed) {
    // A month that still has rankings is as its last export published it, which took away the files of the others.
    if (month.Present.empty()) run.StillShown = FilesThatShow(platform.Disk, contest, run.Removed);
    return run;
  }
  // The copies that were put back are protected again.
  for (const Source& ranking : kSources) {
    if (platform.Disk.Exists(CopyPath(contest, ranking))) platform.Disk.SetReadOnly(CopyPath(contest, ranking));
  }
  return run;
}

// The end of a step 7 that changed the deposit. A deposit that keeps a copy the operator would not replace, or would
// not take away, no longer holds the month as it was published: that is said, with what this run put there.
void TellDeposited(Prompts& prompts, const DepositRun& run) {
  QString text = " I file per la classifica annuale sono pronti.";
  if (!run.Removed.isEmpty()) text += "\r Tolte dal deposito: " + run.Removed.join(' ');
  if (!run.StillShown.isEmpty()) {
    text += "\r Le mostrano ancora questi file dell' esportazione del mese, che restano come sono:\r " +
            run.StillShown.join("\r ");
  }
  if (run.Stale.isEmpty()) return prompts.Tell(text, Icon::Information);
  if (!run.Changed.isEmpty()) text += "\r Copiate ora: " + run.Changed.join(' ');
  prompts.Tell(text + "\r Ma il deposito non è com' è pubblicato il mese: vi sono rimaste come erano " +
                   run.Stale.join(' ') + '.',
               Icon::Exclamation);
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
  } catch (RunError& error) {
    if (replaces) files.SetReadOnly(copy);  // the attempt may have lifted its protection
    // The copy by its own name, whatever scratch file the deposit was writing.
    if (NameOf(error.Path) != NameOf(source)) error.Path = copy;
    throw;
  }
  files.SetReadOnly(copy);
  return true;
}

bool DepositMonthlyRankings(Platform& platform, const Contest& contest) {
  platform.Operator.Tell(Explanation(contest));
  try {
    const DepositRun run = CopyRankings(platform, contest);
    if (run.Failed) return false;
    // Keeping every copy that was there deposits nothing. A month without rankings has nothing to deposit, and is
    // ready.
    if (run.Asked && !run.ChangedAnything()) {
      platform.Operator.Tell(" Nessun file è stato copiato: il deposito annuale è rimasto com' era." +
                             (run.Stale.isEmpty() ? QString()
                                                  : "\r Vi sono rimaste come erano, non come è pubblicato il mese: " +
                                                        run.Stale.join(' ') + '.'));
      return false;
    }
    TellDeposited(platform.Operator, run);
  } catch (const RunError& error) {
    platform.Operator.Tell(UnexpectedErrorText(error, kTag) + FailedFileText(error) + kNothingDeposited);
    return false;
  }
  return true;
}

bool MonthHasRankings(Files& files, const Contest& contest) { return !SurveyMonth(files, contest).Present.empty(); }

QString FirstUnscoredRanking(Files& files, const Contest& contest) { return SurveyMonth(files, contest).FirstUnscored; }

bool DepositIsCurrent(Platform& platform, const Contest& contest) {
  Files& files = platform.Disk;
  const std::vector<const Source*> present = SurveyMonth(files, contest).Present;
  const bool published = ReadPublication(files, contest).has_value();
  QStringList stale;
  QStringList withdrawn;
  // A copy is the ranking's bytes, so a ranking saved again with the same rows is no change.
  for (const Source& ranking : kSources) {
    const auto copy = files.ReadBytesIfPresent(CopyPath(contest, ranking));
    if (std::ranges::find(present, &ranking) == present.end()) {
      if (copy && published) withdrawn.append(RankingCode(ranking.Band, ranking.Kind));
    } else if (copy != files.ReadBytes(contest.RankingFile(ranking.Band, ranking.Kind))) {
      stale.append(RankingCode(ranking.Band, ranking.Kind));
    }
  }
  if (stale.isEmpty() && withdrawn.isEmpty()) return true;
  QString text;
  if (!stale.isEmpty()) {
    text += " Nel deposito annuale mancano, o sono diverse, le classifiche di " + contest.ContestMonth + ": " +
            stale.join(' ') + "\r Sono cambiate dopo l' ultima copia (opzione 7) e non sono state copiate di nuovo.\r";
  }
  if (!withdrawn.isEmpty()) {
    text += " Nel deposito annuale ci sono classifiche di " + contest.ContestMonth +
            " che il mese non ha più: " + withdrawn.join(' ') +
            "\r Sono state tolte dopo l' ultima copia (opzione 7), e sono ancora nel deposito.\r";
  }
  return platform.Operator.Confirm(
      text + " L' annuale sarà calcolata con il deposito com' è.\r Vuoi proseguire ugualmente ?", " Deposito annuale",
      Buttons::YesNo);
}

}  // namespace lumbo::ranking
