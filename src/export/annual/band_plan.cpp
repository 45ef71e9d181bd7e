/*
 * Describes the annual workbook of each band as plain data: sheet names, category lines, styles,
 * status texts, failure labels and progress steps. The export fetches one plan through
 * AnnualPlanOf and runs its stages from it, without a branch for each band. In each plan the
 * sheets stand in the order General, Hp, Lp, because AnnualBandPlan::Of uses the kind as an index;
 * Blocks sets the order in the whole-band sheet separately. A stage is written as running text,
 * done text, failure label and step reached.
 */
#include "export/annual/band_plan.h"

namespace lumbo::exports {
namespace {

AnnualBandPlan Plan144() {
  return {.Sheets = {{
              {.Name = "2EU-Annuale",
               .CategoryLine = "Categoria   -  144 MHz  -   Classifica annuale",
               .Style = RankingKind::General,
               .Stage = {" 2EU in corso.....", "", 170, 0}},
              {.Name = "2HP-Annuale",
               .CategoryLine = "Categoria  HP -   144 MHz  - Classifica annuale",
               .Style = RankingKind::Hp,
               .Stage = {" 2HP in corso.....", " 2HP Fatto", 1170, 5}},
              {.Name = "2LP-Annuale",
               .CategoryLine = "Categoria LP -   144 MHz  - Classifica annuale",
               .Style = RankingKind::Lp,
               .Stage = {" 2LP in corso.....", " 2LP Fatto", 2170, 6}},
          }},
          .WholeBandName = "144-TUTTO",
          .Blocks = {RankingKind::Hp, RankingKind::Lp},
          .WholeBand = {" 144 ANNUALE in corso.....", " 144 ANNUALE Fatto", 300, 13},
          .StepBeforePdf = 12,
          .Steps = 14,
          .FailureTag = " 101 excel  144 mhz Contatta l' autore del software_"};
}

AnnualBandPlan Plan432() {
  return {.Sheets = {{
              {.Name = "432-Annuale",
               .CategoryLine = "Categoria -   432 MHz  - Classifica annuale",
               .Style = RankingKind::General,
               .Stage = {" 432 in corso.....", " 3EU Fatto", 170, 2}},
              {.Name = "3HP-Annuale",
               .CategoryLine = "Categoria  HP  -  432 MHz  - Classifica annuale",
               .Style = RankingKind::Hp,
               .Stage = {" 3HP in corso.....", " 3HP Fatto", 1170, 5}},
              {.Name = "3LP-Annuale",
               .CategoryLine = "Categoria LP -   432 MHz  - Classifica annuale",
               .Style = RankingKind::Lp,
               .Stage = {" 3LP in corso.....", " 3LP Fatto", 2170, 6}},
          }},
          .WholeBandName = "432-TUTTO",
          .Blocks = {RankingKind::Hp, RankingKind::Lp},
          .WholeBand = {" 432 ANNUALE in corso.....", " 432 ANNUALE Fatto", 300, 10},
          .AlwaysKeepsPdf = true,
          .StepBeforePdf = 8,
          .Steps = 10,
          .FailureTag = " 101 excel  432 mhz Contatta l' autore del software_"};
}

AnnualBandPlan Plan1296() {
  return {.Sheets = {{
              {.Name = "1K3-Annuale",
               .CategoryLine = "Categoria  -   1296 MHz   - Classifica annuale",
               .Style = RankingKind::General,
               .Stage = {" 4EU in corso.....", " 4EU Fatto", 170, 2}},
              {.Name = "4HP-Annuale",
               .CategoryLine = "Categoria HP  -  1,3 GHz  - Classifica Annuale",
               .Style = RankingKind::General,
               .Stage = {" 4HP in corso.....", " 4HP Fatto", 220, 3}},
              {.Name = "4LP-Annuale",
               .CategoryLine = "Categoria LP  -  1,3 GHz  - Classifica Annuale",
               .Style = RankingKind::General,
               .HasInfoLine = false,
               .Stage = {" 4LP in corso.....", " 4_P Fatto", 270, 4}},
          }},
          .WholeBandName = "4EU-TUTTO",
          .Blocks = {RankingKind::General, RankingKind::Lp, RankingKind::Hp},
          .WholeBand = {" 1296 MHz  ANNUALE in corso.....", " 1296 MHz ANNUALE Fatto", 296, 5},
          .StepBeforePdf = 4,
          .Steps = 6,
          .FailureTag = " 101 excel   1k3 mhz Contatta l' autore del software_"};
}

}  // namespace

const AnnualBandPlan& AnnualPlanOf(Category band) {
  // The plans must stand in the order of Category, which picks them. They are static, so the
  // reference that an export holds stays valid throughout its run.
  static const PerCategory<AnnualBandPlan> kPlans{{Plan144(), Plan432(), Plan1296()}};
  return kPlans[band];
}

}  // namespace lumbo::exports
