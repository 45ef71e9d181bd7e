/*
 * Lays out and fills two grids, one of Italian areas and one of countries. In the first the rows
 * follow the order of kTableAreas; in the second a country's row number comes from the prefix
 * table, and setup and filling both use it, so headers and counts stay side by side. A run writes
 * the columns that ColumnOf gives, while the count of a single category goes to a spare column.
 */
#include "stats/ui/grid_contents.h"

#include "common/text.h"
#include "common/ui/controls.h"

namespace lumbo::stats {
namespace {

// The areas take the rows from 1 on, and the total follows the last of them.
constexpr int kAreaTotalRow = kTableAreas.size() + 1;

// The first four rows match the order of the labels in SetUpCountryGrid. Row numbers in the prefix
// table must not exceed kLastRow, since a count needs an existing cell.
enum CountryGridRow : int {
  kForeignTotalRow = 1,
  kItalyTotalRow = 2,
  kGrandTotalRow = 3,
  kPortableRow = 4,
  kFirstCountryRow = 6,
  kOthersRow = 55,
  kLastRow = 57,
};
constexpr int kSpareColumn = 8;

void ShowByCountry(CountGrid& grid, int column, const CountryCounts& counts, qint64 others) {
  // Goes through the whole table and not just the counts, so a country without QSOs gets a 0 that
  // overwrites an earlier number.
  for (const Country& country : CountryPrefixTable()) grid.SetCount(country.Row, column, counts.value(country.Row));
  grid.SetCount(kOthersRow, column, others);
}

void PaintColumn(CountGrid& grid, int column, QColor header, QColor countries) {
  grid.SetColor(0, column, header);
  for (int row = kFirstCountryRow; row <= kOthersRow; ++row) grid.SetColor(row, column, countries);
}

}  // namespace

void SetUpAreaGrid(CountGrid& grid) {
  grid.SetShape(kAreaTotalRow, {43, 43, 43, 43, 43, 43, 43, 43, 43});
  int row = 0;
  for (const Area area : kTableAreas) grid.SetText(++row, 0, AreaTableLabel(area));
  grid.SetText(kAreaTotalRow, 0, "Totale");
}

void SetUpCountryGrid(CountGrid& grid) {
  grid.SetShape(kLastRow, {43, 43, 43, 43, 47, 47, 47, 50, 47});
  int row = 0;
  for (const char* total : {"Tot. Estero", "Tot. Italia", "Totali", "Portatili"}) {
    grid.SetText(++row, 0, total);
    // SetShape creates its cells centred, so these longer headers are set to the left one by one.
    grid.Cell(row, 0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  for (const Country& country : CountryPrefixTable()) grid.SetText(country.Row, 0, country.Header);
  grid.SetText(kOthersRow, 0, "altri");
}

int ColumnOf(Category category) { return static_cast<int>(category) + 1; }

void ShowAreas(CountGrid& grid, Category category, const CallClasses& classes) {
  int row = 0;
  for (const Area area : kTableAreas) grid.SetCount(++row, ColumnOf(category), classes.AreaOnAirCount.value(area));
  grid.SetCount(kAreaTotalRow, ColumnOf(category), classes.ItalyCallTotal());
}

void ShowCountries(CountGrid& grid, Category category, const CallClasses& classes) {
  const int column = ColumnOf(category);
  grid.SetCount(kForeignTotalRow, column, classes.ForeignCallTotal());
  grid.SetCount(kItalyTotalRow, column, classes.ItalyCallTotal());
  grid.SetText(kGrandTotalRow, column, SignColumn(classes.ForeignCallTotal() + classes.ItalyCallTotal()));
  grid.SetCount(kPortableRow, column, classes.PortableOnAirCount);
  ShowByCountry(grid, column, classes.CountryOnAirCount, classes.OtherCalls.size());
}

void FillForeignQsoGrid(CountGrid& grid, const QString& category, const CategoryQsos& qsos) {
  // 1IT and 1EC share column 9. Column 8 has no category because it takes the counts, and a
  // category outside this map marks no column.
  static const QMap<QString, int> kColumns{{"2EU", 1}, {"3EU", 2}, {"4EU", 3}, {"2K3", 4}, {"5K7", 5},
                                           {"10G", 6}, {"24G", 7}, {"1IT", 9}, {"1EC", 9}};
  // Resetting the columns first removes the mark of the category that was counted before.
  for (int column = 1; column <= CountGrid::kLastColumn; ++column) PaintColumn(grid, column, kButtonFace, kWhite);
  if (category != kAllCategories) {
    grid.SetText(0, kSpareColumn, "QSO");
    // The loop above has just given this header the plain colour, so the red has to follow it. For
    // all categories together the header keeps its text and stays plain.
    grid.SetColor(0, kSpareColumn, kRed);
  }
  if (kColumns.contains(category)) PaintColumn(grid, kColumns.value(category), kRed, kYellow);
  ShowByCountry(grid, kSpareColumn, qsos.ByCountry, qsos.Others);
}

}  // namespace lumbo::stats
