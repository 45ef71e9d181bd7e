#pragma once

#include <optional>

#include "common/folder_tree.h"
#include "common/progress.h"
#include "platform/platform.h"
#include "prep/spent_files.h"

// Step 1, in its two passes over these logs of "01 Log da RICALCOLARE". Both show their own messages.
namespace lumbo::prep {

struct PreCheckRun {
  QStringList Passed;
  bool AnyRefused = false;
};

// Moves the logs that cannot be recomputed to the review folder, and gives the others; nothing after a failure. A log
// that lacks a header key ends the program; one that cannot be read is neither.
std::optional<PreCheckRun> controlla_log_1km(Platform& platform, const FolderTree& folders, const QStringList& names,
                                             const Progress& progress);

struct RecomputeReport {
  enum class Outcome { Done, Failed, StoppedByLog };

  Outcome Result = Outcome::Failed;
  QString FaultyLog;  // when StoppedByLog
  SpentFiles Spent;   // when Done
};

// Writes the recomputed logs into "02 Log ricalcolati": all of them, or none.
RecomputeReport RecomputeLogs(Platform& platform, const FolderTree& folders, const QStringList& names,
                              const Progress& progress);

}  // namespace lumbo::prep
