#include "check/log_check/band_files.h"

namespace lumbo::check {

std::shared_ptr<const BandIndex> BandFiles::Library(Category category) {
  const QString path = folders_.StoreFile(category, Store::QsoLibrary);
  return library_.Get(files_, {path},
                      [&] { return BandIndex(files_.ReadLinesIfPresent(path).value_or(QStringList())); });
}

std::shared_ptr<const TimeIndex> BandFiles::Times(Category category) {
  const QString path = folders_.StoreFile(category, Store::QsoSum);
  return times_.Get(files_, {path}, [&] { return TimeIndex(files_.ReadLines(path)); });
}

std::shared_ptr<const LoggedCalls> BandFiles::TotalLibrary(Category category) {
  const QString path = folders_.StoreFile(category, Store::TotalLibrary);
  return totalLibrary_.Get(files_, {path}, [&] { return LoggedCalls(files_.ReadLines(path), category); });
}

std::shared_ptr<const EntrantIndex> BandFiles::Entrants() {
  QStringList paths;
  for (const Category category : kCategories) paths.append(folders_.StoreFile(category, Store::Entrants));
  return entrants_.Get(files_, paths, [&] { return EntrantIndex(*roster_.Entrants()); });
}

}  // namespace lumbo::check
