#include "check/log_check/band_files.h"

#include <QScopeGuard>

namespace lumbo::check {

template <class Index, class Build>
std::shared_ptr<const Index> BandFiles::Get(FileCache<Index>& cache, Category category, Store store, Build build) {
  const QString path = folders_.StoreFile(category, store);
  return cache.Get(files_, {path}, [&] {
    OnReading(store);
    const QScopeGuard done([this] { OnReading(std::nullopt); });
    return build(path);
  });
}

std::shared_ptr<const BandIndex> BandFiles::Library(Category category) {
  return Get(library_, category, Store::QsoLibrary,
             [&](const QString& path) { return BandIndex(files_.ReadLinesIfPresent(path).value_or(QStringList())); });
}

std::shared_ptr<const TimeIndex> BandFiles::Times(Category category) {
  return Get(times_, category, Store::QsoSum, [&](const QString& path) { return TimeIndex(files_.ReadLines(path)); });
}

std::shared_ptr<const LoggedCalls> BandFiles::TotalLibrary(Category category) {
  return Get(totalLibrary_, category, Store::TotalLibrary,
             [&](const QString& path) { return LoggedCalls(files_.ReadLines(path), category); });
}

std::shared_ptr<const EntrantIndex> BandFiles::Entrants() {
  QStringList paths;
  for (const Category category : kCategories) paths.append(folders_.StoreFile(category, Store::Entrants));
  return entrants_.Get(files_, paths, [&] { return EntrantIndex(*roster_.Entrants()); });
}

}  // namespace lumbo::check
