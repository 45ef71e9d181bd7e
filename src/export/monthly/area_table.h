#pragma once

#include "platform/workbook/sheet.h"

namespace lumbo::exports {

// Lays out an empty table of the Italian call areas in A4:O8. No sheet carries one at present.
void LayoutAreaTable(Sheet& sheet);

}  // namespace lumbo::exports
