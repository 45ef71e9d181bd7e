#pragma once

#include <optional>

#include "common/contest.h"
#include "common/contest_day.h"
#include "logs/reading/log_text.h"
#include "platform/platform.h"

namespace lumbo::logs {

// The one day, other than this one, on which every QSO of the log lies, if it is a day of the contest month and
// the stored day was typed rather than taken from the calendar: the operator may have mistyped it.
std::optional<QString> OtherDayOfQsos(const LogText& text, const QString& storedDay, const Contest& contest,
                                      Category category);

// Asks whether that day is the contest day of the category and, if so, keeps it in place of the stored one.
bool TakeOtherDay(Platform& platform, const Contest& contest, Category category, const QString& logFileName,
                  const QString& storedDay, const QString& otherDay);

}  // namespace lumbo::logs
