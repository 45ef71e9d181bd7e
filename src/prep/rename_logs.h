#pragma once

#include "common/progress.h"
#include "prep/hand_over.h"

namespace lumbo::prep {

// Step 2: hands these logs of "02 Log ricalcolati" on to the insertion, named by category and call.
std::optional<HandOverReport> RenameLogs(Platform& platform, const Contest& contest, const QStringList& names,
                                         const Progress& progress);

}  // namespace lumbo::prep
