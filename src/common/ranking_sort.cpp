#include "common/ranking_sort.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace lumbo {

// The exchange sort's pass at a place swaps its row with each later row of a higher key. So the pass moves nothing when
// no later key is higher, and otherwise ends at the first of the highest later keys: no key beyond it is higher than
// the one it brings. A ranking that is saved after every click is in order but for a row or two, and most passes are
// skipped, while the order left is exactly the exchange sort's.
QStringList SortRankingRows(const QStringList& rows, Column key) {
  return SortRankingRows(rows, [key](const QString& row) { return LeadingNumber(FieldView(row, key)); });
}

QStringList SortRankingRows(const QStringList& rows, const std::function<double(const QString& row)>& keyOf) {
  struct Entry {
    double Key;
    const QString* Row;
  };
  const auto size = static_cast<size_t>(rows.size());
  std::vector<Entry> entries;
  entries.reserve(size);
  for (const QString& row : rows) entries.push_back({keyOf(row), &row});

  // highest[place]: the highest key from that place to the end.
  std::vector<double> highest(size + 1, -std::numeric_limits<double>::infinity());
  for (size_t place = size; place-- > 0;) highest[place] = std::max(entries[place].Key, highest[place + 1]);

  for (size_t place = 0; place + 1 < size; ++place) {
    const double best = highest[place + 1];
    if (!(entries[place].Key < best)) continue;
    size_t later = place + 1;
    for (;; ++later) {
      if (entries[place].Key < entries[later].Key) std::swap(entries[place], entries[later]);
      if (entries[place].Key == best) break;
    }
    for (size_t moved = later; moved > place; --moved) {
      highest[moved] = std::max(entries[moved].Key, highest[moved + 1]);
    }
  }

  QStringList sorted;
  sorted.reserve(rows.size());
  for (const Entry& entry : entries) sorted.append(*entry.Row);
  return sorted;
}

}  // namespace lumbo
