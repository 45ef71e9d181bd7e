#pragma once

#include "common/category.h"
#include "stats/classification.h"
#include "stats/dormant/category_qsos.h"
#include "stats/ui/count_grid.h"

// What the grid of the Italian areas and the grid of the countries show.
namespace lumbo::stats {

void SetUpAreaGrid(CountGrid& grid);
void SetUpCountryGrid(CountGrid& grid);

int ColumnOf(Category category);
void ShowAreas(CountGrid& grid, Category category, const CallClasses& classes);
void ShowCountries(CountGrid& grid, Category category, const CallClasses& classes);

// Marks the category's column, if it has one, and shows its QSOs by country in the spare column.
void FillForeignQsoGrid(CountGrid& grid, const QString& category, const CategoryQsos& qsos);

}  // namespace lumbo::stats
