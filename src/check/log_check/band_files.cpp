#include "check/log_check/band_files.h"

#include "platform/text_encoding.h"

namespace lumbo::check {

template <class Index, class... Arguments>
BandFiles::Building<Index> BandFiles::Build(Cache<Index>& cache, Category category, Store store,
                                            Arguments... arguments) {
  const QString path = folders_.StoreFile(category, store);
  return cache.Get(files_, {path}, [&] {
    QByteArray bytes =
        store == Store::QsoLibrary ? files_.ReadBytesIfPresent(path).value_or(QByteArray()) : files_.ReadBytes(path);
    // The other thread gets the bytes and shares nothing else with this one.
    const auto index = [=](QByteArray&& own) { return Index(DecodeLines(std::exchange(own, {})), arguments...); };
    return std::async(std::launch::async, index, std::move(bytes)).share();
  });
}

template <class Index>
std::shared_ptr<const Index> BandFiles::Await(Store store, const Building<Index>& index) {
  if (index->wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    OnReading(store);
    index->wait();
    OnReading(std::nullopt);
  }
  return {index, &index->get()};
}

void BandFiles::Prepare(Category category, const std::function<void()>& meanwhile) {
  try {
    const auto times = Build(times_, category, Store::QsoSum);
    const auto library = Build(library_, category, Store::QsoLibrary);
    const auto totalLibrary = Build(totalLibrary_, category, Store::TotalLibrary, category);
    Entrants();
    meanwhile();
    Await(Store::QsoSum, times);
    Await(Store::QsoLibrary, library);
    Await(Store::TotalLibrary, totalLibrary);
  } catch (const RunError&) {
    return;
  }
}

std::shared_ptr<const BandIndex> BandFiles::Library(Category category) {
  return Await(Store::QsoLibrary, Build(library_, category, Store::QsoLibrary));
}

std::shared_ptr<const TimeIndex> BandFiles::Times(Category category) {
  return Await(Store::QsoSum, Build(times_, category, Store::QsoSum));
}

std::shared_ptr<const LoggedCalls> BandFiles::TotalLibrary(Category category) {
  return Await(Store::TotalLibrary, Build(totalLibrary_, category, Store::TotalLibrary, category));
}

std::shared_ptr<const EntrantIndex> BandFiles::Entrants() {
  QStringList paths;
  for (const Category category : kCategories) paths.append(folders_.StoreFile(category, Store::Entrants));
  return entrants_.Get(files_, paths, [&] { return EntrantIndex(*roster_.Entrants()); });
}

}  // namespace lumbo::check
