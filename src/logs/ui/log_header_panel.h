#pragma once

#include <QHash>
#include <QWidget>

#include <memory>

#include "logs/reading/log_reader.h"

class QLineEdit;

namespace Ui {
class LogHeaderPanel;
}

namespace lumbo::logs {

// The header, the declared totals and the score of the log being read.
class LogHeaderPanel : public QWidget {
  Q_OBJECT

 public:
  explicit LogHeaderPanel(QWidget* parent);
  ~LogHeaderPanel() override;

  // Shows the log as far as it was read, and marks the box at fault.
  void ShowLog(const Reading& log);
  void ShowCorrection(const QString& category);

  // Leaves the file's name and the score box.
  void ClearLogHeaderPanel();
  void ClearScore();

 private:
  void ShowHeader(const LogHeader& header);
  void ShowTotals(const LogHeader& header);
  void ShowQsoBlock(const Reading& log);
  void MarkFaults(const Reading& log);
  // The background, and a text colour that can be read on it.
  void Paint(QLineEdit* box, QColor back);

  std::unique_ptr<Ui::LogHeaderPanel> ui_;
  QHash<const QLineEdit*, QColor> designedText_;
};

}  // namespace lumbo::logs
