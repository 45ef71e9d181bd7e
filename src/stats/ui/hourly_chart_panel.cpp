/*
 * Lets the operator choose a band, reads its hourly chart and shows it as bars, counts and
 * averages. Choosing a band only stores it; the files are read anew at each computation. The panel
 * knows nothing of the grids it covers: it emits Computing and Closed, and its owner hides or
 * shows them.
 */
#include "stats/ui/hourly_chart_panel.h"

#include "common/failure.h"
#include "common/text.h"
#include "platform/platform.h"
#include "ui_hourly_chart_panel.h"

namespace lumbo::stats {

HourlyChartPanel::HourlyChartPanel(Platform& platform, const Contest& contest, QWidget* parent)
    : QGroupBox(parent),
      platform_(platform),
      contest_(contest),
      handlers_(platform, this),
      ui_(std::make_unique<Ui::Grafico_orario>()) {
  ui_->setupUi(this);
  hide();
  const PerCategory<QRadioButton*> options{{ui_->Option144, ui_->Option432, ui_->Option1k3}};
  for (const Category category : kCategories) {
    // The signal also comes from the button that goes off, so only the one that goes on may set
    // the band.
    connect(options[category], &QRadioButton::toggled, this, [this, category](bool chosen) {
      if (chosen) band_ = category;
    });
  }
  handlers_.OnClick(ui_->elabora, " (grafico orario)   ", [this] { Compute(); });
  handlers_.OnClick(ui_->chiudi, " (grafico orario)   ", [this] {
    hide();
    emit Closed();
  });
}

// Defined here because unique_ptr needs the complete form type to delete it, and the header only
// declares that type.
HourlyChartPanel::~HourlyChartPanel() = default;

void HourlyChartPanel::Open() {
  show();
  const QString month =
      platform_.Operator.Input(" Scrivi il mese   (*) per uscire    (nulla) = mese corrente", "MESE FT8", {});
  // An asterisk keeps the month already on the label. The frame was shown before the question and
  // stays open.
  if (month != "*") ui_->Label29->setText("Mese : " + (month.isEmpty() ? contest_.ContestMonth : Upper(month)));
}

void HourlyChartPanel::Compute() {
  // Old values go first, so a missing choice or a failed read leaves empty fields and not the
  // numbers of another band.
  ShowHourlyChart(std::nullopt);
  ui_->parte_cipanti->clear();
  ui_->Label_freq->clear();
  ui_->freccia->show();
  emit Computing();
  // No band is set until a button is chosen. Computing has been emitted by then, so the grids give
  // way even without a result.
  if (!band_) return;
  try {
    const HourlyChartState state = ReadHourlyChart(platform_.Disk, contest_.Folders, *band_);
    if (state.ChartEntrants) ui_->parte_cipanti->setText(QString::number(*state.ChartEntrants));
    if (state.Chart) ui_->Label_freq->setText(Fit(QString::number(Info(*band_).Megahertz), 5) + "Mhz");
    ShowHourlyChart(state.Chart);
  } catch (const RunError& error) {
    platform_.Operator.Tell(UnversionedErrorText(error, " (grafico orario) Contatta il fornitore del software"));
  }
}

void HourlyChartPanel::ShowHourlyChart(const std::optional<HourlyChart>& chart) {
  // The three arrays follow the order of the chart's rows, because one index serves them all.
  const std::array bars{ui_->Bar17ES, ui_->Bar1718, ui_->Bar1819, ui_->Bar1920, ui_->Bar2021};
  const std::array counts{ui_->qso17ES, ui_->qso1718, ui_->qso1819, ui_->qso1920, ui_->qso2021};
  const std::array averages{ui_->media17ES, ui_->media17, ui_->media18, ui_->media19, ui_->media20};
  const HourlyChart values = chart.value_or(HourlyChart());
  const auto text = [&](qint64 number) { return chart ? QString::number(number) : QString(); };

  ui_->tot->setText(text(values.ChartTotal));
  ui_->Label31->setText(text(values.ChartScale));
  for (size_t row = 0; row < kChartRows; ++row) {
    // The maximum precedes the value: with a scale of 250 and a bar of 180, an old maximum of 100
    // would not admit the value.
    bars[row]->setMaximum(values.ChartScale);
    bars[row]->setValue(values.Rows[row].Bar);
    counts[row]->setText(text(values.Rows[row].Qsos));
    averages[row]->setText(values.Rows[row].Average);
  }
}

}  // namespace lumbo::stats
