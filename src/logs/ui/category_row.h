#pragma once

#include <QWidget>

#include <memory>

#include "logs/reading/log_reader.h"

namespace Ui {
class CategoryRow;
}

namespace lumbo::logs {

// The category of the log being read, the means to correct it, and the number of QSOs that the category holds.
class CategoryRow : public QWidget {
  Q_OBJECT

 public:
  explicit CategoryRow(QWidget* parent);
  ~CategoryRow() override;

  void ShowLog(const Reading& log, const QString& month);
  void ShowQsoCount(Category category, qsizetype count);
  void MarkAsWrong();
  void ShowCorrection(const QString& category, const QString& month);
  void ShowInserted();

  void AllowCorrection(bool allowed);
  QString ChosenCategory() const;

 signals:
  void CorrectionRequested();

 private:
  void ShowCategory(Category category, const QString& month);
  void ColorFields(QColor color);

  std::unique_ptr<Ui::CategoryRow> ui_;
};

}  // namespace lumbo::logs
