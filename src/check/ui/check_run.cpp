/*
 * Drives one LogCheck at a time for the check window. Start creates it when the window requests a
 * check. The panels then act on it through Run, which carries out a command, has Follow bring
 * panels and window up to date, and lets Finish save a check that is over. On CheckClosed the
 * check moves from check_ to unsaved_, where it waits for RankingSaved to confirm its row or for
 * Drop to abandon it. After a close check_ is null, so commands that arrive then do nothing.
 */
#include "check/ui/check_run.h"

#include <QPushButton>

#include "common/failure.h"
#include "common/ui/controls.h"

namespace lumbo::check {

CheckRun::CheckRun(Platform& platform, Contest& contest, FT8_02_Controlli& window)
    : platform_(platform),
      contest_(contest),
      window_(window),
      controls_(window.RunControls()),
      files_(window.Indexes()),
      locatorPanel_(new LocatorPanel(platform, window, std::bind_front(&CheckRun::Run, this))),
      uniquePanel_(new UniquePanel(platform, window, std::bind_front(&CheckRun::Run, this))),
      errorList_(platform, controls_.List_errori, locatorPanel_->ErrorListButton(), uniquePanel_->ErrorListButton()) {
  files_.OnReading = std::bind_front(&CheckRun::ShowWait, this);
  connect(&window, &FT8_02_Controlli::CheckDropped, this, &CheckRun::Drop);
  connect(&window, &FT8_02_Controlli::CheckClosed, this, [this] { unsaved_ = Close(); });
  connect(&window, &FT8_02_Controlli::RankingSaved, this, [this] {
    if (unsaved_) Attempt(platform_.Operator, AuthorTag("  29"), [&] { unsaved_->RowSaved(); });
    unsaved_.reset();
  });
  connect(&window, &FT8_02_Controlli::ResetAnswered, this,
          [this](int code) { locatorPanel_->Times().ShowMessage(QString::number(code)); });

  Handlers handlers(platform, this);
  handlers.On(&window, &FT8_02_Controlli::CheckRequested, AuthorTag("  29"),
              [this](Category category, const QString& row) { Start(category, row); });
  // Finish is left out here, since the window itself goes on to UpdateRanking after emitting
  // UpdateClicked.
  handlers.On(&window, &FT8_02_Controlli::UpdateClicked, " aggiorna   ", [this] {
    if (!check_) return;
    const Stage before = check_->CurrentStage();
    check_->AcceptAllUniqueQsos();
    Follow(before);
  });
  handlers.On(&window, &FT8_02_Controlli::ReportCheckRequested, " cek_rst   ", [this] { cek_rst(); });
  handlers.OnClick(controls_.cek_rst, " cek_rst   ", [this] { cek_rst(); });
  handlers.OnClick(controls_.unici, AuthorTag("  33"), [this] {
    Run([this](LogCheck& check) {
      check.unici();
      uniquePanel_->Show(check);
    });
  });
  handlers.OnClick(controls_.Unici_in_attesa_conf, " Unici_in_attesa_conf   ", [this] {
    platform_.Operator.Tell(" C'è un elenco che devi classificare come errore, \r oppure ignorare la segnalazione ");
  });
}

void CheckRun::Start(Category category, const QString& row) {
  Close();
  check_ = std::make_unique<LogCheck>(platform_, contest_, files_, window_.Archive(), category, row);
  errorList_.SetReport(contest_.ErrorReportFile(category, check_->Station().Call));
  controls_.cek_rst->setEnabled(false);
  locatorPanel_->Reset(*check_);
  locatorPanel_->show();
  Run([this](LogCheck& check) {
    check.Start();
    // This locks the ranking even when the check could not start. Follow then sees NotStarted or
    // Failed and frees it again through AbandonCheck.
    window_.BeginCheck();
    locatorPanel_->Times().ShowResult(check);
    locatorPanel_->ShowDoubts(check);
  });
}

void CheckRun::Run(const CheckCommand& command) {
  if (!check_) return;
  // Stage and record count are read before the command, which may change both. Follow and Finish
  // compare the stage to see whether a step was passed; a different count means the error list is
  // out of date, so it is hidden.
  const Stage before = check_->CurrentStage();
  const qint64 records = check_->Totals().Records();
  command(*check_);
  if (check_->Totals().Records() != records) errorList_.Hide();
  // Follow returns false after closing the check, and Finish would then dereference a null check_.
  if (Follow(before)) Finish(before);
}

std::unique_ptr<LogCheck> CheckRun::Close() {
  // The total must be read before the move below, which leaves check_ null.
  if (check_) locatorPanel_->ShowDeductedKm(check_->Totals().DeductedKm());
  locatorPanel_->hide();
  uniquePanel_->PutAway();
  return std::move(check_);
}

// The file keeps the old row, so the error report must go on agreeing with that.
void CheckRun::Drop() {
  // A running check is taken first; without one, it is the check whose row was stored but not yet
  // saved. With neither there is nothing to abandon.
  const std::unique_ptr<LogCheck> dropped = check_ ? Close() : std::move(unsaved_);
  if (dropped) dropped->Abandon();
}

bool CheckRun::Follow(Stage before) {
  const Stage stage = check_->CurrentStage();
  window_.ShowOptions();  // the forced error switches itself off
  if (stage == Stage::NotStarted || stage == Stage::Failed) {
    Close();
    window_.AbandonCheck();
    return false;
  }
  locatorPanel_->ShowTotals(check_->Totals());
  uniquePanel_->ShowTotals(check_->Totals());
  // The window's UpdateRanking decides by these flags: LocatorAndTime is refused with a message,
  // NotInLog is held back silently, and Unique, Finished and Skipped may be stored.
  window_.ShowRow({.Row = check_->Totals().Row(),
                   .Changed = check_->HasAnswers(),
                   .UniqueStageReached = stage != Stage::LocatorAndTime,
                   .NotInLogPending = stage == Stage::NotInLog,
                   .Skipped = stage == Stage::Skipped});
  SetReady(controls_.unici, check_->CanListUniqueCalls());
  if (stage == Stage::LocatorAndTime && check_->CanListUniqueCalls()) controls_.unici->setFocus();
  if (stage != before) ShowNewStage(stage);
  if (check_->CanAcceptAllUniqueQsos()) controls_.aggiorna_punt_class->setEnabled(true);
  return true;
}

void CheckRun::ShowNewStage(Stage stage) {
  const bool over = stage == Stage::Finished || stage == Stage::Skipped;
  errorList_.Hide();
  locatorPanel_->setVisible(stage == Stage::LocatorAndTime || stage == Stage::Skipped);
  uniquePanel_->Show(*check_);
  controls_.Unici_in_attesa_conf->setVisible(stage == Stage::Unique);
  SetReady(controls_.cek_rst, over);
  window_.EnableUpdate(over);
  if (stage == Stage::Unique) uniquePanel_->FocusCallError();
  // A skipped check goes on from here: the locator panel is back in view, and the operator must
  // press the update button, because Finish does not save a skipped check.
  if (stage != Stage::Skipped) return;
  locatorPanel_->Times().Reset(check_->Station().Call);
  locatorPanel_->ShowDoubts(*check_);
  controls_.aggiorna_punt_class->setFocus();
  platform_.Operator.Tell(" Hai saltato il controllo dei call unici/errati\r per proseguire clicca sul pulsante VERDE");
}

// The save closes the check: nothing may use it afterwards.
void CheckRun::Finish(Stage before) {
  // Saves on the command that reaches Finished. If that save fails, later commands find the stage
  // already Finished and do not try again by themselves.
  if (check_->CurrentStage() != Stage::Finished || before == Stage::Finished) return;
  // From NotInLog the way to the save is longer: check_N_ric emits ReportCheckRequested, which
  // leads back to cek_rst here, and that calls UpdateRanking.
  if (before == Stage::NotInLog) return window_.check_N_ric();
  window_.UpdateRanking();
}

void CheckRun::cek_rst() {
  if (!check_) return;
  locatorPanel_->Times().ShowReportStage(*check_);
  if (check_->CurrentStage() == Stage::Finished || check_->CurrentStage() == Stage::Skipped) window_.UpdateRanking();
}

void CheckRun::ShowWait(std::optional<Store> reading) {
  if (!reading) return SetVisible({controls_.Attendi_calcolo, controls_.ric_notinlog}, false);
  QWidget* const notice = reading == Store::TotalLibrary ? controls_.ric_notinlog : controls_.Attendi_calcolo;
  notice->show();
  // Painted at once, because the event loop may not get a turn to paint it while the read is going
  // on.
  notice->repaint();
}

}  // namespace lumbo::check
