#pragma once

#include <optional>

#include "check/ranking/band_ranking.h"
#include "platform/platform.h"

// Loading and saving a band's ranking. When one of these fails, the operator has been told why, or has cancelled.
namespace lumbo::check {

inline const QString kUpdateTag = QStringLiteral(" aggiorna   ");
inline const QString kSaveTag = QStringLiteral(" ordina   ");

// A file with a bad header is loaded all the same, after a warning.
std::optional<BandRanking> load_band_ranking(Platform& platform, const Contest& contest, Category category);
// From an open dialog. The file must be named like one of the month's general rankings.
std::optional<BandRanking> PickRankingFile(Platform& platform, const Contest& contest);

// Writes the backup of a ranking that has just taken this station's row, and closes the station's error report.
bool PrepareSave(Platform& platform, const Contest& contest, const BandRanking& ranking, const QString& call);
bool Save(Platform& platform, BandRanking& ranking);

}  // namespace lumbo::check
