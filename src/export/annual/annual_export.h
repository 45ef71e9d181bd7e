#pragma once

#include "common/contest.h"
#include "platform/platform.h"
#include "ranking/annual/export_request.h"

namespace lumbo::exports {

// Publishes a band's three sorted annual rankings as a workbook and a PDF file, in the band's folder and in the program
// folder, and tells the operator how it went. The files change all together or not at all. A missing ranking gets no
// sheet.
void ExportAnnual(Platform& platform, const Contest& contest, const ranking::AnnualExportRequest& request);

}  // namespace lumbo::exports
