#pragma once

#include <QStringList>

#include "stats/band_statistics.h"

namespace lumbo::stats {

// The band's report, "... statistica.txt". A skipped band has only the four opening lines.
QStringList ReportLines(const BandStatistics& statistics, const QString& month);

// The 38 lines of "TUTTI I COUNTRY FT8.est".
QStringList CountrySummaryLines(const CallClasses& classes);

}  // namespace lumbo::stats
