#include "logs/reading/contest_day.h"

#include <QSet>

#include "common/month.h"
#include "logs/reading/log_header.h"
#include "logs/reading/messages.h"

namespace lumbo::logs {
namespace {

// The last six characters, if they are a date.
std::optional<QString> DayAtEndOf(const QString& text) {
  const QString day = text.right(6);
  const bool isDate = day.size() == 6 && HoldsOnlyDigits(day) &&
                      QDate::isValid(2000 + day.left(2).toInt(), day.mid(2, 2).toInt(), day.right(2).toInt());
  return isDate ? std::optional(day) : std::nullopt;
}

// yymm of the contest month.
QString MonthDigits(const Contest& contest) {
  return YearOfLabel(contest.ContestMonth).right(2) +
         QString::number(MonthOfLabel(contest.ContestMonth).value_or(0)).rightJustified(2, '0');
}

// "2EU (144 MHz) di MARZO 2025", so that the operator knows which day is asked for.
QString WhoseDay(const Contest& contest, Category category) {
  return Info(category).Code + " (" + QString::number(Info(category).Megahertz) + " MHz) di " + contest.ContestMonth;
}

// Why an answer to the day question will not do; nothing if it is a day of the contest month, alone or after this
// category's code.
std::optional<QString> FaultOfDayAnswer(const QString& answer, const Contest& contest, Category category) {
  const auto day = DayAtEndOf(answer);
  const QString named = day ? Trim(answer.chopped(day->size())) : QString();
  // "20250305" ends in a date, but names no category.
  if (!day || (!named.isEmpty() && HoldsOnlyDigits(named))) {
    return " la risposta ''" + answer + "'' non è una data scritta come AAMMGG";
  }
  const QString code = Info(category).Code;
  if (!named.isEmpty() && named != code) {
    return " la risposta nomina la categoria " + named + ", ma il log è della categoria " + code;
  }
  if (!day->startsWith(MonthDigits(contest))) {
    return " il giorno " + messages::LongDate(*day) + " non è del mese del contest, " + contest.ContestMonth;
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> ContestDay(Platform& platform, const Contest& contest, Category category) {
  const QString code = Info(category).Code;
  const QString calendar = leggi_date_FT8(category, contest.ContestMonth);
  QString proposal;
  for (;;) {
    const auto lines = platform.Disk.ReadLinesIfPresent(contest.Folders.ContestDateFile(category));
    if (auto day = lines && !lines->isEmpty() ? DayAtEndOf(lines->last()) : std::nullopt) return day;

    // The longer question is asked when the file is missing, and wants the category too.
    const bool asksCategory = !lines;
    const QString forWhom = "\r per la categoria " + WhoseDay(contest, category);
    const QString answer = Upper(
        Trim(asksCategory
                 ? platform.Operator.Input(" Scrivi la categoria e data del contest ( " + code + " AAMMGG )" + forWhom,
                                           "CATEGORIA spazio  DATA CONTEST", proposal.isEmpty() ? calendar : proposal)
                 : platform.Operator.Input(" Scrivi la data del contest ( AAMMGG )" + forWhom, "DATA CONTEST",
                                           proposal.isEmpty() ? calendar.right(6) : proposal)));
    if (answer.isEmpty()) return std::nullopt;

    // A day of another month or category would refuse every log of the band.
    if (const auto fault = FaultOfDayAnswer(answer, contest, category)) {
      platform.Operator.Show({.Text = fault.value() + ".\r Scrivi il giorno del contest " + WhoseDay(contest, category),
                              .Title = "DATA CONTEST",
                              .Sign = Icon::Exclamation});
      proposal = answer;
      continue;
    }
    platform.Disk.WriteLines(contest.Folders.ContestDateFile(category), {code + ' ' + answer.right(6)});
  }
}

std::optional<QString> OtherDayOfQsos(const LogText& text, const QString& storedDay, const Contest& contest,
                                      Category category) {
  if (leggi_date_FT8(category, contest.ContestMonth).right(6) == storedDay) return std::nullopt;
  QSet<QString> days;
  for (const QString& line : text.BlockLines) {
    if (!line.isEmpty()) days.insert(line.left(6));
  }
  if (days.size() != 1) return std::nullopt;
  const QString day = *days.cbegin();
  if (day == storedDay || FaultOfDayAnswer(day, contest, category)) return std::nullopt;
  return day;
}

bool TakeOtherDay(Platform& platform, const Contest& contest, Category category, const QString& logFileName,
                  const QString& storedDay, const QString& otherDay) {
  const QString code = Info(category).Code;
  const bool taken = platform.Operator.Confirm(
      " I qso del log " + logFileName + " sono tutti del " + messages::LongDate(otherDay) +
          ",\r ma la data del contest " + code + " scritta è il " + messages::LongDate(storedDay) + ".\r \r Il " +
          messages::LongDate(otherDay) + " è il giorno del contest " + WhoseDay(contest, category) +
          " ?\r (si) la data del contest diventa " + messages::LongDate(otherDay) +
          " e il log viene letto di nuovo\r (no) il log viene spostato in 'Log da ricontrollare'",
      "DATA CONTEST");
  if (taken) platform.Disk.WriteLines(contest.Folders.ContestDateFile(category), {code + ' ' + otherDay});
  return taken;
}

}  // namespace lumbo::logs
