/*
 * Leads the operator through a band's annual rankings in a fixed order, by lighting one button
 * after another. Each band has a BandRow, whose Chain holds seven links: a build and a sort for
 * each of three rankings, then the export. Connect gives every handler the number of its link, and
 * a step that succeeds calls MoveOn to light the next. Choosing a band removes its earlier annual
 * files and lights link 0; the export ends by resetting the whole form.
 */
#include "ranking/ui/annual_window.h"

#include <QPrinterInfo>

#include "common/ui/controls.h"
#include "common/ui/repaint_clock.h"
#include "common/version.h"
#include "ranking/annual/merge.h"
#include "ui_annual_window.h"

namespace lumbo::ranking {
namespace {

constexpr QColor kLightOrange{255, 192, 128};
constexpr QColor kLightPink{255, 192, 192};
constexpr QColor kExportRunning{0, 192, 192};

// The function returned holds the bar and a reference to `repaint`, so it must not be called after
// either is gone.
Progress Moving(QProgressBar* bar, RepaintClock& repaint) {
  return [bar, &repaint](qsizetype done, qsizetype total) {
    // The maximum goes first, because a progress bar ignores a value outside its range.
    bar->setMaximum(static_cast<int>(total));
    bar->setValue(static_cast<int>(done));
    repaint.Tick();
  };
}

}  // namespace

FT8_16_Excel_annuale::FT8_16_Excel_annuale(Platform& platform, Contest& contest)
    : Window(platform), contest_(contest), ui_(std::make_unique<Ui::FT8_16_Excel_annuale>()) {
  ui_->setupUi(this);
  setWindowTitle("L U M B O  FT8 - by Qx9vno " + VersionLabel + "   Classifiche Annuali  " + contest.ContestMonth);
  ui_->List1->SetRows(QPrinterInfo::availablePrinterNames());  // for information only: the export needs no printer
  // Red while Excel is running, green otherwise.
  SetBackColor(ui_->ExcelOpen, platform.Computer.IsExcelRunning() ? kRed : kGreen);

  // The buttons stand in working order: general, HP, LP, each with its build before its sort, and
  // the export last. Connect numbers them by this order, so a button out of place would run
  // another button's step.
  rows_[Category::Eu2] = {ui_->Opt_2EU,
                          {ui_->Esegui_2EU, ui_->ordina2EU, ui_->Esegui2HP, ui_->Ordina2HP, ui_->Esegui2LP,
                           ui_->Ordina2LP, ui_->Esp_excel2EU},
                          ui_->Check2,
                          kLightYellow,
                          " Banda     144"};
  rows_[Category::Eu3] = {ui_->Opt_3EU,
                          {ui_->Esegui_3EU, ui_->ordina3EU, ui_->Esegui3HP, ui_->Ordina3HP, ui_->Esegui3LP,
                           ui_->Ordina3LP, ui_->Esp_excel3EU},
                          ui_->Check3,
                          kLightOrange,
                          " Banda     432"};
  rows_[Category::Eu4] = {ui_->Opt_4EU,
                          {ui_->Esegui_4EU, ui_->ordina4EU, ui_->Esegui_4HP, ui_->Ordina_4HP, ui_->Esegui4LP,
                           ui_->Ordina4LP, ui_->Esp_excel4EU},
                          ui_->Check4,
                          kLightPink,
                          " Banda     4EU"};
  // The rows must be filled before this, since Connect takes its buttons from them.
  for (const Category band : kCategories) Connect(band);
  handlers_.OnClick(ui_->esco, " esco   ", [this] { Leave(); });
  ResetAnnualForm();
}

// Defined here, where the Ui class is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
FT8_16_Excel_annuale::~FT8_16_Excel_annuale() = default;

void FT8_16_Excel_annuale::Connect(Category band) {
  const BandRow& row = rows_[band];
  // Not `clicked`: a second click on the chosen band would delete what has been built.
  handlers_.On(row.Option, &QRadioButton::toggled, " scelta banda annuale   ", [this, band](bool chosen) {
    // `toggled` also comes when a button is switched off, for instance by Unselect; that must
    // start nothing.
    if (chosen) ChooseBand(band);
  });
  // Kind number i gets link 2i for its build and 2i + 1 for its sort: HP, the second, has links 2
  // and 3. The handlers copy the number, so counting on does not change it.
  size_t link = 0;
  for (const RankingKind kind : kRankingKinds) {
    const AnnualRanking ranking{band, kind};
    handlers_.OnClick(row.Chain.at(link), TextsOf(ranking).BuildTag, [this, ranking, link] { Build(ranking, link); });
    ++link;
    handlers_.OnClick(row.Chain.at(link), TextsOf(ranking).SortTag, [this, ranking, link] { Sort(ranking, link); });
    ++link;
  }
  handlers_.OnClick(row.Chain.back(), " 101 excel   ", [this, band] { Export(band); });
}

void FT8_16_Excel_annuale::ChooseBand(Category band) {
  const BandRow& row = rows_[band];
  if (contest_.RankingUnfinished[band]) {
    platform_.Operator.Tell(" NON sono stati terminati i controlli. Opzione non eseguibile");
    // Taking the choice back lets the same button toggle, and so ask, again.
    return row.Unselect();
  }
  for (const Category other : kCategories) rows_[other].SetVisible(other == band);
  if (platform_.Computer.NoPdfExport()) {
    platform_.Operator.Tell(
        " Attenzione , il programma excel è assente,\r"
        " i PDF automatici non sono attuabili, e se presenti\r"
        " saranno disponibili solo i conteggi in formato testo.");
    // Hiding alone would not be enough: Export reads the check mark even from a hidden box.
    row.Pdf->setChecked(false);
    row.Pdf->hide();
  }
  SetBackColor(row.Option, kButtonFace);
  row.Light(0);
  // The caption appears only if the removal reports success.
  if (RemoveAnnualFiles(platform_.Disk, contest_.Folders, band)) ui_->LBL_MSG->setText(row.Caption);
}

// Without a result the button stays lit and the build can be repeated. If nothing was deposited,
// rows and months are still shown, but the chain does not move on to the sort.
void FT8_16_Excel_annuale::Build(AnnualRanking ranking, size_t link) {
  ClearMonthBoxes();
  const auto build = BuildAnnualRanking(platform_, contest_, ranking);
  if (!build) return;
  ShowRows(NumberedRows(build->Rows), TextsOf(ranking).Built);
  ShowMissingMonths(build->MonthMissing);
  if (!build->NothingDeposited) MoveOn(ranking.Band, link);
}

void FT8_16_Excel_annuale::Sort(AnnualRanking ranking, size_t link) {
  ui_->LB_cla_anno->Clear();
  const auto ranked = SortAnnualRanking(platform_, contest_, ranking);
  // When the sort fails and the built file is gone, sorting again is no use: the light goes back
  // to the build, which is the link before. While the file exists, the sort stays lit for another
  // try. A sort has an odd link, so `link - 1` is at least 0.
  if (!ranked && !platform_.Disk.Exists(AnnualFilePath(contest_.Folders, ranking))) {
    rows_[ranking.Band].PutOut(link);
    return rows_[ranking.Band].Light(link - 1);
  }
  if (!ranked) return;
  ShowRows(*ranked, TextsOf(ranking).Sorted);
  MoveOn(ranking.Band, link);
}

void FT8_16_Excel_annuale::Export(Category band) {
  SetVisible({ui_->Bar1, ui_->bar2, ui_->lbl_stato}, true);
  SetBackColor(ui_->lbl_stato, kExportRunning);
  ClearMonthBoxes();
  // Lives on this stack, and the functions in the request refer to it. The signal must therefore
  // be handled before emit returns, not queued.
  RepaintClock repaint;
  emit ExportRequested({.Band = band,
                        .PdfWanted = rows_[band].Pdf->isChecked(),
                        .ShowStatus =
                            [&](const QString& text) {
                              ui_->lbl_stato->setText(text);
                              repaint.Tick();
                            },
                        .ShowTime = [this](const QString& text) { ui_->LBL_MSG->setText(text); },
                        .ShowSteps = Moving(ui_->Bar1, repaint),
                        .ShowRows = Moving(ui_->bar2, repaint)});
  // Follows a failed export as well, so the operator then chooses the band again.
  ResetAnnualForm();
}

void FT8_16_Excel_annuale::MoveOn(Category band, size_t doneLink) {
  // The next button takes the focus before the finished one is disabled; otherwise Qt would itself
  // move the focus away from the disabled button. Only builds and sorts come here, so `doneLink +
  // 1` is at most the export.
  rows_[band].Light(doneLink + 1);
  rows_[band].PutOut(doneLink);
}

void FT8_16_Excel_annuale::ShowRows(const QStringList& rows, const QString& status) {
  ui_->LB_cla_anno->SetRows(rows);
  ui_->LBL_MSG->setText(status + QString::number(rows.size()));
}

void FT8_16_Excel_annuale::ShowMissingMonths(const PerMonth<bool>& missing) {
  // In calendar order, because the month serves as index: 0 is January.
  const PerMonth<QWidget*> boxes{ui_->Gennaio,   ui_->Febbraio, ui_->Marzo,    ui_->Aprile,
                                 ui_->Maggio,    ui_->Giugno,   ui_->Luglio,   ui_->Agosto,
                                 ui_->Settembre, ui_->Ottobre,  ui_->Novembre, ui_->Dicembre};
  // Red marks the months that MonthsOverdue picks by the contest's month and year, not simply
  // those missing.
  const PerMonth<bool> overdue = MonthsOverdue(missing, contest_.ContestMonth, contest_.ContestYear);
  for (int month = 0; month < kMonthsInYear; ++month) SetBackColor(boxes.at(month), overdue.at(month) ? kRed : kWhite);
}

void FT8_16_Excel_annuale::ResetAnnualForm() {
  for (const BandRow& row : rows_.Values) {
    row.Unselect();
    row.SetVisible(true);
    // Only the export needs putting out: MoveOn has put out the links before it on the way there.
    row.PutOut(row.Chain.size() - 1);
  }
  SetVisible({ui_->Bar1, ui_->bar2}, false);
  ui_->Bar1->setValue(0);
  SetBackColor(ui_->lbl_stato, kButtonFace);
  ui_->lbl_stato->clear();
  ui_->LBL_MSG->clear();
  ui_->LB_cla_anno->Clear();
}

void FT8_16_Excel_annuale::BandRow::SetVisible(bool visible) const {
  // The qualified name is needed, because inside this struct SetVisible means the member.
  lumbo::SetVisible({Option, Pdf}, visible);
  for (QPushButton* button : Chain) button->setVisible(visible);
}

void FT8_16_Excel_annuale::BandRow::Unselect() const {
  // An exclusive group refuses to be left without a choice.
  Option->setAutoExclusive(false);
  Option->setChecked(false);
  Option->setAutoExclusive(true);
  // The row's colour marks a band that can be chosen; ChooseBand gives the chosen one the plain
  // button colour.
  SetBackColor(Option, Color);
}

void FT8_16_Excel_annuale::BandRow::Light(size_t link) const {
  SetBackColor(Chain.at(link), Color);
  // Enabled before the focus is set, since a disabled button cannot take it.
  Chain.at(link)->setEnabled(true);
  Chain.at(link)->setFocus();
}

void FT8_16_Excel_annuale::BandRow::PutOut(size_t link) const {
  SetBackColor(Chain.at(link), kButtonFace);
  Chain.at(link)->setEnabled(false);
}

}  // namespace lumbo::ranking
