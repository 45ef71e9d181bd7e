#pragma once

#include "common/contest.h"
#include "common/progress.h"
#include "prep/hand_over.h"

namespace lumbo::prep {

// Step 0: converts these files of "00 Log ADIF" and hands the logs on to be recomputed. The ADIF files never change.
// A band whose QSOs lie on several days needs its contest day, which is asked for, and kept for step 3, if the month
// has none yet.
std::optional<HandOverReport> ConvertLogs(Platform& platform, const Contest& contest, const QStringList& names,
                                          const Progress& progress);

}  // namespace lumbo::prep
