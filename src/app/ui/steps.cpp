/*
 * Runs the monthly workflow behind the main menu. A chosen item arrives in Begin, whose Open
 * methods check their guards, make or reuse a window and swap it for the main one; signals from
 * that window then tick and enable further items. The gates are first set from the folders at
 * start-up and again from the rankings once a month is chosen. Insertion and checking share
 * logInserted_, which records that a loaded ranking may be out of date.
 */
#include "app/ui/steps.h"

#include "check/ui/check_window.h"
#include "check/ui/deletion_window.h"
#include "common/text.h"
#include "export/annual/annual_export.h"
#include "export/ui/monthly_export_window.h"
#include "prep/ui/hand_over_window.h"
#include "prep/ui/recompute_window.h"
#include "ranking/annual/deposit.h"
#include "ranking/ui/annual_window.h"
#include "ranking/ui/multiplier_window.h"
#include "ranking/ui/overall_window.h"
#include "stats/ui/statistics_window.h"

namespace lumbo::app {

// main must have its form set up already, because insertion_ takes its controls during
// construction.
Steps::Steps(Platform& platform, Contest& contest, logs::Roster& roster, FT8_01_input& main)
    : platform_(platform),
      contest_(contest),
      roster_(roster),
      main_(main),
      handlers_(platform, &main),
      insertion_(platform, contest, main.InsertionControls()) {
  handlers_.On(&main, &FT8_01_input::StepChosen, " menu principale   ", [this](Step step) { Begin(step); });
  handlers_.On(&main, &FT8_01_input::StepsOffered, " menu principale   ", [this] { OfferWaitingLogs(); });
  // These stay closed until GateByMonth finds something to work on. An inserted log opens the
  // first two as well, but not the annual step.
  for (const Step step : {Step::Check, Step::MonthlyExport, Step::Annual}) main_.Enable(step, false);

  handlers_.On(&insertion_, &logs::InsertionStep::LogInserted, " menu principale   ", [this] {
    logInserted_ = true;
    for (const Step step : {Step::Check, Step::MonthlyExport}) main_.Enable(step);
  });
  handlers_.On(&insertion_, &logs::InsertionStep::InboxEmptied, " menu principale   ",
               [this] { MarkDone(Step::Insert); });
}

// The step windows are incomplete types in the header, so their unique_ptr members can be
// destroyed only here, where the classes are included.
Steps::~Steps() = default;

void Steps::GateByFolders(const StartUpReport& startUp) {
  const FolderStates& waiting = startUp.Waiting;
  main_.Enable(Step::Convert, waiting.Adif);
  main_.Enable(Step::Recompute, waiting.ToRecompute);
  main_.Enable(Step::Rename, waiting.Recomputed);
  // On a first run the gates of steps 0 to 2 are set, but the state of step 3 and the insertion
  // controls are left as they were.
  if (!startUp.WorkDirExisted) return;
  // Renaming counts as done when no logs wait in any of the four folders. One waiting ADIF file is
  // enough to keep the tick off.
  main_.Tick(Step::Rename, !waiting.Adif && !waiting.ToRecompute && !waiting.Recomputed && !waiting.Inbox);
  main_.Enable(Step::Insert, waiting.Inbox);
  main_.Tick(Step::Insert, !waiting.Inbox);
  if (!insertion_.Arm()) insertion_.Hide();
}

// An unreadable survey is treated cautiously: every category is marked unfinished, and the check
// and export stay open. With a readable one, a single category that is not Missing opens both, and
// only those in state Unfinished are marked so.
void Steps::GateByMonth() {
  const auto rankings = SurveyRankings();
  bool anyRanking = !rankings;  // one that cannot be read is there all the same
  for (const Category category : kCategories) {
    contest_.RankingUnfinished[category] = !rankings || (*rankings)[category] == RankingState::Unfinished;
    if (rankings && (*rankings)[category] != RankingState::Missing) anyRanking = true;
  }
  main_.Enable(Step::Check, anyRanking);
  main_.Enable(Step::MonthlyExport, anyRanking);
  // The asterisks are wildcards around the fixed words, so any deposited ranking of this month
  // opens the annual step, whatever its category.
  const QString deposited = "*Classifica Mensile*" + CleanName(Upper(contest_.ContestMonth)) + " x annuale.txt";
  main_.Enable(Step::Annual, platform_.Disk.HoldsFiles(contest_.DepositDir(), deposited));
}

void Steps::Begin(Step step) {
  switch (step) {
    case Step::Convert:
      return OpenConversion();
    case Step::Recompute:
      return OpenRecomputation();
    case Step::Rename:
      return OpenRenaming();
    case Step::Insert:
      return OpenInsertion();
    case Step::Check:
      return OpenCheck();
    case Step::Multipliers:
      return OpenMultipliers();
    case Step::MonthlyExport:
      return OpenMonthlyExport();
    case Step::Deposit:
      return CopyToDeposit();
    case Step::Annual:
      return OpenAnnual();
    case Step::Statistics:
      return OpenStatistics();
    case Step::Overall:
      return OpenOverall();
    case Step::OverallExport:
      return ExportOverall();
    case Step::OverallAnnual:
      return;
  }
}

void Steps::OpenConversion() {
  if (!NoRecomputedLogsWait(platform_.Operator, platform_.Disk, contest_)) return;
  // The exit flag is consumed here, so one exit causes one rebuild. Replacing the window at the
  // next visit, not in the handler, also keeps it from being destroyed while its own signal is
  // still being delivered.
  if (!conversion_ || std::exchange(conversionExited_, false)) {
    conversion_ = Make<prep::FT8_05_converti_adif>();
    handlers_.On(conversion_.get(), &prep::HandOverWindow::Exited, " menu principale   ", [this](bool runDone) {
      conversionExited_ = true;
      if (runDone) {
        MarkDone(Step::Convert);
        main_.Enable(Step::Recompute);
      }
      // Insertion is armed again even when the window was left without a finished run.
      insertion_.Arm();
    });
  }
  SwitchTo(*conversion_);
}

void Steps::OpenRecomputation() {
  if (!NoRecomputedLogsWait(platform_.Operator, platform_.Disk, contest_)) return;
  if (!recomputation_) {
    recomputation_ = Make<prep::FT8_14_restore_1km>();
    handlers_.On(recomputation_.get(), &Window::Left, " menu principale   ", [this] {
      // The folder decides, not the visit: if logs remain to be recomputed, MarkDone receives
      // false, which clears the tick and keeps the step open.
      MarkDone(Step::Recompute, !platform_.Disk.HoldsFiles(contest_.Folders.ToRecomputeDir(), kEdiLogs));
      if (platform_.Disk.HoldsFiles(contest_.Folders.RecomputedDir(), kEdiLogs)) main_.Enable(Step::Rename);
    });
  }
  // This window is kept for the whole run, so it has to be reopened explicitly at each visit, the
  // first included.
  recomputation_->Reopen();
  SwitchTo(*recomputation_);
}

void Steps::OpenRenaming() {
  if (NoLogsWaitInTheInbox(platform_.Operator, platform_.Disk, contest_)) ShowRenaming(true);
}

void Steps::ViewRenaming() { ShowRenaming(false); }

// withRunButton reaches the window only when one is made. A window that is still kept appears with
// the button state it was built with.
void Steps::ShowRenaming(bool withRunButton) {
  if (!renaming_ || std::exchange(renamingExited_, false)) {
    renaming_ = Make<prep::FT8_05_rinomin_ITA>(withRunButton);
    handlers_.On(renaming_.get(), &prep::HandOverWindow::Exited, " menu principale   ", [this](bool runDone) {
      renamingExited_ = true;
      if (runDone) {
        // A finished renaming also closes the recomputation before it, and opens insertion, which
        // now has work again.
        MarkDone(Step::Recompute);
        MarkDone(Step::Rename);
        MarkDone(Step::Insert, false);
      }
      insertion_.Arm();
    });
  }
  SwitchTo(*renaming_);
}

// Keeps tick and gate opposed: done gives ticked and disabled, not done gives unticked and
// enabled. Steps that may be repeated after they are ticked call Tick and Enable separately.
void Steps::MarkDone(Step step, bool done) {
  main_.Tick(step, done);
  main_.Enable(step, !done);
}

// A log that came since its step was done, put back by the manager or by a deletion, is offered by that step. The
// ADIF files stay after step 0, so that step is offered only at the start.
void Steps::OfferWaitingLogs() {
  const FolderStates waiting = SurveyFolders(platform_.Disk, contest_.Folders);
  for (const auto& [step, holdsLogs] :
       {std::pair{Step::Recompute, waiting.ToRecompute}, std::pair{Step::Rename, waiting.Recomputed},
        std::pair{Step::Insert, waiting.Inbox}}) {
    // An item that is already enabled is skipped and keeps its tick. An empty folder changes
    // nothing, so this pass can open a step but not close one.
    if (holdsLogs && !main_.IsEnabled(step)) MarkDone(step, false);
  }
}

void Steps::OpenInsertion() { insertion_.Open(); }

void Steps::OpenCheck() {
  roster_.Entrants();
  roster_.LibraryTotal();
  // The window is kept between visits and with it the ranking it has loaded, which is why an
  // insertion in between calls for a warning.
  if (!check_) MakeCheckWindow();
  check_->ShowOptions();
  check_->LeggiclassificA();
  SwitchTo(*check_);
  WarnOfInsertedLog(" è stato inserito un log, è necessario ricaricare la classifica");
  // A log inserted before the window's first visit is in whatever that visit loads.
  logInserted_ = false;
}

// Needs check_ to exist once a log was inserted. Both callers ensure it: OpenCheck makes the
// window first, and OpenDeletion is reached from that window's signal. Clearing the flag makes one
// insertion warn once.
void Steps::WarnOfInsertedLog(const QString& warning) {
  if (!logInserted_ || !check_->WasVisited()) return;
  platform_.Operator.Tell(warning);
  logInserted_ = false;
  check_->RequireReload();
}

void Steps::MakeCheckWindow() {
  using check::FT8_02_Controlli;
  check_ = Make<FT8_02_Controlli>(roster_);
  // Starting the check ticks the step but leaves it enabled, unlike MarkDone, so the operator can
  // come back to it.
  QObject::connect(check_.get(), &FT8_02_Controlli::FirstUncheckedStarted, &main_, [this] {
    main_.Tick(Step::Check);
    main_.Enable(Step::Multipliers);
  });
  QObject::connect(check_.get(), &FT8_02_Controlli::RankingSaved, &main_, [this] {
    main_.Enable(Step::Multipliers);
    // A saved ranking outdates what was derived from the earlier one, so the later ticks are
    // cleared. The items keep their gates and can be run again.
    for (const Step step : {Step::Multipliers, Step::MonthlyExport, Step::Deposit, Step::Annual}) {
      main_.Tick(step, false);
    }
  });
  handlers_.On(check_.get(), &FT8_02_Controlli::ReturnedToMenu, " torna_menu   ",
               [this] { insertion_.ArmForSingleLogs(true); });
  handlers_.On(check_.get(), &FT8_02_Controlli::DeletionRequested, " solo_classifica   ",
               [this](const QString& rankingPath) { OpenDeletion(rankingPath); });
}

void Steps::OpenDeletion(const QString& rankingPath) {
  if (!deletion_) {
    // Built without Make, so leaving it does not bring back the main window; its exit hands
    // control to the check window.
    deletion_ = std::make_unique<check::FT8_09_Cancella_log>(platform_, contest_);
    handlers_.On(deletion_.get(), &check::FT8_09_Cancella_log::Exited, " esci_da_cla   ", [this](bool logDeleted) {
      check_->ReturnFromDeletion(logDeleted);
      // Insertion is offered again only if arming it for single logs succeeds.
      if (insertion_.ArmForSingleLogs(false)) MarkDone(Step::Insert, false);
    });
  }
  WarnOfInsertedLog(" è stato inserito un log, è oppurtuno ricaricare la classifica");
  deletion_->ShowRankingOnly(rankingPath);
}

void Steps::OpenMultipliers() {
  if (!MonthIsKnown(platform_.Operator, contest_, "dei Moltiplier")) return;
  // The assignment destroys the window of the previous opening, so nothing entered there carries
  // over.
  multipliers_ = Make<ranking::FT8_08_Moltiplier>();
  QObject::connect(multipliers_.get(), &ranking::FT8_08_Moltiplier::RankingSaved, &main_,
                   [this] { main_.Enable(Step::MonthlyExport); });
  SwitchTo(*multipliers_);
  // The tick comes with the opening; it is the later RankingSaved signal that opens the monthly
  // export.
  main_.Tick(Step::Multipliers);
}

void Steps::OpenMonthlyExport() {
  const auto rankings = SurveyRankings();
  if (!rankings || !MayExportMonth(platform_, contest_, *rankings)) return;
  // Old .mes files are removed only after the guards have passed, so a refused export leaves them
  // in place.
  platform_.Disk.RemoveMatching(contest_.Folders.WorkDir(), "*.mes");
  // Destroys any statistics window still held from an earlier visit.
  statistics_.reset();
  if (!monthlyExport_) {
    monthlyExport_ = Make<exports::FT8_15_Excel_mese>();
    QObject::connect(monthlyExport_.get(), &exports::FT8_15_Excel_mese::Exported, &main_,
                     [this] { main_.Enable(Step::Deposit); });
  }
  monthlyExport_->Prepare();
  SwitchTo(*monthlyExport_);
  main_.Tick(Step::MonthlyExport);
}

void Steps::CopyToDeposit() {
  // Whatever an earlier run deposited, the month as it stands now is not in the deposit.
  main_.Tick(Step::Deposit, false);
  // The order counts: the copy runs last and only if both checks pass. When any of the three
  // returns false, the tick stays cleared and the annual step is not opened from here.
  if (!MonthIsReadyForTheYear() || !MonthIsAsPublished(platform_, contest_) ||
      !ranking::DepositMonthlyRankings(platform_, contest_)) {
    return;
  }
  main_.Enable(Step::Annual);
  main_.Tick(Step::Deposit);
}

void Steps::OpenAnnual() {
  if (!MonthIsReadyForTheYear()) return;
  // The rankings on disk must be scored too, whatever the last export found.
  if (!PowerRankingsAreScored(platform_, contest_)) return;
  // The one guard here that also closes the step. A later successful deposit can open it again.
  if (!NoLogsAreWaiting(platform_, contest_)) return main_.Enable(Step::Annual, false);
  if (!MonthIsKnown(platform_.Operator, contest_, "della classifica")) return;
  if (!ranking::DepositIsCurrent(platform_, contest_)) return;
  annual_ = Make<ranking::FT8_16_Excel_annuale>();
  handlers_.On(
      annual_.get(), &ranking::FT8_16_Excel_annuale::ExportRequested, " 101 excel   ",
      [this](const ranking::AnnualExportRequest& request) { exports::ExportAnnual(platform_, contest_, request); });
  SwitchTo(*annual_);
  main_.Tick(Step::Annual);
}

void Steps::OpenStatistics() {
  statistics_ = Make<stats::FT8_09_statistica>();
  statistics_->Present();
  main_.hide();
}

void Steps::OpenOverall() {
  if (!MonthIsKnown(platform_.Operator, contest_, "dela classifica")) return;
  overall_ = Make<ranking::FT8_04_Overall>();
  // The flag keeps the result of the latest Built signal, for ExportOverall to read after the
  // ranking window is left.
  QObject::connect(overall_.get(), &ranking::FT8_04_Overall::Built, &main_,
                   [this](bool anyBandRanking) { overall5ITBuilt_ = anyBandRanking; });
  QObject::connect(overall_.get(), &ranking::FT8_04_Overall::Saved, &main_, [this] {
    main_.Tick(Step::Overall);
    main_.Enable(Step::OverallExport);
  });
  SwitchTo(*overall_);
}

void Steps::ExportOverall() {
  if (!overall5ITBuilt_) {
    return platform_.Operator.Tell(
        " impossibile eseguire la classifica in excel \r"
        " non ci sono classifiche 5IT, oppure\r"
        " non hai eseguito la classifica testo");
  }
  OpenMonthlyExport();
  main_.Tick(Step::OverallExport);
  main_.Enable(Step::OverallAnnual);
}

// More than a query: finding an Eu3 ranking also opens the multiplier step. It does not close that
// step when the ranking is missing. An empty result means the rankings could not be read, and
// callers must test for it before dereferencing.
std::optional<PerCategory<RankingState>> Steps::SurveyRankings() {
  const auto rankings = controlla_cla(platform_, contest_);
  if (rankings && (*rankings)[Category::Eu3] != RankingState::Missing) main_.Enable(Step::Multipliers);
  return rankings;
}

// Shared by the deposit and the annual ranking. Rankings that cannot be read count as not ready.
bool Steps::MonthIsReadyForTheYear() {
  if (!LastExportWasComplete(platform_, contest_)) return false;
  const auto rankings = SurveyRankings();
  return rankings && RankingsAreScored(platform_.Operator, *rankings);
}

// The way back is not here: Make connects the window's Left signal to the main window's Present,
// so a window passed in must come from Make.
void Steps::SwitchTo(Window& window) {
  main_.hide();
  window.Present();
}

}  // namespace lumbo::app
