#pragma once

#include <QMap>

#include <memory>

#include "app/start_up.h"
#include "app/ui/step.h"
#include "common/contest.h"
#include "common/ui/window.h"

namespace Ui {
class FT8_01_input;
}

namespace lumbo::logs {
struct InsertionControls;
}

namespace lumbo::app {

// The home of the program: the menu of steps, the panels of step 3, the status line and the two exits.
class FT8_01_input : public Window {
  Q_OBJECT

 public:
  FT8_01_input(Platform& platform, Contest& contest);
  ~FT8_01_input() override;

  void ShowEnvironment(const StartUpReport& startUp);
  logs::InsertionControls InsertionControls();

  // Only enabling gates a step; a tick says that it was done since the program started.
  void Enable(Step step, bool enabled = true);
  bool IsEnabled(Step step) const;
  void Tick(Step step, bool ticked = true);

 signals:
  void StepChosen(lumbo::app::Step step);
  // The menu of steps is about to be shown.
  void StepsOffered();
  void MonthRequested();
  void AboutRequested();

 private:
  std::unique_ptr<Ui::FT8_01_input> ui_;
  QMap<Step, QAction*> items_;
};

}  // namespace lumbo::app
