#pragma once

#include "common/contest.h"
#include "platform/platform.h"
#include "platform/workbook/sheet.h"

namespace lumbo::exports {

// Tells the operator why the monthly export failed and saves the unfinished workbook under a rescue name. After a
// denied access or the loss of the spreadsheet it ends the program instead.
void ReportExportFailure(Platform& platform, const Contest& contest, const Workbook& unfinished, const RunError& error);

}  // namespace lumbo::exports
