#pragma once

#include "common/contest.h"
#include "platform/platform.h"

namespace lumbo::check {

// Takes a station's log out of the month: the log goes back to the inbox, its lines leave the rankings, the stores and
// the annual call library, and its error report is deleted. A file that is missing is told and passed over.
//
// It is all or nothing. A failure throws RunError with every file as it was; without the annual deposit the program
// ends before anything is changed.
void DeleteLogFromCategory(Platform& platform, const Contest& contest, Category category, const QString& call);

}  // namespace lumbo::check
