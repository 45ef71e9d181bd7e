/*
 * Runs one step over a source folder when its button is pressed and shows what came of it. The
 * base class lists the folders, calls the action it was given and keeps the report; the two
 * derived classes supply the source folder, the pattern, the action and the texts. The run button
 * does not delete through the report: Exit does that, and without a report it merely leaves.
 */
#include "prep/ui/hand_over_window.h"

#include "common/ui/controls.h"
#include "prep/convert_logs.h"
#include "prep/failure_message.h"
#include "prep/rename_logs.h"
#include "ui_hand_over_window.h"

namespace lumbo::prep {
namespace {

const QString kFilesWarning =
    QStringLiteral("Attenzione alcuni file non sono stati convertiti. Controlla ci sono problemi nel file");
// When every file went on.
const QString kQsosWarning = QStringLiteral("Attenzione alcuni qso non sono stati convertiti. Controlla l'elenco");
const QString kBandsWarning = QStringLiteral("Attenzione manca il log di una banda. Controlla l'elenco");
const QString kNotesWarning = QStringLiteral("Attenzione controlla l'elenco: ci sono delle note sui log");

}  // namespace

HandOverWindow::HandOverWindow(Platform& platform, const FolderTree& folders, const QString& sourceDir,
                               const QString& pattern, Action action)
    : Window(platform), ui_(std::make_unique<Ui::HandOverWindow>()), action_(std::move(action)) {
  ui_->setupUi(this);
  // These controls exist only after setupUi, hence an optional that is filled here.
  source_.emplace(SourceView::Controls{ui_->vb6drive, ui_->vb6dir, ui_->vb6file, ui_->num_file}, sourceDir, pattern);
  handlers_.OnClick(ui_->rinomina, kContactTheAuthor, [this] { Run(); });
  handlers_.OnClick(ui_->torna_menu, kContactTheAuthor, [this] { Exit(); });
  handlers_.OnClick(ui_->Esci, kContactTheAuthor, [this] { Leave(); });
  Attempt(platform.Operator, kContactTheAuthor, [&] {
    ui_->File_rinom_ati->SetRows(platform.Disk.List(folders.InboxDir(), pattern));
    ui_->rinomina->setEnabled(!source_->Refresh(platform.Disk).isEmpty());
  });
}

// Defined here, where Ui::HandOverWindow is a complete type: the header only declares it, and
// unique_ptr needs the whole type to delete it.
HandOverWindow::~HandOverWindow() = default;

void HandOverWindow::Run() {
  SetBackColor(ui_->file_nonvalidi, kWhite);
  ui_->Label3->hide();
  // Read again, so the action gets the files of this moment and not those listed when the window
  // was made.
  const QStringList names = source_->Refresh(platform_.Disk);
  report_ = action_(platform_, names, source_->Follower());
  // Without a report the button stays enabled for another try; after a completed run it is
  // disabled below.
  if (!report_) return;
  ShowReport(names.size());
  ui_->rinomina->setEnabled(false);
}

void HandOverWindow::ShowReport(qsizetype filesRead) {
  const HandOverReport& report = *report_;
  QStringList handedOn = report.HandedOn;
  handedOn.sort(Qt::CaseInsensitive);
  ui_->List2->SetRows(handedOn);
  ui_->List1->SetRows(report.Problems);
  // The first entry names std::pair and fixes the type for the others. With 10 files read, 7
  // handed on, 2 not valid and 1 repeated, the boxes show 10, 7, 2, 1 and, in Text1, 7 again.
  for (const auto& [box, count] : {std::pair{ui_->file_letti, filesRead},
                                   {ui_->file_rinominati, handedOn.size()},
                                   {ui_->file_nonvalidi, report.NotValid},
                                   {ui_->file_doppi, report.Repeated},
                                   {ui_->Text1, handedOn.size()},
                                   {ui_->call_cambiati, report.CorrectedCalls}}) {
    box->setText(QString::number(count));
  }
  // A repeated file counts here too: with NotValid 0 and Repeated 1, file_nonvalidi shows a white
  // 0 on red.
  const bool atFault = report.NotValid > 0 || report.Repeated > 0;
  SetBackColor(ui_->file_nonvalidi, atFault ? kRed : kWhite);
  SetTextColor(ui_->file_nonvalidi, atFault ? kWhite : kBlack);  // dark text cannot be read on red
  // Only the first cause that holds is shown: one file not valid together with a band without a
  // log gives kFilesWarning.
  ui_->Label3->setText(atFault                  ? kFilesWarning
                       : report.BandsWithoutLog ? kBandsWarning
                       : report.QsosLeftOut     ? kQsosWarning
                                                : kNotesWarning);
  ui_->Label3->setVisible(!report.Problems.isEmpty());
}

void HandOverWindow::Exit() {
  // If the deletion fails, the window stays with its report, so the exit button can be pressed
  // again.
  if (report_ && !Attempt(platform_.Operator, kContactTheAuthor, [&] { report_->Spent.Delete(platform_.Disk); }))
    return;
  Leave();
  emit Exited(report_.has_value());
}

// The action keeps a reference to contest, which must therefore outlive the window.
FT8_05_converti_adif::FT8_05_converti_adif(Platform& platform, Contest& contest)
    : HandOverWindow(platform, contest.Folders, contest.Folders.AdifDir(), "*.adi",
                     [&contest](Platform& platform, const QStringList& names, const Progress& progress) {
                       return ConvertLogs(platform, contest, names, progress);
                     }) {
  setObjectName("FT8_05_converti_adif");
  setWindowTitle("L U M B O  FT8 - Converti ADIF");
  ui_->Label11->setText("Directory ....   00_Log_ADIF");
  ui_->Label10->setText("Directory     .....\\01 Log da RICALCOLARE");
  ui_->Label12->setText("File con problemi dopo la conversione");
  ui_->rinomina->setText("Converti file");
  SetBackColor(ui_->rinomina, {192, 192, 0});
  SetBackColor(ui_->centralwidget, {227, 227, 227});
  // ShowReport still fills call_cambiati, unseen.
  SetVisible({ui_->Label8, ui_->call_cambiati, ui_->vb6drive, ui_->vb6dir}, false);
}

FT8_05_rinomin_ITA::FT8_05_rinomin_ITA(Platform& platform, Contest& contest, bool withRunButton)
    : HandOverWindow(platform, contest.Folders, contest.Folders.RecomputedDir(), "*.edi",
                     [&contest](Platform& platform, const QStringList& names, const Progress& progress) {
                       return RenameLogs(platform, contest, names, progress);
                     }) {
  setObjectName("FT8_05_rinomin_ITA");
  setWindowTitle("L U M B O  FT8 - Rinomina file Italia");
  ui_->Label11->setText("Directory ....   02_Log_ricalcolati");
  ui_->Label10->setText("Directory     .....\\03_log_da_inserire");
  ui_->Label12->setText("File con problemi dopo rinomina");
  ui_->rinomina->setText("rinomina i file");
  SetBackColor(ui_->rinomina, kGreen);
  // Hidden, the button leaves Run without a trigger, so Exit then emits Exited(false).
  ui_->rinomina->setVisible(withRunButton);
}

}  // namespace lumbo::prep
