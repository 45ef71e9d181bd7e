#pragma once

#include <optional>

#include "common/contest.h"
#include "platform/platform.h"

// What must hold before a step may begin. A guard that refuses has told the operator why.
namespace lumbo::app {

enum class RankingState { Missing, Unfinished, Finished };

// The state of the month's three general rankings; nothing, after a message, if one cannot be read.
std::optional<PerCategory<RankingState>> controlla_cla(Platform& platform, const Contest& contest);

// Steps 0 and 1, and step 2, which would mix new logs with those that wait for the next step: the operator is told
// to go on with that step.
bool NoRecomputedLogsWait(Prompts& prompts, Files& files, const Contest& contest);
bool NoLogsWaitInTheInbox(Prompts& prompts, Files& files, const Contest& contest);

// `before` completes " Devi assegnare il mese prima ".
bool MonthIsKnown(Prompts& prompts, const Contest& contest, const QString& before);

// Step 6, given the rankings' state.
bool MayExportMonth(Platform& platform, const Contest& contest, const PerCategory<RankingState>& rankings);

// Steps 7 and 8, in this order. The last monthly export did not publish a ranking that is not valid.
bool LastExportWasComplete(Platform& platform, const Contest& contest);
bool RankingsAreScored(Prompts& prompts, const PerCategory<RankingState>& rankings);
// Step 7, after the two above: the month's rankings are as its last complete export published them.
bool MonthIsAsPublished(Platform& platform, const Contest& contest);
// Step 8, after the two above: the HP and LP rankings too.
bool PowerRankingsAreScored(Platform& platform, const Contest& contest);
// Step 8 only.
bool NoLogsAreWaiting(Platform& platform, const Contest& contest);

// The answer to an attempt to change an option outside the check window.
void ExplainWhereOptionsChange(Prompts& prompts);

}  // namespace lumbo::app
