#pragma once

#include <QGroupBox>
#include <QTimer>

#include <memory>

#include "check/log_check/log_check.h"
#include "check/ui/check_panel.h"
#include "check/ui/check_window.h"

namespace Ui {
class Frame_unici;
}

namespace lumbo::check {

// The last two stages of a check: the unique calls with the evidence on the chosen one, then the QSOs NOT IN LOG.
class UniquePanel : public QGroupBox {
 public:
  UniquePanel(Platform& platform, FT8_02_Controlli& window, const CommandRunner& run);
  ~UniquePanel() override;

  // Whichever of the two stages the check is in; in any other the panel hides.
  void Show(const LogCheck& check);
  void PutAway();
  void ShowTotals(const Tally& totals);
  void FocusCallError();

  QPushButton* ErrorListButton() const;

 protected:
  bool eventFilter(QObject* label, QEvent* event) override;

 private:
  void ConnectUniqueCalls(Handlers& handlers, const CommandRunner& run);
  void ConnectLookUps(Handlers& handlers, const CommandRunner& run);
  void ConnectNotInLog(Handlers& handlers, const CommandRunner& run);
  void Arrange(Stage stage);
  void ShowNext(const LogCheck& check);

  void ShowUniqueQsos(const LogCheck& check);
  void ShowEvidence(const UniqueQso& qso, const UniqueExamination& examination);
  void ShowNotices(const UniqueExamination& examination);
  void ShowSuggestion(const UniqueQso& qso, const UniqueExamination& examination);
  void ShowSearching(bool searching);
  void OfferLogOf(const QString& call);
  void Blink(bool on);

  void ShowMissingQsos(const LogCheck& check);
  void SuggestPenalty(bool penalty);
  void CompareLogs(const LogCheck& check);

  std::unique_ptr<Ui::Frame_unici> ui_;
  FT8_02_Controlli& window_;
  QTimer blinker_{this};
  QString soughtCall_;  // whose log "cerca sul log di" opens
};

}  // namespace lumbo::check
