#pragma once

#include <QWidget>

#include <memory>

#include "ranking/multipliers/countries.h"
#include "ranking/multipliers/final_score.h"

namespace Ui {
class ScorePanel;
}

namespace lumbo::ranking {

// The boxes that show how the selected entrant's final score comes about.
class ScorePanel : public QWidget {
  Q_OBJECT

 public:
  explicit ScorePanel(QWidget* parent);
  ~ScorePanel() override;

  // Whether the operator wants the penalised QSOs left out.
  bool CountsErrors() const;

  void ClearScoreBoxes();
  void ShowEntrant(const Entrant& entrant);
  void ShowCountries(const CountryTally& countries);
  void ShowScore(const SquareTally& squares, qint64 finalScore);

 signals:
  void RescoreRequested();

 private:
  std::unique_ptr<Ui::ScorePanel> ui_;
};

}  // namespace lumbo::ranking
