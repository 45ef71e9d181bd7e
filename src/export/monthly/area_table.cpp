/*
 * Draws the frame, headings and row labels of a table of call areas, leaving its figures blank.
 */
#include "export/monthly/area_table.h"

#include "export/palette.h"

namespace lumbo::exports {

void LayoutAreaTable(Sheet& sheet) {
  sheet.Merge("B4:O4");
  sheet.SetAlignment("B4:O4", Align::Center);
  sheet.CenterVertically("B4:AE8");

  // Column 2 is B; the fourteen areas end in column 15, O, the last one of the ranges formatted
  // here.
  int column = 2;
  for (const char* area :
       {"I 0", "IX1", "I 1", "I 2", "I 3", "IN3", "IV3", "I 4", "I 5", "I 6", "I 7", "I 8", "IT9", "IS0"}) {
    sheet.SetValue({5, column++}, area);
  }
  sheet.SetFont("B5:O5", {.Name = "Bookman Old Style", .Bold = true});
  sheet.SetFill("B5:O5", CellFill::Solid(kPaleViolet));
  sheet.SetValue("A6", "NO Log");
  sheet.SetValue("A7", "LOG");
  sheet.SetValue("A8", "Totali");
  // Rows 5 to 8 belong to the table and are 17 high; rows 9 to 150 get 13.
  for (int row = 5; row <= 150; ++row) sheet.SetRowHeight(row, row <= 8 ? 17 : 13);

  sheet.SetBorders("B5:O8", kAllEdges, Line::Thin);
  sheet.SetBorders("A6:A7", kOutline, Line::Thin);
  // Follows the thin borders, because it replaces the line between rows 6 and 7 with a finer one.
  sheet.SetBorders("A6:O6", kBottomEdge, Line::Hair);
}

}  // namespace lumbo::exports
