#pragma once

#include <QByteArray>

#include "platform/workbook/sheet.h"

namespace lumbo {

// The workbook as an .xlsx file, in which a gradient becomes a solid colour. Throws RunError(kSpreadsheetError) for a
// workbook without sheets, for a sheet name that is not allowed, and when the file cannot be put together.
QByteArray XlsxBytes(const Workbook& workbook);

}  // namespace lumbo
