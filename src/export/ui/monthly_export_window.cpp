/*
 * Runs the monthly export from a window and shows how it goes. Prepare resets the controls for the
 * contest's current month, and the export button then starts Export, which does the whole job
 * within the click. The export reports back through callbacks that move the two bars and the
 * status text. A result leads to ShowSuccess, which tells the operator what was saved and emits
 * Exported; a refusal or a failure emits nothing.
 */
#include "export/ui/monthly_export_window.h"

#include <QPrinterInfo>

#include "common/text.h"
#include "common/ui/controls.h"
#include "common/ui/look.h"
#include "common/ui/repaint_clock.h"
#include "common/version.h"
#include "export/monthly/monthly_export.h"
#include "export/ui/workbook_pictures.h"
#include "ui_monthly_export_window.h"

namespace lumbo::exports {

FT8_15_Excel_mese::FT8_15_Excel_mese(Platform& platform, Contest& contest)
    : Window(platform), contest_(contest), ui_(std::make_unique<Ui::FT8_15_Excel_mese>()) {
  ui_->setupUi(this);
  // The button's own colour is kept because ShowSuccess paints it red; Export puts it back before
  // a new run.
  exitColor_ = BackColor(ui_->torna_casa);
  ui_->Picture1->setPixmap(DrawEmblem(ui_->Picture1->height()));
  ui_->Picture2->setPixmap(DrawRankingSheet(ui_->Picture2->size()));
  ui_->Picture3->setPixmap(DrawThreeSheets(ui_->Picture3->size()));
  const QSize iconSize = ui_->crea_cla_band_xls_01->size().shrunkBy({14, 10, 14, 10});
  ui_->crea_cla_band_xls_01->setIconSize(iconSize);
  ui_->crea_cla_band_xls_01->setIcon(DrawRankingSheet(iconSize));
  ui_->Text2->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));

  DetectPrinter();
  // Only a notice: the window opens and the export button works all the same.
  if (platform.Computer.NoPdfExport()) {
    platform.Operator.Tell(
        " Attenzione, con questa versione di excel non è possibile \r"
        " esportare in automatico i file PDF delle classiifche*.");
  }
  DetectExcelProcess();

  handlers_.OnClick(ui_->crea_cla_band_xls_01, " 10101 excel    ver_", [this] { Export(); });
  handlers_.OnClick(ui_->torna_casa, " torna_casa   ", [this] { Leave(); });
}

// Defined here, where the Ui class is complete, as the unique_ptr needs that to delete it.
FT8_15_Excel_mese::~FT8_15_Excel_mese() = default;

// Undoes what a previous run left behind: Export hides its own button, and only this method shows
// it again.
void FT8_15_Excel_mese::Prepare() {
  setWindowTitle("L U M B O  FT8 - by Qx9vno " + VersionLabel + "   Esportazione Classifiche di banda  " +
                 contest_.ContestMonth);
  ui_->LBL_titolo->setText("Esportazione classifiche '" + ContestName + ' ' + contest_.ContestYear +
                           "' in formato Excel");
  SetVisible({ui_->Bar1, ui_->Bar2}, false);
  ui_->Bar2->setValue(0);
  ui_->LBL_tempo->clear();
  // All bands start ticked; after a successful export the ticks show which bands had a ranking.
  for (QCheckBox* box : {ui_->Check2, ui_->Check3, ui_->Check4}) box->setChecked(true);
  ui_->crea_cla_band_xls_01->show();
  ui_->crea_cla_band_xls_01->setFocus();
}

// For information only: the export needs no printer.
void FT8_15_Excel_mese::DetectPrinter() {
  ui_->List1->SetRows(QPrinterInfo::availablePrinterNames());
  ui_->default_prn->setText(QPrinterInfo::defaultPrinterName());
}

void FT8_15_Excel_mese::DetectExcelProcess() {
  // Red means that Excel is running, green that it is not. The colour is for the operator and does
  // not hold up the export.
  SetBackColor(ui_->ExcelOpen, platform_.Computer.IsExcelRunning() ? kRed : kGreen);
}

