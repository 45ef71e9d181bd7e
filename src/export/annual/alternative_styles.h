#pragma once

#include "platform/workbook/sheet.h"

// A second look for the annual sheets, and two notes to put under them. No export calls them.
namespace lumbo::exports {

// Rows 2 to 4.
void FormatTitleRowsAlt(Sheet& sheet);

// At most three pages with a title block, the first of 30 entrants.
void RepeatTitleBlocksOld(Sheet& sheet);

void WriteNotApplicableNote(Sheet& sheet, int row);
// Two rows below the last entrant.
void WriteQsoErrorNote(Sheet& sheet);

}  // namespace lumbo::exports
