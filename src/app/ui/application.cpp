/*
 * Carries one run from launch to the menu of steps. Start fills startUp_, opens the first gates of
 * the menu and proposes a month; the month window's answer leads to OpenMonth, which gates the
 * later steps and brings up the options, and leaving the summary leads to ConfirmOptions. Both
 * later methods read startUp_ to tell a first run from the others, so Start has to come first.
 */
#include "app/ui/application.h"

#include "app/month_choice.h"
#include "common/version.h"

namespace lumbo::app {
namespace {

QString MainCaption(const QString& tail) { return "    L U M B O  FT8 - by Qx9vno " + VersionLabel + tail; }

}  // namespace

// The order of the member declarations matters: steps_ takes controls out of main_ while it is
// being built, and both keep references to contest_, which therefore has to be built before them
// and outlive them.
Application::Application(Platform& platform, const QString& programDir)
    : platform_(platform),
      lock_(programDir),
      contest_{.Folders = FolderTree(programDir, platform.Config.DepositRoot)},
      roster_(platform.Disk, contest_.Folders),
      main_(platform, contest_),
      month_(platform),
      summary_(platform),
      about_(platform),
      steps_(platform, contest_, roster_, main_),
      handlers_(platform, &main_) {
  handlers_.On(&month_, &FT8_00_Mese::MonthChosen, kMonthOkTag,
               [this](const QString& monthName, const QString& year) { OpenMonth(monthName, year); });
  handlers_.On(&summary_, &Window::Left, " OK_config   ", [this] { ConfirmOptions(); });
  handlers_.On(&main_, &FT8_01_input::AboutRequested, " Info   ", [this] { about_.Present(); });
  handlers_.On(&main_, &FT8_01_input::MonthRequested, " ass_mese   ", [this] {
    if (AskContestMonth(platform_, contest_)) steps_.GateByMonth();
  });
}

void Application::Start() {
  // startUp_ must be filled before the gates, the title and the proposed month are derived from
  // it.
  handlers_.Run(kStartUpTag, [this] {
    try {
      startUp_ = RunStartUp(platform_, contest_, lock_);
    } catch (const std::exception&) {
      main_.Present();  // the operator needs a window by which to leave
      throw;
    }
    main_.ShowEnvironment(startUp_);
    main_.setWindowTitle(MainCaption(ContestName + "   " + startUp_.MonthToCheck));
    steps_.GateByFolders(startUp_);
    about_.ShowNews(startUp_.News);
    month_.Propose(startUp_.MonthToCheck);
    month_.Present();
  });
}

void Application::OpenMonth(const QString& monthName, const QString& year) {
  // A month that is not accepted ends the call here, with the month window still open for another
  // choice.
  if (!AssignMonth(platform_, contest_, monthName, year)) return;
  if (contest_.MonthAssigned) main_.setWindowTitle(MainCaption("   " + ContestName + contest_.ContestMonth));
  // A failure here must not hold the operator in the month window, which has no way out.
  if (startUp_.WorkDirExisted)
    Attempt(
        platform_.Operator, kMonthOkTag, [this] { steps_.GateByMonth(); }, " in : ");
  month_.hide();
  month_.setEnabled(false);
  main_.Present();
  ShowOptions();
}

void Application::ShowOptions() {
  summary_.Present();
  const auto lines = AtLine(2000, [&] { return platform_.Disk.ReadLinesIfPresent(contest_.Folders.OptionsFile()); });
  if (!lines) return;  // the defaults hold, and the summary's form shows them
  contest_.Switches = ParseOptions(*lines);
  summary_.ShowOptions(contest_.Switches);
}

void Application::ConfirmOptions() {
  if (main_.isVisible()) main_.Present();  // not over a step that was opened while the summary stood aside
  handlers_.Run(" OK_config   ", [this] {
    const QString path = contest_.Folders.OptionsFile();
    // Whatever already stands at that path, file or folder, is left alone. The lines written
    // otherwise come from a fresh Options, not from contest_.Switches.
    if (platform_.Disk.Exists(path) || platform_.Disk.FolderExists(path)) return;
    AtLine(100, [&] { platform_.Disk.WriteLines(path, OptionLines(Options())); });
  });
  if (startUp_.WorkDirExisted) return;
  platform_.Operator.Tell(
      " Questa era la prima volta che inizializzavi il programma\r"
      " Le directory sono state create ed è necesario riavviare il programma.\r"
      " Programma Terminato. Riavvia",
      Icon::Exclamation);
  throw ProgramEnd();
}

}  // namespace lumbo::app
