/*
 * Connects the statistics form with the code that computes. A run reports band by band through a
 * callback, which fills the totals and the two grids; a separate search counts one chosen
 * category. The hourly chart never touches the grids itself but signals this window. Those signals
 * and the toggle button all go through ShowGrids, so the frames, the background, the button text
 * and gridsShown_ change together.
 */
#include "stats/ui/statistics_window.h"

#include "common/failure.h"
#include "common/ui/controls.h"
#include "common/version.h"
#include "stats/run.h"
#include "stats/ui/grid_contents.h"
#include "stats/ui/hourly_chart_panel.h"
#include "stats/ui/totals_matrix.h"
#include "stats/ui/window_capture.h"
#include "ui_statistics_window.h"

namespace lumbo::stats {
namespace {

constexpr auto kTag = " (statistica)   ";
constexpr QColor kGrey{200, 200, 200};

}  // namespace

FT8_09_statistica::FT8_09_statistica(Platform& platform, const Contest& contest)
    : Window(platform), contest_(contest), ui_(std::make_unique<Ui::FT8_09_statistica>()) {
  ui_->setupUi(this);
  setWindowTitle("L U M B O  FT8 - Statistiche  - contest " + ContestName);
  // The grids get their cells here, before any click can clear or fill them.
  SetUpAreaGrid(*ui_->Grid_italia);
  SetUpCountryGrid(*ui_->Grid_estero);
  // Takes its label pointers from the form, so it has to come after setupUi.
  totals_ = std::make_unique<TotalsMatrix>(platform, contest, *ui_);
  ui_->calcola_qso->setFocus();

  handlers_.OnClick(ui_->calcola_qso, kTag, [this] { Calculate(); });
  handlers_.OnClick(ui_->calcola, kTag, [this] { Calculate(); });
  handlers_.OnClick(ui_->Usci, kTag, [this] { CleanUpAndLeave(); });
  handlers_.OnClick(ui_->esci, kTag, [this] { CleanUpAndLeave(); });
  handlers_.OnClick(ui_->modalita_testo, kTag, [this] {
    ui_->Frame_testo->show();
    ui_->ModoTesto->setEnabled(true);
  });

  // The central widget owns the panel and deletes it, so the plain pointer in the click handler
  // needs no clean-up.
  auto* chart = new HourlyChartPanel(platform, contest, ui_->centralwidget);
  // Centred on the widths at this moment: a window of 1000 and a panel of 400 put it at 300.
  chart->move((width() - chart->width()) / 2, 56);
  handlers_.OnClick(ui_->Grafici, kTag, [chart] { chart->Open(); });
  connect(chart, &HourlyChartPanel::Computing, this, [this] { ShowGrids(false); });
  connect(chart, &HourlyChartPanel::Closed, this, [this] { ShowGrids(true); });

  handlers_.OnClick(ui_->no_frame, kTag, [this] { ShowGrids(!gridsShown_); });
  connect(ui_->banda_qso, &QComboBox::currentTextChanged, this, [this] { ui_->trova->setEnabled(true); });
  handlers_.OnClick(ui_->trova, " trova   ", [this] { CountChosenCategory(); });
  new WindowCapture(platform, contest, *ui_, this);
}

// Both unique_ptr members need complete types here. The members go before the base class deletes
// the child widgets, so the totals never outlive the labels they point to.
FT8_09_statistica::~FT8_09_statistica() = default;

void FT8_09_statistica::Calculate() {
  // Red stays until the run has gone through the three bands; a run that stops early leaves it
  // red.
  SetBackColor(ui_->pict2, kRed);
  totals_->Clear();
  // Clearing comes before the run because a skipped band writes nothing into the grids and would
  // otherwise show its earlier counts.
  for (const Category category : kCategories) {
    for (CountGrid* grid : {ui_->Grid_italia, ui_->Grid_estero}) grid->ClearColumn(ColumnOf(category));
  }
  // Draws at once, without waiting for the event loop, which gets no turn while the run computes.
  ui_->Frame_testo->repaint();
  const bool complete = RunStatistics(platform_, contest_, [this](const BandStatistics& statistics) {
    totals_->Show(statistics);
    // The totals come first because they can show a QSO total even for a band without activity;
    // the grids need the classes of its calls.
    if (!statistics.Activity) return;
    ShowAreas(*ui_->Grid_italia, statistics.Band, statistics.Activity->Classes);
    ShowCountries(*ui_->Grid_estero, statistics.Band, statistics.Activity->Classes);
  });
  if (complete) SetBackColor(ui_->pict2, kGreen);
}

void FT8_09_statistica::CountChosenCategory() {
  const QString category = ui_->banda_qso->currentText();
  if (category == kSections) return;
  const auto statistics = RunCategoryStatistics(platform_, contest_, category);
  // Without a result the four boxes are emptied, while the grid keeps what it showed.
  if (!statistics) {
    for (QLineEdit* box : {ui_->qso_italia, ui_->qso_estero, ui_->totale_qso, ui_->dopi}) box->clear();
    return;
  }
  // Repeated QSOs are left out of the first three boxes and counted alone in the last.
  const WorkedSplit counted = statistics->WithoutRepeats();
  ui_->qso_italia->setText(QString::number(counted.Italian));
  ui_->qso_estero->setText(QString::number(counted.Foreign));
  ui_->totale_qso->setText(QString::number(counted.Both()));
  ui_->dopi->setText(QString::number(statistics->Repeats.Both()));
  FillForeignQsoGrid(*ui_->Grid_estero, category, statistics->Qsos);
}

void FT8_09_statistica::ShowGrids(bool shown) {
  gridsShown_ = shown;
  SetVisible({ui_->Frame_italia, ui_->Frame_estero}, shown);
  SetBackColor(ui_->Frame_testo, shown ? kGrey : kWhite);
  // The text names what the next click does, not the present state.
  ui_->no_frame->setText(shown ? "no fram" : "si fram");
}

void FT8_09_statistica::CleanUpAndLeave() {
  try {
    platform_.Disk.RemoveMatching(contest_.Folders.WorkDir(), "*.mes");
  } catch (const RunError& error) {
    // A failed removal ends here after the message, so the window stays open and the operator can
    // try again.
    return platform_.Operator.Tell(UnversionedErrorText(error, "     Contatta il fornitore del software"));
  }
  Leave();
}

}  // namespace lumbo::stats
