#pragma once

#include <memory>

#include "common/ui/window.h"

namespace Ui {
class FT8_00_Mese;
}

namespace lumbo::app {

// The first window of every run: the month to work on.
class FT8_00_Mese : public Window {
  Q_OBJECT

 public:
  explicit FT8_00_Mese(Platform& platform);
  ~FT8_00_Mese() override;

  // Proposes the month of the last run or, without one, the present month.
  void Propose(const QString& monthToCheck);

 signals:
  void MonthChosen(const QString& monthName, const QString& year);

 private:
  void SelectProposedMonth();

  std::unique_ptr<Ui::FT8_00_Mese> ui_;
  int monthIndex_ = 0;
};

}  // namespace lumbo::app
