#pragma once

#include <QString>

// Where a locator lies on the contest's maps. X grows eastwards and Y southwards.
namespace lumbo::stats {

// Named by the width of a square on the map.
enum class MapScale { Units20, Units21, Units39, Units70, Units120 };

struct MapPosition {
  int PlotFieldX = 0;  // the field's west edge
  int PlotFieldY = 0;  // its south edge
  int PlotSquareX = 0;
  int PlotSquareY = 0;
  int PlotSubX = 0;  // from the square's west edge
  int PlotSubY = 0;  // from its south edge, northwards
  double PlotX = 0;
  double PlotY = 0;

  bool operator==(const MapPosition&) const = default;
};

// In all of these, a letter that is missing, in lower case or off the map leaves its values as they are in `from`, and
// a square character that is no digit counts as 0.

// Only the two offsets inside the square.
MapPosition PlotSubsquare(MapScale scale, QStringView locator, MapPosition from = {});
MapPosition PlotLocator(MapScale scale, QStringView locator, MapPosition from = {});
// The centre of the square, on the two small maps.
MapPosition PlotSquareCentre20(QStringView locator, MapPosition from = {});
MapPosition PlotSquareCentre21(QStringView locator, MapPosition from = {});

// The row of the subsquare letter in column 31, counted from the north: "24" for A, "01" for X. Else `otherwise`.
QString SubsquareRowText(QStringView line, const QString& otherwise = {});

}  // namespace lumbo::stats
