/*
 * Finds calls that resemble a doubtful one or were worked in the same locator, and lays them out
 * as rows of text. FindNeighbours gives one entry for each QSO, sorted by row, so a call can occur
 * several times. rank_calls_by_presences counts such repeats and needs equal calls to stand
 * together. The functions share no state and work only on what they are given.
 */
#include "check/log_check/similar_calls.h"

#include <algorithm>

#include "check/archive/call_archive.h"
#include "check/log_check/wildcard.h"
#include "common/call.h"
#include "common/ranking_sort.h"
#include "platform/text_order.h"

namespace lumbo::check {
namespace {

QStringList SimilarRows(const QsoList& qsos, const QString& indent = {}) {
  QStringList rows;
  for (const BandQso* qso : qsos) rows.append(indent + ShownLine(qso->Line.left(36)));
  return rows;
}

bool RowComesFirst(const Neighbour& left, const Neighbour& right) {
  return left.Row.compare(right.Row, Qt::CaseInsensitive) < 0;
}

}  // namespace

QStringList FindSimilarCalls(const ExaminedLog& log, const BandQso& qso, const QStringList& archive) {
  const QString& call = qso.Worked;
  const auto inLocator = [&](const std::function<bool(const QString&)>& isSimilar) {
    QsoList qsos = log.OthersInLocator(qso.Locator);
    std::erase_if(qsos, [&](const BandQso* other) { return !isSimilar(other->Worked); });
    return SimilarRows(qsos);
  };
  const auto inLocatorWith = [&](const QString& part) {
    return inLocator([&](const QString& other) { return other.contains(part); });
  };
  const auto hasSameEnds = [&](const QString& other) {
    return other.left(2) == call.left(2) && other.right(2) == call.right(2);
  };

  QStringList rows = archive.filter(call);
  // A hit in the archive ends the search, and this line closes its rows.
  if (!rows.isEmpty()) return rows << "---------------------------- Lumbo Book ->";
  rows = SimilarRows(log.OthersWithCallContaining(call));
  // Each search runs only if those before it found nothing. For "ABCDEF" they look in the locator
  // for calls with the ends AB and EF, then for DEF, then for DEF without regard to the locator,
  // with rows set in by a space, and at last in the locator for BCD and for ABCD.
  if (rows.isEmpty()) rows = inLocator(hasSameEnds);
  if (rows.isEmpty()) rows = inLocatorWith(call.right(3));
  if (rows.isEmpty()) rows = SimilarRows(log.OthersWithCallContaining(call.right(3)), " ");
  if (rows.isEmpty()) rows = inLocatorWith(call.mid(1, 3));
  if (rows.isEmpty()) rows = inLocatorWith(call.left(4));
  return rows;
}

QStringList FindSimilarInArchive(const QString& call, const QStringList& archive) {
  // The heading is there in any case, so a single row means that nothing was found.
  QStringList rows{" call simile   loc.  Date      Band "};
  for (const QString& record : LookAlikes(archive, call)) rows.append(record + " <-- Book");
  return rows;
}

std::vector<Neighbour> FindNeighbours(const ExaminedLog& log, const QString& locator) {
  std::vector<std::pair<QString, Neighbour>> keyed;
  for (const BandQso* qso : log.OthersInLocator(locator)) {
    Neighbour neighbour{.Call = qso->Worked,
                        .Locator = locator,
                        .Row = Fit(locator, 10) + CallColumn(qso->Worked) + CallColumn(qso->Owner, 11) + '*'};
    // The key must be made before the neighbour is moved away; it also spares the sort from
    // folding the row at each comparison.
    QString key = CaseFoldedKey(neighbour.Row);
    keyed.emplace_back(std::move(key), std::move(neighbour));
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& left, const auto& right) { return left.first < right.first; });
  std::vector<Neighbour> neighbours;
  neighbours.reserve(keyed.size());
  for (auto& [key, neighbour] : keyed) neighbours.push_back(std::move(neighbour));
  return neighbours;
}

void InsertSorted(std::vector<Neighbour>& neighbours, Neighbour neighbour) {
  // The list must already be in the order of RowComesFirst. A row equal to others goes behind
  // them.
  const auto place = std::upper_bound(neighbours.begin(), neighbours.end(), neighbour, RowComesFirst);
  neighbours.insert(place, std::move(neighbour));
}

std::vector<Neighbour> rank_calls_by_presences(const std::vector<Neighbour>& neighbours) {
  // After a call that fills its column the number stands one column further, where the sort still reads it.
  constexpr Column kPresences{32, 9};
  QStringList rows;
  QHash<QString, const Neighbour*> firstOfRow;
  for (auto first = neighbours.begin(); first != neighbours.end();) {
    // Measures a run of equal calls: A, A, A, B gives one row with 3 and one with 1, but A, B, A
    // would give A two rows.
    const auto end =
        std::find_if(first, neighbours.end(), [&](const Neighbour& next) { return next.Call != first->Call; });
    rows.append(Fit(first->Locator, 10) + CallColumn(first->Call) + "presenze " + QString::number(end - first));
    // The sort handles text alone, so the finished row is the key back to its neighbour. The
    // pointers hold only while `neighbours` is unchanged.
    firstOfRow.insert(rows.last(), &*first);
    first = end;
  }
  if (rows.isEmpty()) return {};

  // The order among equals comes from this start: the first row goes last, behind an empty one that sorts to the end.
  const QString firstRow = rows.takeFirst();
  // Rows A, B, C go in as B, C, empty, A; removeLast then drops the empty one.
  rows = SortRankingRows(rows << QString() << firstRow, kPresences);
  rows.removeLast();

  std::vector<Neighbour> ranked;
  for (const QString& row : std::as_const(rows)) {
    // The sort has to give each row back unaltered, or this lookup yields null.
    const Neighbour* const first = firstOfRow.value(row);
    ranked.push_back({.Call = first->Call, .Locator = first->Locator, .Row = row});
  }
  return ranked;
}

QString ProbableCall(const ExaminedLog& log, const BandQso& qso) {
  for (const BandQso* other : log.OthersInLocator(qso.Locator)) {
    // The first match decides: if it is the logged call itself, nothing is proposed and later
    // matches are not looked at.
    if (MatchesWithOneWildcard(qso.Worked, other->Worked))
      return other->Worked == qso.Worked ? QString() : other->Worked;
  }
  return {};
}

}  // namespace lumbo::check
