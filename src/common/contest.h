#pragma once

#include "common/category.h"
#include "common/folder_tree.h"
#include "common/options.h"

namespace lumbo {

// What the steps of one run share. Whatever belongs to one log, one check or one export does not go here.
struct Contest {
  FolderTree Folders;

  QString ContestMonth;  // "MARZO 2024"
  QString ContestYear;   // "2024"
  bool MonthAssigned = false;

  Options Switches;
  bool ForeignLogsEnabled = true;

  // The ranking has rows without a final score.
  PerCategory<bool> RankingUnfinished;

  QString RankingFile(Category category, RankingKind kind = RankingKind::General) const {
    return Folders.RankingFile(category, ContestMonth, kind);
  }
  QString ErrorReportFile(Category category, const QString& call) const {
    return Folders.ErrorReportFile(category, call, ContestMonth);
  }
  QString DepositDir() const { return Folders.DepositDir(ContestYear); }
  QString LeftOutQsosFile(Category category) const { return Folders.LeftOutQsosFile(category, ContestMonth); }
};

}  // namespace lumbo
