#pragma once

#include <QObject>

#include <memory>

#include "check/log_check/log_check.h"
#include "check/ui/error_list.h"
#include "check/ui/locator_panel.h"
#include "check/ui/unique_panel.h"

namespace lumbo::check {

// Runs the check of each log that the window hands out: shows the panel of its stage, and gives the row back to be
// saved when the check is finished.
class CheckRun : public QObject {
 public:
  CheckRun(Platform& platform, Contest& contest, FT8_02_Controlli& window);

 private:
  void Start(Category category, const QString& row);
  void Run(const CheckCommand& command);
  // Hides the panels and gives up hold of the check.
  std::unique_ptr<LogCheck> Close();
  void Drop();

  // Brings the window up to date after a command. False if the check has ended without a row.
  bool Follow(Stage before);
  void ShowNewStage(Stage stage);
  void Finish(Stage before);
  void cek_rst();
  void ShowWait(std::optional<Store> reading);

  Platform& platform_;
  Contest& contest_;
  FT8_02_Controlli& window_;
  CheckRunControls controls_;
  BandFiles& files_;
  LocatorPanel* locatorPanel_;
  UniquePanel* uniquePanel_;
  ErrorList errorList_;
  std::unique_ptr<LogCheck> check_;
  std::unique_ptr<LogCheck> unsaved_;  // over, but its row is not yet in the ranking's file
};

}  // namespace lumbo::check
