#pragma once

#include <memory>
#include <optional>

#include "check/log_check/band_files.h"
#include "check/ranking/band_ranking.h"
#include "check/ui/archive_window.h"
#include "check/ui/look_ups.h"
#include "check/ui/option_menus.h"
#include "check/ui/two_log_view.h"
#include "common/ui/row_list.h"
#include "common/ui/window.h"

class QPushButton;

namespace lumbo::check {

class CheckRun;

// How far the check of one log has come, as far as the ranking is concerned.
struct RowUnderCheck {
  QString Row;           // rebuilt with the decisions so far
  bool Changed = false;  // by a decision
  bool UniqueStageReached = false;
  bool NotInLogPending = false;
  bool Skipped = false;
};

// The controls of the window that the running check drives.
struct CheckRunControls {
  QWidget* TopArea;
  QPushButton* unici;
  QPushButton* aggiorna_punt_class;
  QPushButton* cek_rst;
  QPushButton* not_inlog;
  QPushButton* Unici_in_attesa_conf;
  QWidget* Attendi_calcolo;
  QWidget* ric_notinlog;
  RowList* List_errori;
};

// Step 4. The window holds the ranking of one band, hands its rows out to be checked one at a time, and saves each
// when it comes back. The check itself, with its panels, is not its business.
class FT8_02_Controlli : public Window {
  Q_OBJECT

 public:
  FT8_02_Controlli(Platform& platform, Contest& contest, logs::Roster& roster);
  ~FT8_02_Controlli() override;

  // For the menu of steps.
  void LeggiclassificA();
  void ShowOptions() { optionMenus_.ShowTicks(); }
  bool WasVisited() const { return visited_; }
  // No check starts until a ranking has been loaded again.
  void RequireReload() { reloadRequired_ = true; }
  void ReturnFromDeletion(bool logDeleted);

  // For the running check. Between BeginCheck and the save, or AbandonCheck, the ranking is locked.
  void BeginCheck();
  void AbandonCheck();
  void ShowRow(const RowUnderCheck& row);
  void EnableUpdate(bool enabled = true);
  // Stores the row last shown and saves the ranking, unless the check is not that far. Reports its own failures.
  void UpdateRanking();
  void check_N_ric();
  // The call that the archive's search proposes.
  void SetLookupCall(const QString& call) { archiveList_->SetLookupCall(call); }

  BandFiles& Indexes() { return indexes_; }
  CallArchive& Archive() { return archive_; }
  TwoLogView& TwoLogs();
  LookUps& Searches() { return lookUps_; }
  CheckRunControls RunControls() const;

 signals:
  void FirstUncheckedStarted();
  void RankingSaved();
  // After Left, unless the operator left without saving.
  void ReturnedToMenu();
  // The window has hidden itself, and waits for ReturnFromDeletion.
  void DeletionRequested(const QString& rankingPath);

  void CheckRequested(lumbo::Category category, const QString& row);
  // The ranking is being put away, so a check that is still running will store nothing.
  void CheckDropped();
  // The row was stored, or the ranking put away: whatever check was running is over.
  void CheckClosed();
  // Before the button's UpdateRanking.
  void UpdateClicked();
  void ReportCheckRequested();
  // To "Reset Punteggio al declared": 6 is yes, 7 is no.
  void ResetAnswered(int code);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  enum class Stage { Idle, Checking, Unsaved };

  void ConnectWindow();
  void ConnectRanking();

  // The ways out.
  void torna_menu();
  void LeaveWindow();
  void ShowRankingOnly();
  void PutSideWindowsAway();

  // From loading a ranking to saving it.
  bool RequireRanking(const QString& complaint = " è necessario caricare una classifica");
  // In the title bar; without a path it names the contest.
  void ShowPath(const QString& rankingPath);
  void OfferBands();
  void LoadBand(Category category);
  void LoadPickedFile();
  void ShowRanking(BandRanking ranking);
  void PutRankingAway();
  void FindCall();
  void StartFirstUnchecked(bool withoutAsking);
  void StartCheck(int line, bool withoutAsking = false);
  void Azzera_punteggio();
  void StoreAndSave(const RowUnderCheck& examined);
  void ordina();
  void ClearCheckViews();
  void SetStage(Stage stage);

  std::unique_ptr<Ui::FT8_02_Controlli> ui_;
  Contest& contest_;
  OptionMenus optionMenus_;
  BandFiles indexes_;
  CallArchive archive_;
  LookUps lookUps_;
  std::unique_ptr<FT8_18_Archivio> archiveList_;
  std::unique_ptr<CheckRun> run_;

  std::optional<BandRanking> ranking_;
  std::optional<RowUnderCheck> examined_;  // outlives its save, until another row is taken
  Stage stage_ = Stage::Idle;
  bool askBeforeCheck_ = false;
  bool reloadRequired_ = false;
  bool visited_ = false;
};

}  // namespace lumbo::check
