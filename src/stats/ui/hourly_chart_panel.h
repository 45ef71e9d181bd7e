#pragma once

#include <QGroupBox>

#include <memory>

#include "common/contest.h"
#include "common/ui/handlers.h"
#include "stats/hourly_chart.h"

namespace Ui {
class Grafico_orario;
}

namespace lumbo::stats {

// The hourly chart of one band, in a frame that lies over the grids. It is hidden at first.
class HourlyChartPanel : public QGroupBox {
  Q_OBJECT

 public:
  HourlyChartPanel(Platform& platform, const Contest& contest, QWidget* parent);
  ~HourlyChartPanel() override;

  // Shows the frame and asks for a month, which is only its label.
  void Open();

 signals:
  void Computing();
  void Closed();

 private:
  void Compute();
  // No chart gives empty rows.
  void ShowHourlyChart(const std::optional<HourlyChart>& chart);

  Platform& platform_;
  const Contest& contest_;
  Handlers handlers_;
  std::unique_ptr<Ui::Grafico_orario> ui_;
  std::optional<Category> band_;
};

}  // namespace lumbo::stats
