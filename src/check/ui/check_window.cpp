/*
 * Holds the ranking of one band and takes it through a cycle: load, choose a row, have it checked,
 * store the result, save the file. StartCheck hands a row out with CheckRequested; CheckRun
 * answers through BeginCheck, ShowRow and UpdateRanking, and StoreAndSave and ordina put the row
 * back. SetStage locks or frees the controls to match: Idle for choosing, Checking while a row is
 * out, Unsaved from storing until a save succeeds. Signals tell CheckRun when its check is
 * dropped, closed or saved, and their order matters.
 */
#include "check/ui/check_window.h"

#include <QDir>
#include <QKeyEvent>
#include <QScreen>

#include "check/ranking/ranking_actions.h"
#include "check/ui/check_panel.h"
#include "check/ui/check_run.h"
#include "common/failure.h"
#include "common/ranking_row.h"
#include "common/ui/controls.h"
#include "common/version.h"
#include "ui_check_window.h"

namespace lumbo::check {
namespace {

const QString kLoadTag = QStringLiteral("  567 new carico.   ");
const QString kStartTag = AuthorTag("  29");

QString NotRankedText(const QString& call) { return " il call  <" + call + "> non è in classifica "; }

// The ranking list takes whatever height the screen has to spare.
int HeightOn(const QScreen& screen) {
  constexpr int kTitleBarAndMargins = 64;
  // An available height of 800 gives 736; 1040 would give 976 and is cut to 900, and anything
  // below 724 still gets 660.
  return std::clamp(screen.availableGeometry().height() - kTitleBarAndMargins, 660, 900);
}

}  // namespace

FT8_02_Controlli::FT8_02_Controlli(Platform& platform, Contest& contest, logs::Roster& roster)
    : Window(platform),
      ui_(std::make_unique<Ui::FT8_02_Controlli>()),
      contest_(contest),
      optionMenus_(contest.Switches, platform.Operator),
      indexes_(platform.Disk, contest.Folders, roster),
      archive_(platform, contest.Folders),
      lookUps_(platform, archive_, roster, *this) {
  ui_->setupUi(this);
  resize(width(), HeightOn(*screen()));
  ShowPath({});
  ui_->two_log_view->Attach(platform, contest.Folders, indexes_);
  archiveList_ = std::make_unique<FT8_18_Archivio>(
      platform, archive_, *this,
      FT8_18_Archivio::OwnerControls{ui_->Vis_archivio, ui_->chiudi_archivio, ui_->espandi_archivio, ui_->Bar2});
  optionMenus_.Connect(*ui_, handlers_);
  ConnectWindow();
  ConnectRanking();
  // Comes after setupUi because CheckRun's constructor reads the controls of this window. As run_
  // is declared after indexes_, it is also destroyed first, while the files it refers to still
  // exist.
  run_ = std::make_unique<CheckRun>(platform, contest, *this);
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
    // The ranking panel and the two logs take turns: opening one hides the other.
    ui_->ranking_panel->setVisible(!open);
    if (!open) return;
    ui_->ranking_panel->ErrorList()->hide();
    lookUps_.HideNotices();  // they would lie over the examined log
  });
}

