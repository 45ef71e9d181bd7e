#pragma once

#include "platform/workbook/sheet.h"

// The look of rows 1 to 4 of a monthly ranking sheet.
namespace lumbo::exports {

// Writes the contest's title, the sheet's title and the contact line, and formats the four rows.
void FormatTitleBlock(Sheet& sheet, const QString& contestYear, const QString& title, const QString& infoLine);

// Turns a finished title block into the warning that the ranking is not valid, with `notice` for the contact line.
void ShowInvalidBanner(Sheet& sheet, const QString& title, const QString& notice);

// Other fonts for the sheet's title, with the band in Times. No sheet uses them at present.
void Macro3(Sheet& sheet);

}  // namespace lumbo::exports
