#pragma once

#include "common/contest.h"
#include "platform/platform.h"

// The annual deposit: read-only copies of the monthly rankings, from which the year is summed.
namespace lumbo::ranking {

// "…/2EU Classifica Mensile 144 MARZO 2024.cla" gives "2EU Classifica Mensile 144 MARZO 2024 x annuale.txt".
QString MonthlyDepositName(const QString& rankingPath);

// Copies a file into the deposit, read-only. A copy that is already there is replaced only if the operator answers Yes
// to `question`; the result is false if they keep it. A failure throws RunError and leaves the old copy whole.
bool CopyToDeposit(Platform& platform, const QString& source, const QString& copy, const QString& question,
                   Buttons choices);

// Step 7: deposits the nine rankings of the month, all or none. False, after a message, if any of them is unscored
// or could not be copied, or if the operator kept every copy that was there.
bool DepositMonthlyRankings(Platform& platform, const Contest& contest);

// Whether the month has any of its nine rankings.
bool MonthHasRankings(Files& files, const Contest& contest);

// The first of the month's rankings without final scores, as "2HP"; the empty text if every one there is scored.
QString FirstUnscoredRanking(Files& files, const Contest& contest);

// Step 8: true if the deposit holds the month's rankings as they stand now. Otherwise the operator is told which of
// them changed after step 7, or were never deposited, and decides.
bool DepositIsCurrent(Platform& platform, const Contest& contest);

}  // namespace lumbo::ranking
