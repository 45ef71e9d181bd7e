/*
 * Settles which month the program works on and records it in the contest, in the month files and
 * in the contest date files. AssignMonth takes a name and a year, AskContestMonth asks the
 * operator when no month has been assigned yet, and AskMonthToCheck changes only the files. All
 * three write the month files through WriteMonth, so these keep agreeing. MonthAssigned becomes
 * true only after the contest dates are written too.
 */
#include "app/month_choice.h"

#include <algorithm>

#include "common/failure.h"
#include "common/month.h"
#include "common/text.h"
#include "platform/transaction.h"

namespace lumbo::app {
namespace {

QStringList CategoryMonthFiles(const FolderTree& folders) {
  QStringList paths;
  for (const Category category : kCategories) paths.append(folders.MonthFile(category));
  return paths;
}

QStringList AllMonthFiles(const FolderTree& folders) {
  return QStringList{folders.MonthToCheckFile()} + CategoryMonthFiles(folders);
}

// All or none, or the next start would find them disagreeing.
void WriteMonth(Files& files, const QStringList& paths, const QString& month) {
  // Every file gets the month as its only line, and the writes count only once Commit is reached.
  Transaction change(files);
  for (const QString& path : paths) change.WriteLines(path, {month});
  change.Commit();
}

// The month file and the contest date file are not among them: they are replaced, never missing.
void RemoveOtherDatFiles(Files& files, const FolderTree& folders, Category category) {
  const QStringList ours{NameOf(folders.MonthFile(category)), NameOf(folders.ContestDateFile(category))};
  for (const QString& name : files.List(folders.CategoryDir(category), "*.dat")) {
    // Letter case is ignored, since a file system may give back our own file names in another case
    // than we built them.
    if (!ours.contains(name, Qt::CaseInsensitive)) files.Remove(JoinPath(folders.CategoryDir(category), name));
  }
}

// The calendar's day or, for a month that it lacks, the day that the operator typed on an earlier run.
QString ContestDay(Files& files, const Contest& contest, Category category) {
  // An empty day from the calendar means that it does not know the month; only then is the stored
  // line consulted.
  if (QString day = leggi_date_FT8(category, contest.ContestMonth); !day.isEmpty()) return day;
  const auto lines = files.ReadLinesIfPresent(contest.Folders.ContestDateFile(category));
  // A missing file and an empty one both give an empty string here.
  const QString stored = lines ? lines->value(0) : QString();
  constexpr Column kYear{5, 2};
  constexpr Column kMonth{7, 2};
  // The stored day is kept only if its two-digit year and its month match the contest, so for 2026
  // the year field must read 26. A day left over from another month gives an empty result.
  const bool isOfThisMonth = Field(stored, kYear) == contest.ContestYear.right(2) &&
                             NumberField(stored, kMonth) == MonthOfLabel(contest.ContestMonth);
  return isOfThisMonth ? stored : QString();
}

void WriteContestDays(Files& files, const Contest& contest) {
  for (const Category category : kCategories) {
    // ContestDay reads the old file before WriteLines replaces it, which is how a day typed
    // earlier survives. If no day is known, an empty line takes the place of the old one.
    files.WriteLines(contest.Folders.ContestDateFile(category), {ContestDay(files, contest, category)});
  }
}

// A missing path or a refused access. AssignMonth reports such an error and leaves the month
// unassigned.
bool IsUnreachable(const RunError& error) { return error.IsMissing() || error.Number == kFileAccess; }

void Report(Platform& platform, const RunError& error) {
  platform.Operator.Tell(UnexpectedErrorText(error, kMonthOkTag));
}

// A failure is reported and goes no further, so the month can still be assigned without its
// deposit folder.
void MakeDeposit(Platform& platform, const Contest& contest) {
  try {
    AtLine(50, [&] { platform.Disk.MakeFolder(contest.DepositDir()); });
  } catch (const RunError& error) {
    platform.Operator.Tell(UnexpectedErrorText(error, kMonthOkTag) +
                           MissingDepositText(platform.Disk, contest.DepositDir(), &error));
  }
}

void RememberMonth(Platform& platform, const Contest& contest) {
  try {
    AtLine(1109, [&] { WriteMonth(platform.Disk, AllMonthFiles(contest.Folders), contest.ContestMonth); });
  } catch (const RunError& error) {
    // Three outcomes: an unreachable file goes up to AssignMonth and stops the assignment, a
    // read-only drive ends the program, and any other error is reported here while the assignment
    // goes on.
    if (IsUnreachable(error)) throw;
    if (error.Number == kReadOnlyDrive) {
      platform.Operator.Tell(
          " Il programma non può essere eseguito da una unità \r nella quale non è possibile scrivere dati");
      throw ProgramEnd();
    }
    Report(platform, error);
  }
}

// The current month is offered as the answer. Trimming makes an answer of blanks count as empty,
// which both callers test for.
QString AskMonth(Platform& platform, const QString& prompt) {
  return Upper(Trim(platform.Operator.Input(prompt, "Mese e anno Contest FT8 ", MonthLabel(platform.Time.Today()))));
}

}  // namespace

// False means only that the year was refused. True is also returned after a reported failure, so
// whether the month holds must be read from contest.MonthAssigned.
bool AssignMonth(Platform& platform, Contest& contest, const QString& monthName, const QString& year) {
  // The year names the deposit's folder and every file of the month.
  const QString typedYear = Trim(year);
  // Comes before any change to the contest: after a year such as "26" the earlier month stays as
  // it was.
  if (typedYear.size() != 4 || !std::all_of(typedYear.begin(), typedYear.end(), IsDigit)) {
    platform.Operator.Tell("               Attenzione, \rl'anno deve essere di quattro cifre,\rper esempio 2026.\r   ");
    return false;
  }
  // Cleared first and set again as the last step, so an error on the way leaves the month
  // unassigned. ContestYear and ContestMonth keep their new values even then.
  contest.MonthAssigned = false;
  contest.ContestYear = typedYear;
  contest.ContestMonth = Upper(Trim(monthName) + ' ' + contest.ContestYear);
  Files& files = platform.Disk;
  try {
    constexpr PerCategory<int> kRemovalLines{{150, 170, 190}};
    for (const Category category : kCategories) {
      AtLine(kRemovalLines[category], [&] { RemoveOtherDatFiles(files, contest.Folders, category); });
    }
    // Comparing as text is enough because the year has exactly four digits. This is a warning
    // only, and the assignment continues.
    if (contest.ContestYear < "2023") {
      platform.Operator.Tell(
          "               Attenzione, \ril programma non può essere usato\rper anni antecedenti il 2023,\r"
          "Il regolamento è cambiato.\r   ");
    }
    MakeDeposit(platform, contest);
    RememberMonth(platform, contest);
    // Needs ContestMonth and ContestYear set above, because the stored day is judged against them.
    AtLine(350, [&] { WriteContestDays(files, contest); });
    contest.MonthAssigned = true;
  } catch (const RunError& error) {
    if (!IsUnreachable(error)) throw;
    Report(platform, error);
  }
  return true;
}

bool AskContestMonth(Platform& platform, Contest& contest) {
  if (contest.MonthAssigned) {
    platform.Operator.Tell(
        " Attenzione il mese dello FT8 è già stato assegnato\r il mese attuale è  " + contest.ContestMonth +
        "\r  \r Se vuoi cambiare il mese, esci e al riavvio del programma \r immetti il mese desiderato.");
    return false;
  }
  QString month;
  // There is no way out of this loop without an answer: an empty one brings the question back.
  while (month.isEmpty()) {
    month = AskMonth(platform, " Scrivi il mese e anno del contest (es: MARZO " + contest.ContestYear + ") ");
  }
  // The month to check too, which the month window could not write either: the next start compares them.
  WriteMonth(platform.Disk, AllMonthFiles(contest.Folders), month);
  // Set only after the files are written, so an error there leaves the contest as it was.
  // WriteContestDays reads both fields and has to come after them.
  contest.ContestMonth = month;
  contest.ContestYear = YearOfLabel(month);
  // The month window failed before it got to them, and another month's day would have every log refused.
  WriteContestDays(platform.Disk, contest);
  contest.MonthAssigned = true;
  return true;
}

void AskMonthToCheck(Platform& platform, const Contest& contest) {
  QString month;
  // The empty month gets the loop started. An answer without a year, such as "APRILE", is asked
  // for again, while an empty answer ends the program.
  while (LeadingNumber(YearOfLabel(month)) == 0) {
    month = AskMonth(platform, " Scrivi il mese e anno da controllare (es: APRILE " + contest.ContestYear + ")");
    if (month.isEmpty()) {
      platform.Operator.Tell(" programma terminato ", Icon::Critical);
      throw ProgramEnd();
    }
  }
  // The contest is not changed here; the month chosen is passed on through the files alone.
  WriteMonth(platform.Disk, AllMonthFiles(contest.Folders), month);
}

}  // namespace lumbo::app
