#pragma once

#include "common/progress.h"
#include "prep/hand_over.h"

namespace lumbo::prep {

// Step 0: converts these files of "00 Log ADIF" and hands the logs on to be recomputed. The ADIF files never change.
std::optional<HandOverReport> ConvertLogs(Platform& platform, const FolderTree& folders, const QStringList& names,
                                          const Progress& progress);

}  // namespace lumbo::prep
