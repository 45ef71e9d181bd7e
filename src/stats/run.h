#pragma once

#include <functional>

#include "common/contest.h"
#include "platform/platform.h"
#include "stats/band_statistics.h"

namespace lumbo::stats {

// Works out the three bands in turn, hands each to `show`, and writes its report and work files (all or none).
// False, after a message, if the run stopped early. QSOs without the month's ranking end the program.
bool RunStatistics(Platform& platform, const Contest& contest, const std::function<void(const BandStatistics&)>& show);

}  // namespace lumbo::stats
