#include "common/month.h"

#include <QHash>

namespace lumbo {

const QStringList& MonthNames() {
  static const QStringList kNames{"GENNAIO", "FEBBRAIO", "MARZO",     "APRILE",  "MAGGIO",   "GIUGNO",
                                  "LUGLIO",  "AGOSTO",   "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE"};
  return kNames;
}

QString MonthLabel(QDate date) { return MonthNames().at(date.month() - 1) + ' ' + QString::number(date.year()); }

QString YearOfLabel(const QString& label) { return label.right(4); }

std::optional<int> MonthOfLabel(const QString& label) {
  const auto index = MonthNames().indexOf(label.section(' ', 0, 0));
  return index < 0 ? std::nullopt : std::optional(static_cast<int>(index) + 1);
}

QString leggi_date_FT8(Category category, const QString& contestMonth) {
  // The day of 2EU in each month; 3EU and 4EU follow at a week's distance. It is the first Wednesday, except in
  // February, March and November 2023. The managers fix the days year by year, so there is no formula.
  static const QHash<QString, std::array<int, 12>> kFirstDays{
      {"2023", {4, 8, 8, 5, 3, 7, 5, 2, 6, 4, 8, 6}},
      {"2024", {3, 7, 6, 3, 1, 5, 3, 7, 4, 2, 6, 4}},
  };
  const auto month = MonthOfLabel(contestMonth);
  const auto days = kFirstDays.constFind(contestMonth.section(' ', 1));
  if (!month || days == kFirstDays.cend()) return {};
  const QDate day(days.key().toInt(), *month, days->at(*month - 1) + 7 * static_cast<int>(category));
  return Info(category).Code + day.toString(" yyMMdd");
}

}  // namespace lumbo
