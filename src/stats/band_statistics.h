#pragma once

#include <QMap>
#include <QStringList>

#include <optional>
#include <vector>

#include "common/category.h"
#include "stats/classification.h"
#include "stats/library.h"

// The statistics of one band, of the logs as they were inserted: the penalties of the check play no part.
namespace lumbo::stats {

// The lines of the band's files; nothing for one that is missing.
struct BandStores {
  std::optional<QStringList> Ranking;
  std::optional<QStringList> QsoLibrary;
  std::optional<QStringList> Entrants;
};

// By square: "JN45".
using SquareCounts = QMap<QString, qint64>;

struct BandActivity {
  LibraryEntry Dx;
  QString DxOwnerLocator;  // empty if the owner is not in the entrants list
  qint64 QrbTotal = 0;
  // Up to 100, 300, 500, 700, 900 and 999 km, and beyond. The band's last class takes all that is left.
  std::vector<qint64> QrbClassCount;

  // The lists are in ascending order.
  QStringList OnAirCalls;
  CallClasses Classes;
  QStringList DistinctLocators;
  QStringList DistinctSquares;
  QStringList DistinctFields;
  QStringList ForeignQsos;  // the call and locator of each, as the library has them

  AreaCounts AreaActiveCount;
  SquareCounts LogsBySquare;
  SquareCounts QsosBySquare;
};

struct BandStatistics {
  Category Band = Category::Eu2;
  qint64 Logs = 0;
  std::optional<qint64> BandQsoTotal;  // as declared; nothing without a ranking
  bool HasEntrantsList = false;
  std::optional<BandActivity> Activity;  // nothing for a band that is skipped for want of a library
};

BandStatistics ComputeBand(Category category, const BandStores& stores, const ClubStations& clubs);

}  // namespace lumbo::stats
