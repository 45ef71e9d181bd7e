#pragma once

#include <memory>

#include "common/contest.h"
#include "common/ui/window.h"

namespace Ui {
class FT8_09_Cancella_log;
}

namespace lumbo::check {

// Shows a band's ranking alone and, once its menu has armed it, deletes the log of the row that is clicked.
class FT8_09_Cancella_log : public Window {
  Q_OBJECT

 public:
  FT8_09_Cancella_log(Platform& platform, const Contest& contest);
  ~FT8_09_Cancella_log() override;

  // Shows the window with this ranking. The program ends if the file is missing.
  void ShowRankingOnly(const QString& rankingPath);

 signals:
  void Exited(bool logDeleted);

 private:
  enum class Positions { Hidden, Shown };

  void LoadRanking(Positions positions);
  void OfferDeletion(int row);
  void esci_da_cla();

  std::unique_ptr<Ui::FT8_09_Cancella_log> ui_;
  const Contest& contest_;
  QString rankingPath_;
  QStringList lines_;  // of the ranking, without the empty ones
  bool deletionArmed_ = false;
  bool logDeleted_ = false;
};

}  // namespace lumbo::check
