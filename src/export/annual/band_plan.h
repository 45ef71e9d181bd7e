#pragma once

#include <vector>

#include "common/category.h"

// All that differs between the annual workbooks of the three bands. Readers know these names and orders.
namespace lumbo::exports {

// A stage of the export: what the window says before and after it, the label of a failure in it, and where the bar
// of steps stands afterwards.
struct AnnualStage {
  QString Running;
  QString Done;
  int Line;
  int Step;
};

struct AnnualSheetPlan {
  QString Name;
  QString CategoryLine;
  RankingKind Style;
  bool HasInfoLine = true;
  AnnualStage Stage;
};

struct AnnualBandPlan {
  const AnnualSheetPlan& Of(RankingKind kind) const { return Sheets.at(static_cast<size_t>(kind)); }

  std::array<AnnualSheetPlan, kRankingKinds.size()> Sheets;

  QString WholeBandName;
  std::vector<RankingKind> Blocks;
  AnnualStage WholeBand;
  // Whether the band's folder gets its PDF file even when none was asked for.
  bool AlwaysKeepsPdf = false;

  int StepBeforePdf;
  int Steps;
  QString FailureTag;
};

const AnnualBandPlan& AnnualPlanOf(Category band);

}  // namespace lumbo::exports
