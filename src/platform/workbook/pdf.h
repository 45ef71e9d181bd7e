#pragma once

#include <QByteArray>

#include "platform/workbook/sheet.h"

namespace lumbo {

// The printed pages of the sheet as a PDF document with this title: real text, fonts embedded. Throws
// RunError(kSpreadsheetError) when the sheet has nothing to print.
QByteArray PdfBytes(const Sheet& sheet, const QString& title);

}  // namespace lumbo
