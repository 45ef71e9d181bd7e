/*
 * Handles a log whose QSOs agree on one day that is not the stored contest day. OtherDayOfQsos
 * finds such a day and changes nothing; TakeOtherDay then puts the question to the operator and
 * writes the contest date file after a yes alone, so a no leaves the stored day as it was.
 */
#include "logs/reading/contest_day.h"

#include <QSet>

#include "common/contest_day.h"
#include "common/month.h"
#include "logs/reading/log_header.h"

namespace lumbo::logs {

std::optional<QString> OtherDayOfQsos(const LogText& text, const QString& storedDay, const Contest& contest,
                                      Category category) {
  if (leggi_date_FT8(category, contest.ContestMonth).right(6) == storedDay) return std::nullopt;
  QSet<QString> days;
  for (const QString& line : text.BlockLines) {
    // A blank line would count as a second day, the empty string, and hide the one the QSOs share.
    if (!line.isEmpty()) days.insert(line.left(6));
  }
  // Zero days, from a log without QSO lines, ends here too, so the set has exactly one element
  // when it is dereferenced.
  if (days.size() != 1) return std::nullopt;
  const QString day = *days.cbegin();
  if (day == storedDay || FaultOfDayAnswer(day, contest, category)) return std::nullopt;
  return day;
}

bool TakeOtherDay(Platform& platform, const Contest& contest, Category category, const QString& logFileName,
                  const QString& storedDay, const QString& otherDay) {
  const QString code = Info(category).Code;
  const bool taken =
      platform.Operator.Show(
          {.Text = " I qso del log " + logFileName + " sono tutti del " + LongDate(otherDay) +
                   ",\r ma la data del contest " + code + " scritta è il " + LongDate(storedDay) + ".\r \r Il " +
                   LongDate(otherDay) + " è il giorno del contest " + WhoseDay(contest, category) +
                   " ?\r (si) la data del contest diventa " + LongDate(otherDay) +
                   " e il log viene letto di nuovo\r (no) il log viene spostato in 'Log da ricontrollare'",
           .Title = "DATA CONTEST",
           .Choices = Buttons::YesNo,
           // Enter must not let one mis-dated log move a whole band's day.
           .Default = Answer::No}) == Answer::Yes;
  if (taken) platform.Disk.WriteLines(contest.Folders.ContestDateFile(category), {code + ' ' + otherDay});
  return taken;
}

}  // namespace lumbo::logs
