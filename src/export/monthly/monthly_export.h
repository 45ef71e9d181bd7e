#pragma once

#include <optional>

#include "common/contest.h"
#include "common/progress.h"
#include "platform/platform.h"

namespace lumbo::exports {

// How the export tells its window where it stands.
struct MonthlyProgress {
  static constexpr int kSteps = 53;

  std::function<void(const QString& text)> Status;
  std::function<void(int step)> Step;
  std::function<void(qsizetype count)> SheetCount;
  Progress SheetRows;
};

struct ExportedMonth {
  QString WorkbookFileName;
  PerCategory<bool> HasRanking;
};

// Why the export cannot start; the empty text if it can.
QString MonthlyExportRefusal(const QString& contestName, int excelVersion);

// Step 6: writes the month's workbook, its copies in the category folders and the PDF of each band, all or none, and
// notes in the contest which rankings are not valid. A failure is reported to the operator and gives nothing.
std::optional<ExportedMonth> ExportMonthlyRankings(Platform& platform, Contest& contest,
                                                   const MonthlyProgress& progress);

}  // namespace lumbo::exports