void FT8_02_Controlli::ConnectRanking() {
  handlers_.OnClick(ui_->elenco, kLoadTag, [this] { OfferBands(); });
  handlers_.OnClick(ui_->load_cla_banda, kLoadTag, [this] {
    ui_->prossimo->hide();
    ui_->Frame1->HideFileButton();
    OfferBands();
  });
  handlers_.On(ui_->Frame1, &BandChoice::BandChosen, kLoadTag, [this](Category category) { LoadBand(category); });
  handlers_.On(ui_->Frame1, &BandChoice::FileRequested, kLoadTag, [this] { LoadPickedFile(); });
  connect(ui_->Frame1, &BandChoice::Dismissed, this, [this] {
    ui_->Frame1->hide();
    ui_->elenco->show();
  });

  connect(ui_->sigla_call, &QLineEdit::textEdited, this, [box = ui_->sigla_call](const QString& text) {
    // setText moves the cursor to the end, so its place is kept and put back; otherwise typing in
    // the middle of a call would jump. setText does not emit textEdited, so this handler does not
    // call itself.
    const int cursor = box->cursorPosition();
    box->setText(Upper(text));
    box->setCursorPosition(cursor);
  });
  handlers_.On(ui_->sigla_call, &QLineEdit::returnPressed, " sigla_call   ", [this] { FindCall(); });
  handlers_.OnClick(ui_->vai_a_un_call, " vai_a_un_call   ", [this] {
    if (!ui_->sigla_call->text().isEmpty() && RequireRanking(" Devi caricare una classifica ")) FindCall();
  });

  RankingPanel* const panel = ui_->ranking_panel;
  handlers_.On(panel, &RankingPanel::LineActivated, kStartTag, [this](int line) { StartCheck(line); });
  handlers_.On(panel, &RankingPanel::FirstUncheckedRequested, kStartTag, [this] { StartFirstUnchecked(false); });
  handlers_.OnClick(ui_->prossimo, kStartTag, [this] {
    ui_->prossimo->hide();
    ui_->sigla_call->clear();
    StartFirstUnchecked(true);
  });

  handlers_.OnClick(ui_->aggiorna_punt_class, kUpdateTag, [this] {
    emit UpdateClicked();
    // The signal comes first so that CheckRun can accept the open unique QSOs and pass the new row
    // to ShowRow before it is stored. The stage is tested afterwards because that step can also
    // end the check, or find none running.
    if (stage_ == Stage::Checking) UpdateRanking();
  });
  handlers_.OnClick(ui_->ordina, kSaveTag, [this] { ordina(); });
  handlers_.OnClick(ui_->Azzera_punteggio, kUpdateTag, [this] { Azzera_punteggio(); });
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

// Refuses to leave while a check runs or a stored row is unsaved. The exit button calls
// LeaveWindow directly, so it passes neither these tests nor the writing of the options, and emits
// no ReturnedToMenu.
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
  // The ranking stays loaded while the window is hidden; ReturnFromDeletion puts it away if a log
  // was deleted.
  emit DeletionRequested(ranking_->Path());
}

void FT8_02_Controlli::ReturnFromDeletion(bool logDeleted) {
  archiveList_->PutAway("visualizza Archivio");
  // The rows held here no longer match the file after a deletion, and saving them would bring the
  // deleted log back.
  if (logDeleted) PutRankingAway();
  Present();
  if (logDeleted) platform_.Operator.Tell(" è necessario rileggere la classifica aggiornata dopo una cancellazione");
}

void FT8_02_Controlli::PutSideWindowsAway() {
  if (archiveList_->isVisible()) archiveList_->PutAway();
  lookUps_.HideNotices();
}

bool FT8_02_Controlli::RequireRanking(const QString& complaint) {
  // A ranking without lines counts as none.
  if (ranking_ && !ranking_->Lines().isEmpty()) return true;
  platform_.Operator.Tell(complaint);
  return false;
}

void FT8_02_Controlli::ShowPath(const QString& rankingPath) {
  const QString path = QDir::toNativeSeparators(rankingPath);
  const QString tail = path.isEmpty() ? ContestName + Blanks(10) : Blanks(61) + path;
  // An empty path changes the title only; this control keeps the last path shown.
  if (!path.isEmpty()) ui_->bandaesame->setText(path);
  setWindowTitle("L U M B O  FT8 - by Qx9vno  " + VersionLabel + tail);
}

void FT8_02_Controlli::OfferBands() {
  LeggiclassificA();
  ui_->Frame1->Offer();
}

void FT8_02_Controlli::LoadBand(Category category) {
  PutRankingAway();
  ui_->ranking_panel->ShowBand(category);
  ShowPath(contest_.RankingFile(category));
  std::optional<BandRanking> ranking = load_band_ranking(platform_, contest_, category);
  if (!ranking) return;
  // Read before the move, which gives the ranking away, and selected after ShowRanking has filled
  // the panel.
  const int offered = ranking->LineToOffer();
  ShowRanking(std::move(*ranking));
  ui_->ranking_panel->Select(offered);
}

void FT8_02_Controlli::LoadPickedFile() {
  PutRankingAway();
  if (std::optional<BandRanking> ranking = PickRankingFile(platform_, contest_)) ShowRanking(std::move(*ranking));
}

void FT8_02_Controlli::ShowRanking(BandRanking ranking) {
  ShowPath(ranking.Path());
  ui_->ranking_panel->ShowRanking(ranking);
  ui_->Frame1->hide();
  SetVisible({ui_->elenco, ui_->unici, ui_->aggiorna_punt_class, ui_->ordina, ui_->sigla_call, ui_->vai_a_un_call,
              ui_->LBL_doppioclick},
             true);
  lookUps_.SetCategory(ranking.Band());
  // The parameter is moved from here, so its path, rows and band are used above, and Prepare below
  // asks ranking_ instead.
  ranking_ = std::move(ranking);
  reloadRequired_ = false;
  indexes_.Prepare(ranking_->Band(), [this] { archive_.Prepare(); });
}

