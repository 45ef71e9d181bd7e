#pragma once

#include <QColor>

#include <memory>

#include "common/contest.h"
#include "common/ui/window.h"

namespace Ui {
class FT8_15_Excel_mese;
}

namespace lumbo::exports {

struct ExportedMonth;

// Step 6: the monthly workbook and its PDF files.
class FT8_15_Excel_mese : public Window {
  Q_OBJECT

 public:
  FT8_15_Excel_mese(Platform& platform, Contest& contest);
  ~FT8_15_Excel_mese() override;

  // Before each opening: offers one export of the contest's month.
  void Prepare();

 signals:
  void Exported();

 private:
  void DetectPrinter();
  void DetectExcelProcess();
  void Export();
  void ShowStep(int step);
  void ShowSuccess(const ExportedMonth& month, double seconds);

  Contest& contest_;
  std::unique_ptr<Ui::FT8_15_Excel_mese> ui_;
  // Red only after a complete export.
  QColor exitColor_;
};

}  // namespace lumbo::exports
