#pragma once

#include "app/start_up.h"
#include "app/ui/about_box.h"
#include "app/ui/main_window.h"
#include "app/ui/month_window.h"
#include "app/ui/options_summary.h"
#include "app/ui/steps.h"

namespace lumbo::app {

// One run of the program: start-up, the month window, the options summary, then the main window and its steps.
class Application {
 public:
  Application(Platform& platform, const QString& programDir);

  void Start();

 private:
  void OpenMonth(const QString& monthName, const QString& year);
  void ShowOptions();
  void ConfirmOptions();

  Platform& platform_;
  FolderLock lock_;
  Contest contest_;
  logs::Roster roster_;
  StartUpReport startUp_;

  FT8_01_input main_;
  FT8_00_Mese month_;
  FT8_00_Cnf summary_;
  FT8_17_info about_;
  Steps steps_;
  Handlers handlers_;
};

}  // namespace lumbo::app
