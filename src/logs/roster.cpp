/*
 * Joins one store's files, in the order of kCategories, into a single cached list.
 */
#include "logs/roster.h"

namespace lumbo::logs {

std::shared_ptr<const QStringList> Roster::Lines(Store store, FileCache<QStringList>& cache) {
  QStringList paths;
  for (const Category category : kCategories) paths.append(folders_.StoreFile(category, store));
  // The lambda refers to the local paths, so it must run before Lines returns.
  return cache.Get(files_, paths, [&] {
    QStringList lines;
    for (const QString& path : paths) lines += files_.ReadLinesIfPresent(path).value_or(QStringList());
    return lines;
  });
}

}  // namespace lumbo::logs
