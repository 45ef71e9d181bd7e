#pragma once

#include <QStringList>

#include <algorithm>

namespace lumbo {

// The order of file names and of sorted lists: ascending without regard to letter case, then by code.
inline QStringList SortedIgnoringCase(QStringList texts) {
  std::sort(texts.begin(), texts.end(), [](const QString& left, const QString& right) {
    const int order = left.compare(right, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : left < right;
  });
  return texts;
}

}  // namespace lumbo
