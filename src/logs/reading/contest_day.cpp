#include "logs/reading/contest_day.h"

#include "common/month.h"
#include "logs/reading/log_header.h"

namespace lumbo::logs {
namespace {

// The last six characters, if they are a date.
std::optional<QString> DayAtEndOf(const QString& text) {
  const QString day = text.right(6);
  const bool isDate = day.size() == 6 && HoldsOnlyDigits(day) &&
                      QDate::isValid(2000 + day.left(2).toInt(), day.mid(2, 2).toInt(), day.right(2).toInt());
  return isDate ? std::optional(day) : std::nullopt;
}

}  // namespace

std::optional<QString> ContestDay(Platform& platform, const Contest& contest, Category category) {
  for (;;) {
    const auto lines = platform.Disk.ReadLinesIfPresent(contest.Folders.ContestDateFile(category));
    if (auto day = lines && !lines->isEmpty() ? DayAtEndOf(lines->last()) : std::nullopt) return day;

    const QString calendar = leggi_date_FT8(category, contest.ContestMonth);
    const QString answer = Upper(Trim(
        lines
            ? platform.Operator.Input(" Scrivi la data del contest ( AAMMGG )", "DATA CONTEST", calendar.right(6))
            : platform.Operator.Input(" Scrivi la categoria e data del contest ( " + Info(category).Code + " AAMMGG )",
                                      "CATEGORIA spazio  DATA CONTEST", calendar)));
    if (answer.isEmpty()) return std::nullopt;

    // The longer question may be answered for another category, and then comes again.
    const auto answered = lines ? category : CategoryOfCode(answer.left(3));
    const auto day = DayAtEndOf(answer);
    if (answered && day) {
      platform.Disk.WriteLines(contest.Folders.ContestDateFile(*answered), {Info(*answered).Code + ' ' + *day});
    }
  }
}

}  // namespace lumbo::logs
