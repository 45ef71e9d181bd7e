#include "check/ui/check_window.h"

#include <QKeyEvent>

#include "check/ui/check_run.h"
#include "common/version.h"
#include "ui_check_window.h"

namespace lumbo::check {

FT8_02_Controlli::FT8_02_Controlli(Platform& platform, Contest& contest, logs::Roster& roster)
    : Window(platform),
      ui_(std::make_unique<Ui::FT8_02_Controlli>()),
      contest_(contest),
      optionMenus_(contest.Switches, platform.Operator),
      archive_(platform, contest.Folders),
      lookUps_(platform, archive_, roster, *this) {
  ui_->setupUi(this);
  ShowCaption(ContestName + Blanks(10));
  ui_->two_log_view->Attach(platform, contest.Folders);
  archiveList_ = std::make_unique<FT8_18_Archivio>(
      platform, archive_, *this,
      FT8_18_Archivio::OwnerControls{ui_->Vis_archivio, ui_->chiudi_archivio, ui_->espandi_archivio, ui_->Bar2});
  optionMenus_.Connect(*ui_, handlers_);
  ConnectWindow();
  ConnectRanking();
  run_ = std::make_unique<CheckRun>(platform, contest, roster, *this);
}

FT8_02_Controlli::~FT8_02_Controlli() = default;

void FT8_02_Controlli::ConnectWindow() {
  handlers_.OnClick(ui_->torna_menu, " torna_menu   ", [this] { torna_menu(); });
  handlers_.OnClick(ui_->exit, " exit   ", [this] { LeaveWindow(); });
  handlers_.OnClick(ui_->elimina_L, " elimina_L   ",
                    [this] { platform_.Operator.Tell(" Clicca sul pulsante a destra sul menu 'SOLO CLASSIFICA'"); });
  handlers_.OnClick(ui_->Visualizza_solo_classifica, " solo_classifica   ", [this] { ShowRankingOnly(); });
  handlers_.OnClick(ui_->archivio, " archivio   ", [this] { archiveList_->archivio(); });
  handlers_.OnClick(ui_->check_N_ric, " check_N_ric   ", [this] { check_N_ric(); });
  handlers_.OnClick(ui_->Cerca_nel_log, " cerca_primo_qso   ", [this] { TwoLogs().cerca_primo_qso(); });
  connect(&TwoLogs(), &TwoLogView::OpenChanged, this, [this](bool open) {
    ui_->ranking_panel->setVisible(!open);
    if (open) ui_->ranking_panel->ErrorList()->hide();
  });
}

void FT8_02_Controlli::LeggiclassificA() { ui_->Frame1->ShowUnfinished(UnfinishedBands(platform_.Disk, contest_)); }

TwoLogView& FT8_02_Controlli::TwoLogs() { return *ui_->two_log_view; }

CheckRunControls FT8_02_Controlli::RunControls() const {
  return {.TopArea = ui_->top_area,
          .unici = ui_->unici,
          .aggiorna_punt_class = ui_->aggiorna_punt_class,
          .cek_rst = ui_->cek_rst,
          .not_inlog = ui_->not_inlog,
          .Unici_in_attesa_conf = ui_->Unici_in_attesa_conf,
          .Attendi_calcolo = ui_->Attendi_calcolo,
          .ric_notinlog = ui_->ric_notinlog,
          .List_errori = ui_->ranking_panel->ErrorList()};
}

void FT8_02_Controlli::check_N_ric() {
  TwoLogs().Close();
  ui_->check_N_ric->hide();
  emit ReportCheckRequested();
}

void FT8_02_Controlli::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return Window::keyPressEvent(event);
  handlers_.Run(" torna_menu   ", [this] { torna_menu(); });
}

void FT8_02_Controlli::torna_menu() {
  if (stage_ == Stage::Unsaved)
    return platform_.Operator.Tell(" DEVI SALVARE E ORDINARE LA CLASSIFICA PRIMA DI USCIRE");
  if (stage_ == Stage::Checking) return platform_.Operator.Tell(" Devi finire il controllo in atto prima di uscire ");
  platform_.Disk.WriteLines(contest_.Folders.OptionsFile(), OptionLines(contest_.Switches));
  visited_ = true;
  LeaveWindow();
  emit ReturnedToMenu();
}

// Other steps change the ranking's file, so nothing of it may wait here for the next visit.
void FT8_02_Controlli::LeaveWindow() {
  PutRankingAway();
  Leave();
}

void FT8_02_Controlli::ShowRankingOnly() {
  if (!RequireRanking()) return;
  PutSideWindowsAway();
  hide();
  emit DeletionRequested(ranking_->Path());
}

void FT8_02_Controlli::ReturnFromDeletion(bool logDeleted) {
  archiveList_->PutAway("visualizza Archivio");
  if (logDeleted) PutRankingAway();
  Present();
  if (logDeleted) platform_.Operator.Tell(" è necessario rileggere la classifica aggiornata dopo una cancellazione");
}

void FT8_02_Controlli::PutSideWindowsAway() {
  if (archiveList_->isVisible()) archiveList_->PutAway();
  lookUps_.HideNotices();
}

bool FT8_02_Controlli::RequireRanking(const QString& complaint) {
  if (ranking_ && !ranking_->Lines().isEmpty()) return true;
  platform_.Operator.Tell(complaint);
  return false;
}

void FT8_02_Controlli::ShowCaption(const QString& tail) {
  setWindowTitle("L U M B O  FT8 - by Qx9vno  " + VersionLabel + tail);
}

}  // namespace lumbo::check
