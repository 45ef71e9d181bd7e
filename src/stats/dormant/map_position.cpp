/*
 * Turns a locator into coordinates on one of five maps by table lookup. Plot finds the field's
 * west and south edges from the first two letters, moves by whole squares for the two digits and
 * then by an offset inside the square. PlotLocator takes that offset from PlotSubsquare, while the
 * two centre functions pass a fixed one. The plotting functions return a changed copy of the
 * position they are given, so what cannot be determined carries over from it.
 */
#include "stats/dormant/map_position.h"

#include <array>
#include <optional>
#include <vector>

#include "common/text.h"

namespace lumbo::stats {
namespace {

// The offset tables are matched to these letters by position, and SubsquareRowText counts down
// from their number, 24.
constexpr QStringView kSubsquares = u"ABCDEFGHIJKLMNOPQRSTUVWX";

// The place of the character in this column among the letters.
std::optional<qsizetype> PlaceAmong(QStringView letters, QStringView text, qsizetype column) {
  // Columns are counted from 1. The length is tested first, so that a short text gives no place
  // instead of an access beyond its end.
  const qsizetype place = text.size() < column ? -1 : letters.indexOf(text[column - 1]);
  return place < 0 ? std::nullopt : std::optional(place);
}

struct LetterTable {
  QStringView Letters;
  // One value for each letter, in the same order; at() throws if there are too few.
  std::vector<int> Values;

