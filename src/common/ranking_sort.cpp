#include "common/ranking_sort.h"

#include <vector>

namespace lumbo {

QStringList SortRankingRows(const QStringList& rows, Column key) {
  struct Entry {
    double Key;
    const QString* Row;
  };
  std::vector<Entry> entries;
  entries.reserve(rows.size());
  for (const QString& row : rows) entries.push_back({LeadingNumber(FieldView(row, key)), &row});

  QStringList sorted;
  sorted.reserve(rows.size());
  Entry* const end = entries.data() + entries.size();
  for (Entry* place = entries.data(); place != end; ++place) {
    for (Entry* later = place + 1; later != end; ++later) {
      if (place->Key < later->Key) std::swap(*place, *later);
    }
    sorted.append(*place->Row);
  }
  return sorted;
}

}  // namespace lumbo
