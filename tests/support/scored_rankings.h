#pragma once

#include "common/category.h"
#include "support/desk.h"

namespace lumbo::test {

// Writes a band's three rankings as step 5 leaves them, without any log behind them. The entrants are Q1HP, Q2HP, ...
// and Q1LP, Q2LP, ...; the general ranking lists the first kind and then the second.
void PutScoredRankings(Desk& desk, Category category, int hpEntrants, int lpEntrants,
                       const QString& month = "MARZO 2024");

}  // namespace lumbo::test
