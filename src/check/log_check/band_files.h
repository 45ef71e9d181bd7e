#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "check/log_check/band_index.h"
#include "logs/roster.h"

namespace lumbo::check {

// The indexes of the stores as they are on disk now. Each is built once and serves every log until its file changes.
class BandFiles {
 public:
  BandFiles(Files& files, const FolderTree& folders, logs::Roster& roster)
      : files_(files), folders_(folders), roster_(roster) {}

  // Told the store before a wait for its index, which takes a moment, and nothing afterwards.
  std::function<void(std::optional<Store>)> OnReading = [](std::optional<Store>) {};

  // Builds all the band's indexes now, side by side, so that no later click waits for one; this thread does
  // `meanwhile`. It stops at a file that cannot be read: whoever needs that will say so.
  void Prepare(Category category, const std::function<void()>& meanwhile);

  // A missing library is an empty one.
  std::shared_ptr<const BandIndex> Library(Category category);
  // These two throw when the file is missing.
  std::shared_ptr<const TimeIndex> Times(Category category);
  std::shared_ptr<const LoggedCalls> TotalLibrary(Category category);

  std::shared_ptr<const EntrantIndex> Entrants();
  // The lines of the total libraries of all three categories.
  std::shared_ptr<const QStringList> AllBands() { return roster_.LibraryTotal(); }

 private:
  template <class Index>
  using Cache = FileCache<std::shared_future<Index>>;
  template <class Index>
  using Building = std::shared_ptr<const std::shared_future<Index>>;

  template <class Index, class... Arguments>
  Building<Index> Build(Cache<Index>& cache, Category category, Store store, Arguments... arguments);
  template <class Index>
  std::shared_ptr<const Index> Await(Store store, const Building<Index>& index);

  Files& files_;
  const FolderTree& folders_;
  logs::Roster& roster_;
  Cache<BandIndex> library_;
  Cache<TimeIndex> times_;
  Cache<LoggedCalls> totalLibrary_;
  FileCache<EntrantIndex> entrants_;
};

}  // namespace lumbo::check
