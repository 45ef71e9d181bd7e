#pragma once

#include <memory>

#include "app/start_up.h"
#include "app/step_guards.h"
#include "app/ui/main_window.h"
#include "logs/roster.h"
#include "logs/ui/insertion_step.h"

namespace lumbo::check {
class FT8_02_Controlli;
class FT8_09_Cancella_log;
}  // namespace lumbo::check
namespace lumbo::prep {
class FT8_05_converti_adif;
class FT8_14_restore_1km;
class FT8_05_rinomin_ITA;
}  // namespace lumbo::prep

namespace lumbo::exports {
class FT8_15_Excel_mese;
}

namespace lumbo::ranking {
class FT8_04_Overall;
class FT8_08_Moltiplier;
class FT8_16_Excel_annuale;
}  // namespace lumbo::ranking

namespace lumbo::app {

// The workflow of a month: guards each step, opens its window, and moves the menu on by what the window reports. The
// step windows know neither each other nor the menu. Each is made when first needed and then only hidden.
class Steps {
 public:
  Steps(Platform& platform, Contest& contest, logs::Roster& roster, FT8_01_input& main);
  ~Steps();

  // Steps 0 to 3, at start-up.
  void GateByFolders(const StartUpReport& startUp);
  // Steps 4, 6 and 8, once the month is chosen.
  void GateByMonth();

  // Step 2's window without its guard and, if this is its first opening, without its run button. No item leads here.
  void ViewRenaming();

 private:
  void Begin(Step step);

  void OpenConversion();
  void OpenRecomputation();
  void OpenRenaming();
  void ShowRenaming(bool withRunButton);
  void MarkDone(Step step, bool done = true);
  void OfferWaitingLogs();

  void OpenInsertion();

  void OpenCheck();
  void MakeCheckWindow();
  void WarnOfInsertedLog(const QString& warning);
  void OpenDeletion(const QString& rankingPath);

  void OpenMultipliers();

  void OpenMonthlyExport();

  void CopyToDeposit();
  void OpenAnnual();

  void OpenStatistics();

  void OpenOverall();
  void ExportOverall();

  std::optional<PerCategory<RankingState>> SurveyRankings();
  bool MonthIsReadyForTheYear();

  // Makes a step's window, and brings the main window back whenever it is left.
  template <class StepWindow, class... Arguments>
  std::unique_ptr<StepWindow> Make(Arguments&&... arguments) {
    auto window = std::make_unique<StepWindow>(platform_, contest_, std::forward<Arguments>(arguments)...);
    QObject::connect(window.get(), &Window::Left, &main_, &Window::Present);
    return window;
  }
  void SwitchTo(Window& window);

  Platform& platform_;
  Contest& contest_;
  logs::Roster& roster_;
  FT8_01_input& main_;
  Handlers handlers_;

  // Steps 0 to 2. The windows of steps 0 and 2 read their folders when they are made, so one whose exit has taken its
  // run is made again at the next visit; one left by its menu keeps its run for its exit.
  std::unique_ptr<prep::FT8_05_converti_adif> conversion_;
  std::unique_ptr<prep::FT8_14_restore_1km> recomputation_;
  std::unique_ptr<prep::FT8_05_rinomin_ITA> renaming_;
  bool conversionExited_ = false;
  bool renamingExited_ = false;

  // Steps 3 and 4: an insertion makes a ranking stale that the check window has already loaded.
  logs::InsertionStep insertion_;
  bool logInserted_ = false;
  std::unique_ptr<check::FT8_02_Controlli> check_;
  std::unique_ptr<check::FT8_09_Cancella_log> deletion_;

  // Step 5, whose window is made anew at every opening.
  std::unique_ptr<ranking::FT8_08_Moltiplier> multipliers_;

  // Step 6.
  std::unique_ptr<exports::FT8_15_Excel_mese> monthlyExport_;

  // Step 8, whose window is made anew at every opening.
  std::unique_ptr<ranking::FT8_16_Excel_annuale> annual_;

  // Statistics: made anew at each opening, so that they start empty.
  std::unique_ptr<Window> statistics_;

  // The microwave ranking, whose window is made anew at every opening.
  std::unique_ptr<ranking::FT8_04_Overall> overall_;
  bool overall5ITBuilt_ = false;
};

}  // namespace lumbo::app
