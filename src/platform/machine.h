#pragma once

#include <QStringList>
#include <QSysInfo>

namespace lumbo {

// What the program asks about the computer. Our own workbook layer takes Excel's place on every system, so the
// spreadsheet answers are its answers.
class Machine {
 public:
  virtual ~Machine() = default;

  virtual QString ProductName() const { return QSysInfo::prettyProductName(); }
  // Throws RunError when no spreadsheet can be reached.
  virtual QString ExcelVersionText() const { return "16.0"; }
  virtual bool OfficeLibraryFound() const { return true; }
  virtual bool IsExcelRunning() const { return false; }

  // The major version; 0 when it cannot be read.
  int ExcelVersion() const;
  // Whether the spreadsheet is too old to write PDF files, or missing.
  bool NoPdfExport() const { return ExcelVersion() < kOldestUsableExcel; }

  static constexpr int kOldestUsableExcel = 14;
};

}  // namespace lumbo
