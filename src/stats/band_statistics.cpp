/*
 * Turns the stored lines of one band into its statistics. ComputeBand takes the log count and
 * declared QSO total from the ranking, then parses the library and entrants list and passes them
 * to ComputeActivity, which gathers the results of the small counting functions. Nothing here
 * reads files or keeps state between calls, and a missing store is treated as an empty list
 * wherever lines are needed.
 */
#include "stats/band_statistics.h"

#include <QSet>

#include <algorithm>

#include "common/ranking_row.h"
#include "platform/text_order.h"
#include "stats/bands.h"
#include "stats/listing.h"

namespace lumbo::stats {
namespace {

using Entrants = std::vector<logs::entrants::Entry>;

QStringList RowsOf(const QStringList& ranking) {
  // The first line is not an entrant's row. Blank rows must go as well, since the number of rows
  // becomes the number of logs.
  QStringList rows = ranking.mid(1);
  rows.removeIf([](const QString& row) { return IsBlank(row); });
  return rows;
}

Entrants ParseEntrants(const QStringList& lines) {
  Entrants entrants;
  for (const QString& line : lines) entrants.push_back(logs::entrants::Parse(line));
  return entrants;
}

QString FindDxOwnerLocator(const LibraryEntry& dx, const Entrants& entrants, Category category) {
  // Searched from the end, so the last entry wins if a call is listed twice. The category must
  // match too, as the same call may be entered in another one with a different locator.
  const auto owner = std::find_if(entrants.rbegin(), entrants.rend(), [&](const logs::entrants::Entry& entrant) {
    return Trim(entrant.Call) == Trim(dx.Owner) && entrant.CategoryCode == Info(category).Code;
  });
  return owner == entrants.rend() ? QString() : owner->Locator;
}

std::vector<qint64> CountQrbClasses(const Library& library, size_t classes) {
  constexpr std::array<qint64, 6> kLongestInClass{100, 300, 500, 700, 900, 999};
  std::vector<qint64> counts(classes);
  for (const LibraryEntry& qso : library) {
    if (qso.Points <= 0) continue;  // a repeat has no distance
    // The limits are inclusive: 300 km gives index 1, 301 km index 2, and 1000 km index 6. With
    // seven classes that last one has its own place; with six, min puts it in index 5. At least
    // one class is required, or classes - 1 would wrap round.
    const size_t index =
        std::lower_bound(kLongestInClass.begin(), kLongestInClass.end(), qso.Points) - kLongestInClass.begin();
    ++counts[std::min(index, classes - 1)];
  }
  return counts;
}

// What follows the last "/" is a suffix unless it is the longer part, as in DL/Q1AAA.
QString WithoutPortableSuffix(QString call) {
  // Q1AAA/P has 1 character after the stroke and 5 before it, so it becomes Q1AAA. In DL/Q1AAA
  // there are 5 after and 2 before, so it stays. The loop repeats to remove several suffixes, and
  // a stroke in first place ends it.
  for (qsizetype stroke = call.lastIndexOf('/'); stroke > 0 && call.size() - stroke - 1 <= stroke;) {
    call.truncate(stroke);
    stroke = call.lastIndexOf('/');
  }
  return call;
}

// Of the forms of one call, the first in ascending order stands for all.
QStringList CallsOnAir(const Library& library, const Entrants& entrants, bool listedEntrantsCount) {
  QStringList candidates;
  for (const LibraryEntry& qso : library) {
    candidates.append(qso.Worked);
    // Owners come from the library or from the entrants list, not from both. The worked stations
    // count either way.
    if (!listedEntrantsCount) candidates.append(qso.Owner);
  }
  if (listedEntrantsCount) {
    for (const logs::entrants::Entry& entrant : entrants) candidates.append(entrant.Call);
  }
  QStringList calls;
  QSet<QString> stations;
  // The order decides which form is kept: Q1AAA sorts before Q1AAA/P and so stands for both. If
  // only Q1AAA/M and Q1AAA/P occur, Q1AAA/M is listed with its suffix.
  for (const QString& call : SortedDistinct(std::move(candidates))) {
    const QString station = WithoutPortableSuffix(call);
    if (call.isEmpty() || stations.contains(station)) continue;
    stations.insert(station);
    calls.append(call);
  }
  return calls;
}

QStringList ForeignQsos(const Library& library) {
  using logs::qso_library::kLocator, logs::qso_library::kWorked;
  QStringList qsos;
  for (const LibraryEntry& qso : library) {
    if (qso.Worked.isEmpty() || IsItalian(qso.Worked)) continue;
    // One cut covers both fields, which relies on the locator following the worked call directly
    // in the line. A station worked twice appears twice.
    qsos.append(Field(qso.Line, {kWorked.First, kWorked.Width + kLocator.Width}));
  }
  return SortedIgnoringCase(std::move(qsos));
}

AreaCounts CountActiveByArea(const QStringList& rankingRows, const ClubStations& clubs) {
  AreaCounts counts;
  for (const QString& row : rankingRows) {
    // Rows whose call yields no area are left out, so the counts may add up to less than the
    // number of rows.
    if (const auto area = AreaOfEntrant(ranking_row::CallOf(row), clubs)) ++counts[*area];
  }
  return counts;
}

template <class Located>
SquareCounts CountBySquare(const std::vector<Located>& items) {
  SquareCounts counts;
  for (const Located& item : items) {
    const QString square = item.Locator.left(4);
    // The size test comes first because it guards the two index accesses. JN45AB counts for JN45;
    // a shorter locator, or one without digits in third and fourth place, is skipped.
    if (square.size() == 4 && square[2].isDigit() && square[3].isDigit()) ++counts[square];
  }
  return counts;
}

BandActivity ComputeActivity(Category category, const QStringList& rankingRows, const Library& library,
                             const Entrants& entrants, const ClubStations& clubs) {
  const BandInfo& band = BandOf(category);
  BandActivity activity{.Dx = LongestQso(library),
                        .QrbClassCount = CountQrbClasses(library, band.DistanceClasses),
                        .OnAirCalls = CallsOnAir(library, entrants, band.IsMainBand),
                        .DistinctLocators = DistinctWorked(library, LocatorPart::Locator),
                        .DistinctSquares = DistinctWorked(library, LocatorPart::Square),
                        .DistinctFields = DistinctWorked(library, LocatorPart::Field),
                        .ForeignQsos = ForeignQsos(library),
                        .AreaActiveCount = CountActiveByArea(rankingRows, clubs),
                        .LogsBySquare = CountBySquare(entrants),
                        .QsosBySquare = CountBySquare(library)};
  // This and the next step read Dx and OnAirCalls, so they must follow the initialiser.
  activity.DxOwnerLocator = FindDxOwnerLocator(activity.Dx, entrants, category);
  activity.Classes = ClassifyCalls(activity.OnAirCalls, clubs);
  // In a double, since no damaged line can make that overflow.
  double kilometres = 0;
  for (const LibraryEntry& qso : library) kilometres += static_cast<double>(qso.Points);
  // Converting a double outside the range of qint64 is undefined; 1e18 lies well within it.
  activity.QrbTotal = static_cast<qint64>(std::clamp(kilometres, -1e18, 1e18));
  return activity;
}

}  // namespace

BandStatistics ComputeBand(Category category, const BandStores& stores, const ClubStations& clubs) {
  const QStringList rows = RowsOf(stores.Ranking.value_or(QStringList()));
  BandStatistics statistics{.Band = category, .Logs = rows.size(), .HasEntrantsList = stores.Entrants.has_value()};
  if (stores.Ranking) {
    // Set to 0 first, so an empty ranking gives a total of 0 while a missing one gives none.
    statistics.BandQsoTotal = 0;
    for (const QString& row : rows) *statistics.BandQsoTotal += NumberField(row, ranking_row::kQsos);
  }
  if (stores.QsoLibrary || BandOf(category).IsMainBand) {
    statistics.Activity = ComputeActivity(category, rows, ParseLibrary(stores.QsoLibrary.value_or(QStringList())),
                                          ParseEntrants(stores.Entrants.value_or(QStringList())), clubs);
  }
  return statistics;
}

}  // namespace lumbo::stats
