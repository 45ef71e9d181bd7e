#pragma once

#include <QStringList>

#include <vector>

#include "logs/stores.h"

// What both the run and the clicks on its totals take from a category's QSO library.
namespace lumbo::stats {

struct LibraryEntry : logs::LibraryQso {
  QString Line;
};

using Library = std::vector<LibraryEntry>;

// Without the lines that are struck out.
Library ParseLibrary(const QStringList& lines);

// The first of the longest QSOs; an empty one if none has points.
LibraryEntry LongestQso(const Library& library);

// How much of a locator counts. The value is its length.
enum class LocatorPart { Field = 2, Square = 4, Locator = 6 };

// Each worked field, square or locator once, in ascending order.
QStringList DistinctWorked(const Library& library, LocatorPart part);

}  // namespace lumbo::stats
