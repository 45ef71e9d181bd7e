#pragma once

#include "common/category.h"
#include "common/progress.h"

namespace lumbo::ranking {

// What the annual window asks of the export, and the places in which it shows how that is going.
struct AnnualExportRequest {
  Category Band = Category::Eu2;
  bool PdfWanted = true;

  std::function<void(const QString&)> ShowStatus = [](const QString&) {};
  std::function<void(const QString&)> ShowTime = [](const QString&) {};
  Progress ShowSteps = [](qsizetype, qsizetype) {};
  Progress ShowRows = [](qsizetype, qsizetype) {};
};

}  // namespace lumbo::ranking