void FT8_02_Controlli::PutRankingAway() {
  // CheckDropped must come before CheckClosed. With no check running, CheckClosed sets CheckRun's
  // unsaved_ to null, and a check whose row was stored but not saved would then miss its Abandon.
  emit CheckDropped();
  emit CheckClosed();
  AbandonCheck();
  ranking_.reset();
  ui_->ranking_panel->Clear();
  ui_->ranking_panel->ShowBand(std::nullopt);
  ShowPath({});
  SetVisible({ui_->prossimo, ui_->LBL_doppioclick}, false);
  PutSideWindowsAway();
}

void FT8_02_Controlli::FindCall() {
  // The operator has named the call, so a double click on its line starts the check without a
  // question.
  askBeforeCheck_ = false;
  const QString text = ui_->sigla_call->text();
  const std::optional<int> line = ranking_ ? ranking_->FindCall(text) : std::nullopt;
  if (!line) {
    platform_.Operator.Tell(NotRankedText(text));
    return ui_->sigla_call->setFocus();
  }
  ui_->ranking_panel->Select(*line);
  ui_->vai_a_un_call->setFocus();
  ui_->LBL_doppioclick->setText(" DOPPIO CLICK PER INIZIARE IL CONTROLLO");
  SetBackColor(ui_->LBL_doppioclick, kYellow);
  // Hidden while a check runs or a save is due, since the panel is locked then and a double click
  // is no way to start.
  ui_->LBL_doppioclick->setVisible(stage_ == Stage::Idle);
}

void FT8_02_Controlli::StartFirstUnchecked(bool withoutAsking) {
  if (!RequireRanking()) return;
  // Stays set until a question is answered with yes or FindCall clears it. A start without asking
  // leaves it set, so a line activated later still brings the question.
  askBeforeCheck_ = true;
  const std::optional<int> line = ranking_->FirstUnchecked();
  if (!line) {
    platform_.Operator.Tell(
        " Il controllo di questa categoria è completato. \r"
        " \r"
        " Se vuoi comunque effettuare il controllo di un call,\r"
        " fai doppio click sul call desiderato");
    return ui_->LBL_doppioclick->show();
  }
  ui_->ranking_panel->Select(*line);
  emit FirstUncheckedStarted();
  StartCheck(*line, withoutAsking);
}

void FT8_02_Controlli::StartCheck(int line, bool withoutAsking) {
  SetVisible({ui_->Frame1, ui_->prossimo}, false);
  ui_->sigla_call->clear();
  if (reloadRequired_) return platform_.Operator.Tell(" E' obbligatorio ricaricare la classifica ");
  if (askBeforeCheck_ && !withoutAsking) {
    if (!platform_.Operator.Confirm(" Inizio il controllo ?", " Controllo call", Buttons::YesNoCancel)) return;
    askBeforeCheck_ = false;
  }
  // Does nothing if the archive is loaded already, so the wait comes with the first check.
  archiveList_->archivio();
  SetBackColor(ui_->elenco, kButtonFace);
  ui_->LBL_doppioclick->hide();
  AbandonCheck();
  if (!ranking_ || line == 0 || ranking_row::IsHeader(ranking_->Lines().at(line))) return;

  const QString row = ranking_->Lines().at(line);
  ui_->ranking_panel->ShowExaminedRow(row);
  TwoLogs().Examine(ranking_->Band(), ranking_row::CallOf(row));
  emit CheckRequested(ranking_->Band(), row);
}

void FT8_02_Controlli::BeginCheck() { SetStage(Stage::Checking); }

// Resets the window's side only. CheckRun lets go of its LogCheck separately, in Close or Drop.
void FT8_02_Controlli::AbandonCheck() {
  examined_.reset();
  ui_->ranking_panel->ShowExaminedRow({});
  ClearCheckViews();
  SetStage(Stage::Idle);
}

void FT8_02_Controlli::ShowRow(const RowUnderCheck& row) {
  examined_ = row;
  ui_->ranking_panel->ShowExaminedRow(row.Row, row.Changed);
}

