/*
 * Turns the main window's menu into signals and lets the workflow set the state of its items.
 * Choosing a step emits StepChosen with its Step value, and Enable, IsEnabled and Tick find the
 * same item again through items_. The window decides nothing about when a step is allowed; it
 * handles by itself just the foreign-log switch, the deletion hint and the exits.
 */
#include "app/ui/main_window.h"

#include <QMenu>

#include "app/clean_up.h"
#include "common/ui/controls.h"
#include "logs/ui/insertion_step.h"
#include "ui_main_window.h"

namespace lumbo::app {

FT8_01_input::FT8_01_input(Platform& platform, Contest& contest)
    : Window(platform), ui_(std::make_unique<Ui::FT8_01_input>()) {
  ui_->setupUi(this);
  ui_->cla_anno->menuAction()->setVisible(false);
  // Hidden in the bar, the menu would still take every second Alt+M from the menu of steps.
  menuBar()->removeAction(ui_->cla_anno->menuAction());

  // Every Step value needs an entry here. QMap::value gives a null pointer for a missing key, and
  // Enable, IsEnabled and Tick use the result unchecked.
  items_ = {{Step::Convert, ui_->Converti_adif},
            {Step::Recompute, ui_->restore_1KM},
            {Step::Rename, ui_->Rinomina_ita},
            {Step::Insert, ui_->Inserire_log},
            {Step::Check, ui_->controlla_locatori},
            {Step::Multipliers, ui_->CalcoloBonus},
            {Step::MonthlyExport, ui_->CLA_mese_excel},
            {Step::Deposit, ui_->Carica_classifica},
            {Step::Annual, ui_->cla_singoli_anno},
            {Step::Statistics, ui_->statistiche},
            {Step::Overall, ui_->overall},
            {Step::OverallExport, ui_->cla_excelle},
            {Step::OverallAnnual, ui_->cla_singoli_anno_5IT}};
  for (const Step step : items_.keys()) {
    // The step is captured by value, since the loop variable is gone by the time an item is
    // clicked.
    handlers_.OnClick(items_.value(step), " menu principale   ", [this, step] { emit StepChosen(step); });
  }
  // aboutToShow comes before the menu appears, so items changed by a listener are already right
  // when the operator sees them.
  connect(ui_->controllo, &QMenu::aboutToShow, this, &FT8_01_input::StepsOffered);
  connect(ui_->ass_mese, &QAction::triggered, this, &FT8_01_input::MonthRequested);
  connect(ui_->Info, &QAction::triggered, this, &FT8_01_input::AboutRequested);

  handlers_.OnClick(ui_->Elimina_log, " Elimina_log   ", [this] {
    platform_.Operator.Tell(
        "Per cancellare un log seleziona da menù la voce ' Menù di Controllo' ---> 'VERIFICA  E CONTROLLO LOG'.\r"
        "carica la categoria dove si trova il log da eliminare e clicca sul pulsante\r"
        "'SOLO CLASSIFICA' sulla barra del menù.\r"
        "In questa finestra da menù attiva la procedura 'Cancella log .");
  });
  // The handler works on the caller's Contest, not on a copy, so that object must outlive this
  // window. Each click flips the flag first and then sets the tick from it: off becomes on and
  // ticked, the next click clears both.
  handlers_.OnClick(ui_->LOGESTERI, " LOGESTERI   ", [this, &contest] {
    contest.ForeignLogsEnabled = !contest.ForeignLogsEnabled;
    SetTicked(ui_->LOGESTERI, contest.ForeignLogsEnabled);
  });
  handlers_.OnClick(ui_->esci, " (end)   ", [this, &contest] { AskAndExit(platform_, contest.Folders); });
  handlers_.OnClick(ui_->Exit, " (end)   ", [this, &contest] { ExitAtOnce(platform_.Disk, contest.Folders); });
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header has just
// a forward declaration.
FT8_01_input::~FT8_01_input() = default;

void FT8_01_input::ShowEnvironment(const StartUpReport& startUp) {
  ui_->OS_versione->setText(startUp.ProductName);
  ui_->Label_excel->setText(startUp.Excel.Name);
  ui_->LBL_VersioneXLS->setText(startUp.Excel.Version);
  SetBackColor(ui_->ExcelOpen, startUp.ExcelProcessFound ? kRed : kGreen);
}

// Lends out widgets that stay the property of this window, so the receiver must not use them after
// the window is gone.
logs::InsertionControls FT8_01_input::InsertionControls() {
  return {.Header = *ui_->header_panel,
          .Categories = *ui_->category_row,
          .Panel = *ui_->insertion_panel,
          .ReadItem = ui_->apri,
          .InsertItem = ui_->Marcatura,
          .CorrectItem = ui_->aggiorna_categoria,
          .FirstScreenItem = ui_->vis_puls,
          .LockedMenus = {ui_->controllo->menuAction(), ui_->Info, ui_->cla_anno->menuAction()},
          .UtilityMenu = ui_->Utility->menuAction()};
}

void FT8_01_input::Enable(Step step, bool enabled) { items_.value(step)->setEnabled(enabled); }

bool FT8_01_input::IsEnabled(Step step) const { return items_.value(step)->isEnabled(); }

void FT8_01_input::Tick(Step step, bool ticked) { SetTicked(items_.value(step), ticked); }

}  // namespace lumbo::app
