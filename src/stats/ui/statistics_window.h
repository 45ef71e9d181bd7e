#pragma once

#include <memory>

#include "common/contest.h"
#include "common/ui/window.h"

namespace Ui {
class FT8_09_statistica;
}

namespace lumbo::stats {

class TotalsMatrix;

// The statistics of the three bands, side by side. It also carries the controls of the dormant statistics, which
// nothing ever shows.
class FT8_09_statistica : public Window {
  Q_OBJECT

 public:
  FT8_09_statistica(Platform& platform, const Contest& contest);
  ~FT8_09_statistica() override;

 private:
  void Calculate();
  void CountChosenCategory();
  void ShowGrids(bool shown);
  void CleanUpAndLeave();

  const Contest& contest_;
  std::unique_ptr<Ui::FT8_09_statistica> ui_;
  std::unique_ptr<TotalsMatrix> totals_;
  bool gridsShown_ = true;
};

}  // namespace lumbo::stats
