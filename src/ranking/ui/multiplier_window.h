#pragma once

#include <memory>
#include <optional>

#include "common/ui/window.h"
#include "ranking/multipliers/band_progress.h"
#include "ranking/multipliers/entrant_logs.h"
#include "ranking/multipliers/final_ranking.h"

class QLabel;
class QPushButton;
class QTimer;

namespace Ui {
class FT8_08_Moltiplier;
}

namespace lumbo::ranking {

// Step 5. One visit scores and saves the general, HP and LP ranking of one band; the next visit needs a new window.
class FT8_08_Moltiplier : public Window {
  Q_OBJECT

 public:
  FT8_08_Moltiplier(Platform& platform, Contest& contest);
  ~FT8_08_Moltiplier() override;

 signals:
  void RankingSaved();

 private:
  struct BandButtons {
    QPushButton* Option;
    std::array<QPushButton*, kRankingKinds.size()> Load;
  };

  void ConnectLoadPanel();
  QPushButton* LoadButton(Category category, RankingKind kind) const;
  void ShowStatus(RankingKind kind, bool done);

  void ChooseBand(Category chosen);
  void OpenGeneral(Category category);
  void OpenPowerClass(Category category, RankingKind kind);
  void Choose(Category category, RankingKind kind);
  bool Load();

  void ScoreSelectedRow();
  void Score(int line);
  void ClearScoreBoxes();

  void Save();
  void MarkDone();
  void AfterSaveReset();
  void Blink();
  void StopBlink();

  void WarnAndExit();
  void Exit();

  Contest& contest_;
  std::unique_ptr<Ui::FT8_08_Moltiplier> ui_;
  PerCategory<BandButtons> bands_;
  QTimer* timer_;
  int blinkTicks_ = 0;

  EntrantLogs logs_;
  std::optional<FinalRanking> ranking_;
  BandProgress progress_;
  bool awaitsSave_ = false;  // from the load to the first save
  bool unsavedChanges_ = false;
};

}  // namespace lumbo::ranking
