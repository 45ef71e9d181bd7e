#pragma once

#include <QWidget>

#include <memory>

#include "check/log_check/error_recorder.h"
#include "check/ui/check_panel.h"
#include "check/ui/two_log_view.h"

namespace Ui {
class TimePanel;
}

namespace lumbo::check {

// The QSOs on whose time the two logs disagree: the right-hand column of the locator panel.
class TimePanel : public QWidget {
  Q_OBJECT

 public:
  TimePanel(Platform& platform, TwoLogView& twoLogs, const CommandRunner& run);
  ~TimePanel() override;

  // Empty, for the check of this station.
  void Reset(const QString& call);
  void ShowResult(const LogCheck& check);
  void ShowErrors(const LogCheck& check);
  void ShowMessage(const QString& text);
  // From now on the list stands for errors in the reports, of which FT8 has none.
  void ShowReportStage(const LogCheck& check);

 signals:
  void KmDeducted(qint64 km);

 private:
  void Confirm(LogCheck& check, Decision decision);
  void ShowAnswered(const LogCheck& check);
  void ShowChosen(const LogCheck& check);

  std::unique_ptr<Ui::TimePanel> ui_;
  TwoLogView& twoLogs_;
  bool inReportStage_ = false;
};

}  // namespace lumbo::check
