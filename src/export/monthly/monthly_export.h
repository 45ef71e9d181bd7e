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
  // The codes of the rankings that are published marked as not valid: "2EU", "2HP".
  QStringList InvalidRankings;
  // The files of an earlier export of the month that this one took away, from the program folder: "144 Classifica …".
  QStringList RemovedFiles;
};

// Why the export cannot start; the empty text if it can.
QString MonthlyExportRefusal(const QString& contestName, int excelVersion);

// Step 6: writes the month's workbook, its copies in the category folders, the PDF of each band and the record of the
// rankings that it read (ranking::Publication), all or none. A failure is reported to the operator, under a status
// that says that the export did not finish, and gives nothing.
std::optional<ExportedMonth> ExportMonthlyRankings(Platform& platform, const Contest& contest,
                                                   const MonthlyProgress& progress);

}  // namespace lumbo::exports
