#pragma once

#include <QWidget>

#include <memory>
#include <optional>

#include "check/ranking/band_ranking.h"
#include "common/ui/row_list.h"

namespace Ui {
class RankingPanel;
}

namespace lumbo::check {

// The band ranking, with the row under check above it.
class RankingPanel : public QWidget {
  Q_OBJECT

 public:
  explicit RankingPanel(QWidget* parent = nullptr);
  ~RankingPanel() override;

  void ShowBand(std::optional<Category> band);
  void ShowRanking(const BandRanking& ranking);
  void Clear();
  // A row that a decision has changed stands out in red.
  void ShowExaminedRow(const QString& row, bool changed = false);

  // Selects the line, with the three below it in view.
  void Select(int line);
  // While a log is being checked, no other can be chosen.
  void SetLocked(bool locked);
  void FocusFirstUnchecked();

  RowList* ErrorList() const;

 signals:
  // By a double click or Enter.
  void LineActivated(int line);
  void FirstUncheckedRequested();

 private:
  std::unique_ptr<Ui::RankingPanel> ui_;
};

}  // namespace lumbo::check