void FT8_15_Excel_mese::Export() {
  SetVisible({ui_->LBL_stato, ui_->Bar1, ui_->Bar2}, true);
  // The maximum is set before the first step is shown, so that the bar's scale fits the steps that
  // follow.
  ui_->Bar1->setMaximum(MonthlyProgress::kSteps);
  ShowStep(0);
  // Looked up again, since Excel may have been opened or closed after the window was built.
  DetectExcelProcess();
  ui_->crea_cla_band_xls_01->hide();
  SetBackColor(ui_->torna_casa, exitColor_);
  const QString refusal = MonthlyExportRefusal(ContestName, platform_.Computer.ExcelVersion());
  if (!refusal.isEmpty()) return platform_.Operator.Tell(refusal);

  // The callbacks below hold references to this clock and to the window, which is enough because
  // the export calls them only before it returns.
  RepaintClock repaint;
  const auto showStatus = [&](const QString& text) {
    ui_->LBL_stato->setText(text);
    repaint.Tick();
  };
  const auto showRows = [&](qsizetype done, qsizetype total) {
    // The maximum goes first: after a sheet of 64 rows, a value such as 100 of 124 would lie
    // outside the old range and not be taken.
    ui_->Bar2->setMaximum(static_cast<int>(total));
    ui_->Bar2->setValue(static_cast<int>(done));
    repaint.Tick();
  };
  const QDateTime start = platform_.Time.Now();
  const auto month =
      ExportMonthlyRankings(platform_, contest_,
                            {.Status = showStatus,
                             .Step = [&](int step) { ShowStep(step); },
                             .SheetCount = [&](qsizetype count) { ui_->num_foglio->setText(QString::number(count)); },
                             .SheetRows = showRows});
  // The cast comes before the division, so the fraction survives: 12345 ms are 12.345 seconds.
  if (month) return ShowSuccess(*month, static_cast<double>(start.msecsTo(platform_.Time.Now())) / 1000);
  // The failure has already been reported, so the status text is left as the export set it.
  ui_->Bar2->hide();
}

void FT8_15_Excel_mese::ShowStep(int step) {
  ui_->Bar1->setValue(step);
  ui_->N_bar1->setText(QString::number(step));
}

void FT8_15_Excel_mese::ShowSuccess(const ExportedMonth& month, double seconds) {
  // The boxes stand in the order of the categories, by which they are looked up.
  const PerCategory<QCheckBox*> pdfBoxes{{ui_->Check2, ui_->Check3, ui_->Check4}};
  for (const Category category : kCategories) pdfBoxes[category]->setChecked(month.HasRanking[category]);
  ui_->LBL_tempo->setText(" Elaborazione Effettuata in  " + ItalianDecimal(seconds, 2) + "  secondi");
  ui_->LBL_stato->setText(" ");
  ui_->Bar2->hide();
  // Both messages end with this text, so the operator learns the workbook's name even when some
  // rankings are not valid. The removed files are listed one to a line, and the heading is left
  // out when there are none.
  const QString saved =
      "\r File salvato in     : " + contest_.Folders.ProgramDir() + "\r Nome File excel : " + month.WorkbookFileName +
      (month.RemovedFiles.isEmpty()
           ? QString()
           : "\r Tolti i file di un' esportazione precedente del mese:\r " + month.RemovedFiles.join("\r "));
  // Rankings that are not valid do not make the export fail: the codes are listed, as in "2EU
  // 2HP", under an exclamation icon, and the steps below run as for a complete month.
  if (month.InvalidRankings.isEmpty()) {
    platform_.Operator.Tell(" Procedura terminata correttamente." + saved);
  } else {
    platform_.Operator.Tell(
        " Procedura terminata, ma la classifica del mese NON è completa.\r"
        " Classifiche non valide, senza i Moltiplier: " +
            month.InvalidRankings.join(' ') +
            "\r Sono pubblicate con l' avviso, e non si possono copiare per l' annuale." + saved,
        Icon::Exclamation);
  }
  SetBackColor(ui_->torna_casa, kRed);
  // Fills the bar to its end, whatever step was reported last.
  ShowStep(MonthlyProgress::kSteps);
  emit Exported();
}

}  // namespace lumbo::exports
