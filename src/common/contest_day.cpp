/*
 * Finds out the contest day of a category, from its file or from the operator, and words the
 * messages about days. Every typed answer passes through FaultOfDayAnswer before it is written, so
 * only a day of the contest month reaches the file from here. ContestDay trusts what the file
 * holds, and AskContestDay overwrites it without reading it.
 */
#include "common/contest_day.h"

#include <QDate>

#include "common/month.h"
#include "common/text.h"

namespace lumbo {
namespace {

// The last six characters, if they are a date.
std::optional<QString> DayAtEndOf(const QString& text) {
  // "2EU 240306" gives "240306". A shorter text comes back whole and fails the size test, and
  // "240230" fails as no day of the calendar.
  const QString day = text.right(6);
  const bool isDate = day.size() == 6 && HoldsOnlyDigits(day) &&
                      QDate::isValid(2000 + day.left(2).toInt(), day.mid(2, 2).toInt(), day.right(2).toInt());
  return isDate ? std::optional(day) : std::nullopt;
}

// A day of another month or category would refuse every log of the band.
bool ShowsFault(Platform& platform, const Contest& contest, Category category, const QString& answer) {
  // Returns true if the answer was refused, after telling the operator why; the callers then ask
  // again.
  const auto fault = FaultOfDayAnswer(answer, contest, category);
  if (fault) {
    platform.Operator.Show({.Text = fault.value() + ".\r Scrivi il giorno del contest " + WhoseDay(contest, category),
                            .Title = "DATA CONTEST",
                            .Sign = Icon::Exclamation});
  }
  return fault.has_value();
}

}  // namespace

QString MonthDigits(const Contest& contest) {
  // "MARZO 2024" gives "2403". A month that is not recognised gives "00", with which no valid day
  // agrees, so every answer would be refused.
  return YearOfLabel(contest.ContestMonth).right(2) +
         QString::number(MonthOfLabel(contest.ContestMonth).value_or(0)).rightJustified(2, '0');
}

QString WhoseDay(const Contest& contest, Category category) {
  return Info(category).Code + " (" + QString::number(Info(category).Megahertz) + " MHz) di " + contest.ContestMonth;
}

std::optional<QString> FaultOfDayAnswer(const QString& answer, const Contest& contest, Category category) {
  const auto day = DayAtEndOf(answer);
  // What stands before the date: "2EU" in "2EU 240306", nothing in "240306".
  const QString named = day ? Trim(answer.chopped(day->size())) : QString();
  // "20250305" ends in a date, but names no category.
  if (!day || (!named.isEmpty() && HoldsOnlyDigits(named))) {
    // Written as it should be, but no day of the calendar.
    const QString digits = answer.right(6);
    // Splits the answer again without asking for a valid date, to tell a wrong day from a wrong
    // form: "2EU 240230" is said not to exist, while "20240230" leaves "20" in front and is called
    // badly written.
    const QString rest = Trim(answer.chopped(digits.size()));
    if (digits.size() == 6 && HoldsOnlyDigits(digits) && (rest.isEmpty() || !HoldsOnlyDigits(rest))) {
      return " il giorno " + LongDate(digits) + " non esiste";
    }
    return " la risposta '" + answer + "' non è una data scritta come AAMMGG";
  }
  const QString code = Info(category).Code;
  // The letter case counts here; both callers put the answer in capitals first.
  if (!named.isEmpty() && named != code) {
    return " la risposta nomina la categoria " + named + ", ma il log è della categoria " + code;
  }
  // Compares yymm only: for "2403" the day 240306 passes and 240406 does not.
  if (!day->startsWith(MonthDigits(contest))) {
    return " il giorno " + LongDate(*day) + " non è del mese del contest, " + contest.ContestMonth;
  }
  return std::nullopt;
}

// Expects six digits and always places the year in the 2000s.
QString LongDate(const QString& day) { return "20" + day.left(2) + '-' + day.mid(2, 2) + '-' + day.right(2); }

QString OfAnotherDay(const QString& day, const QString& contestDay) {
  return "del " + LongDate(day) + " (contest " + LongDate(contestDay) + ')';
}

QString NoLogOfTheDay(Category band, const QString& contestDay) {
  return "manca il log " + Info(band).Band + ": nessun qso del contest, " + LongDate(contestDay);
}

QString LeftOutOfTheDay(Category band, const QString& day, const QString& contestDay) {
  return "log " + Info(band).Band + ": fuori i qso " + OfAnotherDay(day, contestDay);
}

std::optional<QString> StoredContestDay(Files& files, const Contest& contest, Category category) {
  const auto lines = files.ReadLinesIfPresent(contest.Folders.ContestDateFile(category));
  // Only the last line counts, and a missing file, an empty one and a line without a date all give
  // nothing.
  return lines && !lines->isEmpty() ? DayAtEndOf(lines->last()) : std::nullopt;
}

std::optional<QString> ContestDay(Platform& platform, const Contest& contest, Category category) {
  const QString code = Info(category).Code;
  const QString calendar = leggi_date_FT8(category, contest.ContestMonth);
  QString proposal;
  // An accepted answer is not returned directly: it is written, and the next round reads it back
  // from the file.
  for (;;) {
    const auto lines = platform.Disk.ReadLinesIfPresent(contest.Folders.ContestDateFile(category));
    if (auto day = lines && !lines->isEmpty() ? DayAtEndOf(lines->last()) : std::nullopt) return day;

    // The longer question is asked when the file is missing, and wants the category too.
    const bool asksCategory = !lines;
    const QString forWhom = "\r per la categoria " + WhoseDay(contest, category);
    // Only the long question proposes the category with the day; the short one takes the last six
    // characters of the calendar's proposal.
    const QString answer = Upper(
        Trim(asksCategory
                 ? platform.Operator.Input(" Scrivi la categoria e data del contest ( " + code + " AAMMGG )" + forWhom,
                                           "CATEGORIA spazio  DATA CONTEST", proposal.isEmpty() ? calendar : proposal)
                 : platform.Operator.Input(" Scrivi la data del contest ( AAMMGG )" + forWhom, "DATA CONTEST",
                                           proposal.isEmpty() ? calendar.right(6) : proposal)));
    // An empty answer ends the questions and leaves the file as it was.
    if (answer.isEmpty()) return std::nullopt;

    if (ShowsFault(platform, contest, category, answer)) {
      // The refused answer becomes the next proposal, so that the operator can correct it instead
      // of typing it anew.
      proposal = answer;
      continue;
    }
    // The code is written even if the answer was the day alone. The last six characters are a
    // checked date by now.
    platform.Disk.WriteLines(contest.Folders.ContestDateFile(category), {code + ' ' + answer.right(6)});
  }
}

std::optional<QString> AskContestDay(Platform& platform, const Contest& contest, Category category, const QString& why,
                                     QString proposal) {
  for (;;) {
    const QString answer = Upper(Trim(platform.Operator.Input(
        why + "\r Scrivi la data del contest ( AAMMGG )\r per la categoria " + WhoseDay(contest, category),
        "DATA CONTEST", proposal)));
    if (answer.isEmpty()) return std::nullopt;
    if (ShowsFault(platform, contest, category, answer)) {
      proposal = answer;
      continue;
    }
    // Drops the category that the operator may have typed before the day.
    const QString day = answer.right(6);
    platform.Disk.WriteLines(contest.Folders.ContestDateFile(category), {Info(category).Code + ' ' + day});
    return day;
  }
}

}  // namespace lumbo
