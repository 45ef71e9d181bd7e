#pragma once

#include <QGroupBox>

#include <memory>

#include "check/log_check/locator_doubts.h"
#include "check/ui/check_panel.h"
#include "check/ui/check_window.h"
#include "check/ui/time_panel.h"

namespace Ui {
class Frame_Controllo_locatori;
}

namespace lumbo::check {

// The first stage of a check: the locator doubts with the evidence on the chosen one, and the time errors.
class LocatorPanel : public QGroupBox {
 public:
  LocatorPanel(Platform& platform, FT8_02_Controlli& window, const CommandRunner& run);
  ~LocatorPanel() override;

  // Empty but for the station and its score.
  void Reset(const LogCheck& check);
  void ShowTotals(const Tally& totals);
  void ShowDoubts(const LogCheck& check);
  void ShowDeductedKm(qint64 km);

  TimePanel& Times() { return *times_; }
  QPushButton* ErrorListButton() const;

 private:
  void ConnectAnswers(Handlers& handlers, const CommandRunner& run);
  void ConnectLookUps(Handlers& handlers, const CommandRunner& run);
  void Accept(LogCheck& check);

  void ClearEvidence();
  void ShowEvidence(const Doubt& doubt, const DoubtExamination& examination);
  void ShowSuggestion(Verdict verdict);
  void ShowDeclaration(const QString& note);
  void OfferMap(const QString& locator);

  std::unique_ptr<Ui::Frame_Controllo_locatori> ui_;
  FT8_02_Controlli& window_;
  TimePanel* times_;
  QString mapLocator_;
};

}  // namespace lumbo::check