  std::optional<int> ValueAt(QStringView locator, qsizetype column) const {
    const auto place = PlaceAmong(Letters, locator, column);
    return place ? std::optional(Values.at(*place)) : std::nullopt;
  }
};

struct Map {
  double SquareWidth;
  double SquareHeight;
  LetterTable Columns;
  LetterTable Rows;
  LetterTable SubColumns;
  LetterTable SubRows;
};

// In the order of MapScale. The steps are not all even, and no formula may replace them.
const Map& MapOf(MapScale scale) {
  static const std::array<Map, 5> kMaps{{
      {.SquareWidth = 20,
       .SquareHeight = 11,
       .Columns = {u"HIJKL", {-140, 60, 260, 460, 660}},
       .Rows = {u"QPONMLKJIHGF", {22, 132, 242, 352, 462, 572, 682, 792, 902, 1012, 1122, 1232}},
       .SubColumns = {kSubsquares,
                      {1, 2, 3, 3, 4, 5, 6, 7, 8, 8, 9, 10, 11, 12, 13, 13, 14, 15, 16, 17, 18, 18, 19, 20}},
       .SubRows = {kSubsquares, {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11}}},
      {.SquareWidth = 21,
       .SquareHeight = 10.5,
       .Columns = {u"IJKL", {0, 211, 422, 633}},
       .Rows = {u"PONMLKJIHGF", {105, 211, 316, 422, 527, 632, 737, 842, 947, 1052, 1157}},
       .SubColumns = {kSubsquares,
                      {1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 10, 11, 11, 12, 13, 14, 15, 16, 17, 18, 18, 19, 20, 21}},
       .SubRows = {kSubsquares, {0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 7, 7, 8, 8, 9, 9, 10, 10, 11}}},
      {.SquareWidth = 39,
       .SquareHeight = 19,
       .Columns = {u"IJK", {-195, 195, 585}},
       .Rows = {u"PONMLKJIHGF", {19, 209, 399, 589, 779, 969, 1159, 1349, 1539, 1689, 1879}},
       .SubColumns = {kSubsquares,
                      {1, 2, 4, 6, 8, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 35, 36, 37, 38, 38}},
       .SubRows = {kSubsquares, {1, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 8, 9, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}}},
      {.SquareWidth = 70,
       .SquareHeight = 35,
       .Columns = {u"IJKL", {-700, 0, 700, 1400}},
       .Rows = {u"PONMLKJIHGF", {-315, 35, 385, 733, 1085, 1435, 1785, 2135, 2485, 2835, 3185}},
       .SubColumns = {kSubsquares,
                      {1, 4, 7, 10, 13, 16, 19, 21, 24, 27, 30, 33, 36, 39, 42, 45, 48, 51, 54, 56, 59, 62, 66, 69}},
       .SubRows = {kSubsquares,
                   {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 19, 20, 21, 23, 24, 26, 27, 29, 30, 32, 33, 35}}},
      {.SquareWidth = 120,
       .SquareHeight = 60,
       .Columns = {u"IJK", {-1560, -360, 840}},
       .Rows = {u"PONMLKJIHGF", {-660, -60, 540, 1140, 1740, 2340, 2940, 3540, 4140, 4740, 5340}},
       .SubColumns = {kSubsquares, {1,  6,  11, 16, 21, 26, 31, 36, 41,  46,  51,  56,
                                    61, 66, 71, 76, 81, 86, 91, 96, 101, 106, 111, 117}},
       .SubRows = {kSubsquares,
                   {2, 5, 7, 10, 12, 15, 17, 20, 22, 25, 27, 30, 32, 34, 37, 39, 42, 44, 47, 49, 52, 54, 57, 59}}},
  }};
  // The enum's value is the index, so a new scale needs its map at the same place.
  return kMaps.at(static_cast<size_t>(scale));
}

// The point that lies so far east and north of the square's south-west corner.
MapPosition Plot(MapScale scale, QStringView locator, double east, double north, MapPosition position) {
  const Map& map = MapOf(scale);
  // X and Y are settled apart: a first letter off the map leaves all X values alone, even the
  // square's, while Y can still change.
  if (const auto west = map.Columns.ValueAt(locator, 1)) {
    position.PlotFieldX = *west;
    position.PlotSquareX = static_cast<int>(NumberField(locator, {3, 1}));
    position.PlotX = *west + map.SquareWidth * position.PlotSquareX + east;
  }
  if (const auto south = map.Rows.ValueAt(locator, 2)) {
    position.PlotFieldY = *south;
    position.PlotSquareY = static_cast<int>(NumberField(locator, {4, 1}));
    // The steps are subtracted because Y grows southwards while the square digits count
    // northwards.
    position.PlotY = *south - map.SquareHeight * position.PlotSquareY - north;
  }
  return position;
}

}  // namespace

MapPosition PlotSubsquare(MapScale scale, QStringView locator, MapPosition from) {
  from.PlotSubX = MapOf(scale).SubColumns.ValueAt(locator, 5).value_or(from.PlotSubX);
  from.PlotSubY = MapOf(scale).SubRows.ValueAt(locator, 6).value_or(from.PlotSubY);
  return from;
}

MapPosition PlotLocator(MapScale scale, QStringView locator, MapPosition from) {
  // The offsets must be known before the point is plotted. On Units20, "JN45AB" gives X = 260 + 20
  // * 4 + 1 = 341 and Y = 352 - 11 * 5 - 1 = 296. "JN45" with the default position has offsets of
  // 0 and gives the square's south-west corner, 340 and 297.
  const MapPosition inSquare = PlotSubsquare(scale, locator, from);
  return Plot(scale, locator, inSquare.PlotSubX, inSquare.PlotSubY, inSquare);
}

MapPosition PlotSquareCentre20(QStringView locator, MapPosition from) {
  // "JN45" gives X = 260 + 80 + 10 = 350 and Y = 352 - 55 - 5.5 = 291.5. PlotSubX and PlotSubY
  // stay as passed in.
  return Plot(MapScale::Units20, locator, 10, 5.5, from);
}

MapPosition PlotSquareCentre21(QStringView locator, MapPosition from) {
  return Plot(MapScale::Units21, locator, 10.5, 5, from);
}

QString SubsquareRowText(QStringView line, const QString& otherwise) {
  const auto place = PlaceAmong(kSubsquares, line, 31);
  // P has place 15, and 24 - 15 = 9 is padded to "09".
  return place ? QString::number(kSubsquares.size() - *place).rightJustified(2, '0') : otherwise;
}

}  // namespace lumbo::stats
