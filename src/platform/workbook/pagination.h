#pragma once

#include <QSizeF>

#include <vector>

#include "platform/workbook/sheet.h"

namespace lumbo {

// In points.
QSizeF PaperSize(const PageSetup& page);

// The bottom margin, widened where the footer would not fit under the rows.
double MarginUnderRows(const PageSetup& page);

// The cells of each page, up to the last cell with a value, a fill or a border. A page ends at a manual break, and
// before a row that would reach the margin under the rows. A page without anything to print is left out. All the
// columns go on one page: the print scale must see to it that they fit.
std::vector<Range> Paginate(const Sheet& sheet);

}  // namespace lumbo
