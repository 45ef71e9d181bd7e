/*
 * Drives both passes of the recomputation from one button and holds the spent sources until the
 * operator exits. Load shows both folders and decides whether a run is offered; Run checks the
 * logs, recomputes those that passed and stores the spent files in spent_; Exit deletes them. A
 * finished or interrupted run withdraws the offer, and only Load can make it again.
 */
#include "prep/ui/recompute_window.h"

#include "common/ui/controls.h"
#include "common/version.h"
#include "prep/failure_message.h"
#include "prep/recompute_logs.h"
#include "ui_recompute_window.h"

namespace lumbo::prep {
namespace {

const QString kLogs = QStringLiteral("*.edi");

}  // namespace

FT8_14_restore_1km::FT8_14_restore_1km(Platform& platform, Contest& contest)
    : Window(platform), ui_(std::make_unique<Ui::FT8_14_restore_1km>()), folders_(contest.Folders) {
  ui_->setupUi(this);
  setWindowTitle("L U M B O  FT8  by qx9vno   " + VersionLabel + "   Ripristina 1 punto a KM   ");
  source_.emplace(SourceView::Controls{ui_->vb6drive, ui_->vb6dir, ui_->vb6file, ui_->num_file},
                  folders_.ToRecomputeDir(), kLogs);
  handlers_.OnClick(ui_->rinomina, kContactTheAuthor, [this] { Run(); });
  handlers_.OnClick(ui_->torna_menu, kContactTheAuthor, [this] { Exit(); });
  // Last, as it needs both the controls from setupUi and source_.
  Load();
}

FT8_14_restore_1km::~FT8_14_restore_1km() = default;

void FT8_14_restore_1km::Reopen() { Load(); }

void FT8_14_restore_1km::Load() {
  ui_->Label1->hide();
  Attempt(platform_.Operator, kContactTheAuthor, [this] {
    const QStringList recomputed = platform_.Disk.List(folders_.RecomputedDir(), kLogs);
    ui_->vb6file_dest->SetRows(recomputed);
    // Refresh stands first so that the source list is filled in either case: && skips its right
    // side when the left is false. With 5 sources and 1 recomputed log, the list shows 5 and no
    // run is offered.
    OfferRun(!source_->Refresh(platform_.Disk).isEmpty() && recomputed.isEmpty());
  });
}

void FT8_14_restore_1km::Run() {
  const QStringList names = source_->Refresh(platform_.Disk);
  const auto passed = controlla_log_1km(platform_, folders_, names, source_->Follower());
  // The check may have moved logs away even when it failed, so the list is read again before the
  // result is looked at.
  source_->Refresh(platform_.Disk);
  if (!passed) return;

  RecomputeReport report = RecomputeLogs(platform_, folders_, passed->Passed, source_->Follower());
  if (report.Result == RecomputeReport::Outcome::StoppedByLog) ShowInterrupted(report.FaultyLog);
  // A Failed run has already told its message; it leaves the button enabled and spent_ untouched.
  if (report.Result != RecomputeReport::Outcome::Done) return;
  spent_ = std::move(report.Spent);
  ShowFinished(passed->AnyRefused);
}

void FT8_14_restore_1km::ShowFinished(bool anyRefused) {
  // Counted from the folder, not from the names that passed. It can be empty after Done: when no
  // log passed, RecomputeLogs has nothing to write.
  const QStringList recomputed = platform_.Disk.List(folders_.RecomputedDir(), kLogs);
  ui_->vb6file_dest->SetRows(recomputed);
  ui_->Text1->setText(QString::number(recomputed.size()));
  OfferRun(false);
  platform_.Operator.Tell(" Finito");
  // Step 2 stays disabled while there is nothing for it.
  if (recomputed.isEmpty()) {
    ui_->Label1->setText(" Nessun log ricalcolato: correggi i log in 'Log da ricontrollare' e rimettili in '" +
                         NameOf(folders_.ToRecomputeDir()) + "'");
    SetBackColor(ui_->Label1, kLightYellow);
  } else {
    ui_->Label1->setText("Esegui opzione 2  della lista del 'Menù di controllo'");
    SetBackColor(ui_->Label1, kLightGreen);
  }
  ui_->Label1->show();
  if (!anyRefused) return;
  platform_.Operator.Tell(
      " Attenzione , sono stati spostati alcuni file perche non corretti\r"
      " Controlla nella directory  'Log da ricontrollare' i file da correggere");
}

void FT8_14_restore_1km::ShowInterrupted(const QString& faultyLog) {
  OfferRun(false);
  ui_->Label1->setText(" Procedura interrotta, esci e correggi/elimina il log di    " + faultyLog);
  SetBackColor(ui_->Label1, kLightYellow);
  ui_->Label1->show();
}

void FT8_14_restore_1km::OfferRun(bool offered) {
  ui_->rinomina->setEnabled(offered);
  SetBackColor(ui_->rinomina, offered ? kGreen : kWhite);
}

void FT8_14_restore_1km::Exit() {
  // This is the only way out, so a log that cannot be deleted does not keep the operator here. Nor is the deletion
  // left for the next visit, when the recomputed logs may be gone.
  const auto deleteSources = [this] { std::exchange(spent_, {}).Delete(platform_.Disk); };
  // spent_ is emptied before Delete runs. If Delete throws, the destructor of the temporary still
  // tries to commit the run, so that the recomputed logs stay although their sources do too.
  Attempt(platform_.Operator, kContactTheAuthor, deleteSources);
  Leave();
}

}  // namespace lumbo::prep
