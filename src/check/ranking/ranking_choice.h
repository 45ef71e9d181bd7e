#pragma once

#include <optional>

#include "check/ranking/band_ranking.h"
#include "platform/platform.h"

// The two ways to a ranking. When they give none, the operator has been told why, or has cancelled.
namespace lumbo::check {

// A file with a bad header is loaded all the same, after a warning.
std::optional<BandRanking> load_band_ranking(Platform& platform, const Contest& contest, Category category);
// From an open dialog. The file must be named like one of the month's general rankings.
std::optional<BandRanking> PickRankingFile(Platform& platform, const Contest& contest);

}  // namespace lumbo::check
