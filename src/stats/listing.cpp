#include "stats/listing.h"

#include <algorithm>

#include "common/text.h"

namespace lumbo::stats {

QStringList Sorted(QStringList texts) {
  std::sort(texts.begin(), texts.end());
  std::stable_sort(texts.begin(), texts.end(), [](const QString& left, const QString& right) {
    return left.compare(right, Qt::CaseInsensitive) < 0;
  });
  return texts;
}

QStringList SortedDistinct(QStringList texts) {
  texts.removeDuplicates();
  return Sorted(std::move(texts));
}

QString Printed(qint64 number) { return SignColumn(number) + ' '; }

}  // namespace lumbo::stats
