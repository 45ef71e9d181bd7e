#pragma once

#include "common/contest.h"
#include "platform/platform.h"

// The three ways in which the month is chosen, and the files that remember it.
namespace lumbo::app {

// The month window's OK: writes the month files and the contest days. If one of them cannot be reached, the operator
// is told and the month stays unassigned; any other failure throws. False, after a message and with nothing touched,
// if the year is not one of four digits: the window stays for another.
bool AssignMonth(Platform& platform, Contest& contest, const QString& monthName, const QString& year);

// The menu item: asks for the month if none is assigned yet. Whether it has assigned one.
bool AskContestMonth(Platform& platform, Contest& contest);

// After start-up has found month files that disagree: asks which month they should all hold.
void AskMonthToCheck(Platform& platform, const Contest& contest);

inline const QString kMonthOkTag = QStringLiteral(" FORM mese OK   ");

}  // namespace lumbo::app