void FT8_02_Controlli::EnableUpdate(bool enabled) { SetReady(ui_->aggiorna_punt_class, enabled); }

void FT8_02_Controlli::UpdateRanking() {
  // Silent on purpose of the flow: the check is still in its not-in-log stage, and CheckRun calls
  // here again once that is finished.
  if (examined_ && examined_->NotInLogPending) return;
  if (!RequireRanking()) return;
  if (!examined_ || !examined_->UniqueStageReached) {
    return platform_.Operator.Tell(" devi controllare i qso UNICI prima di aggiornare i dati");
  }
  StoreAndSave(*examined_);
}

void FT8_02_Controlli::Azzera_punteggio() {
  if (!RequireRanking(" bisogna caricare la classifica prima di azzerare un punteggio")) return;
  if (!examined_) return platform_.Operator.Tell(" Devi selezionare un Call ");
  const bool yes =
      platform_.Operator.Confirm(" ATTENZIONE il punteggio verra azzerato al declared", "PUNTEGGIO al declared");
  emit ResetAnswered(yes ? 6 : 7);
  if (yes && !examined_->NotInLogPending) StoreAndSave(*examined_);
}

void FT8_02_Controlli::StoreAndSave(const RowUnderCheck& examined) {
  // The parameter can refer to examined_ itself, which AbandonCheck resets, so the call is copied
  // out before the message below needs it.
  const QString call = ranking_row::CallOf(examined.Row);
  // The row is replaced in a copy, so a failed Replace or PrepareSave leaves ranking_ as it was.
  BandRanking updated = *ranking_;
  // A skipped check goes back as an unchecked row, whatever its examined row says.
  if (!updated.Replace(examined.Skipped ? AsUnchecked(examined.Row) : examined.Row)) {
    emit CheckClosed();
    AbandonCheck();
    return platform_.Operator.Tell(NotRankedText(call));
  }
  if (!PrepareSave(platform_, contest_, updated, call)) return EnableUpdate(stage_ == Stage::Checking);  // to try again
  ranking_ = std::move(updated);
  // Moves the check into CheckRun's unsaved_. This must precede ordina, whose RankingSaved signal
  // looks for it there.
  emit CheckClosed();
  ClearCheckViews();
  PutSideWindowsAway();
  // Set before the save is tried: if ordina fails, the ranking stays locked and the ordina button
  // stays ready for another try.
  SetStage(Stage::Unsaved);
  ordina();
}

void FT8_02_Controlli::ordina() {
  const bool saved = Save(platform_, *ranking_);
  // Shown even when the save has failed, so the panel has the newly stored row either way.
  ui_->ranking_panel->ShowRanking(*ranking_);
  if (!saved) return ui_->ordina->setFocus();

  SetStage(Stage::Idle);
  ui_->ranking_panel->Select(ranking_->LineToOffer());
  ui_->ranking_panel->FocusFirstUnchecked();
  SetBackColor(ui_->prossimo, kLightGreen);
  ui_->prossimo->show();
  emit RankingSaved();
  // examined_ still describes the row just saved, which is how a skipped check is recognised here.
  if (!examined_ || !examined_->Skipped) return;
  platform_.Operator.Tell(
      " IL punteggio è stato azzerato perchè non è stato effettuato \r"
      " il controllo dei call unici / errori e il controllo dei not in log\r"
      " Prima di eseguire altre attività sarà necessario completare il controllo");
}

void FT8_02_Controlli::ClearCheckViews() {
  TwoLogs().Close();
  SetVisible({ui_->ranking_panel->ErrorList(), ui_->check_N_ric, ui_->Unici_in_attesa_conf}, false);
  SetReady(ui_->unici, false);
  EnableUpdate(false);
}

void FT8_02_Controlli::SetStage(Stage stage) {
  stage_ = stage;
  const bool idle = stage == Stage::Idle;
  ui_->ranking_panel->SetLocked(!idle);
  ui_->elenco->setEnabled(idle);
  ui_->load_cla_banda->setEnabled(idle);
  ui_->Visualizza_solo_classifica->setEnabled(idle);
  SetReady(ui_->ordina, stage == Stage::Unsaved);
  // Leaving Idle hides both, but returning to it does not bring them back: ordina shows prossimo
  // itself after a save, and OfferBands shows the band panel.
  if (!idle) SetVisible({ui_->Frame1, ui_->prossimo}, false);
}

}  // namespace lumbo::check
