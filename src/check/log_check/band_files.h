#pragma once

#include <functional>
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

  // Told the store before one is indexed, which takes a moment, and nothing afterwards.
  std::function<void(std::optional<Store>)> OnReading = [](std::optional<Store>) {};

  // A missing library is an empty one.
  std::shared_ptr<const BandIndex> Library(Category category);
  // These two throw when the file is missing.
  std::shared_ptr<const TimeIndex> Times(Category category);
  std::shared_ptr<const LoggedCalls> TotalLibrary(Category category);

  std::shared_ptr<const EntrantIndex> Entrants();
  // The lines of the total libraries of all three categories.
  std::shared_ptr<const QStringList> AllBands() { return roster_.LibraryTotal(); }

 private:
  template <class Index, class Build>
  std::shared_ptr<const Index> Get(FileCache<Index>& cache, Category category, Store store, Build build);

  Files& files_;
  const FolderTree& folders_;
  logs::Roster& roster_;
  FileCache<BandIndex> library_;
  FileCache<TimeIndex> times_;
  FileCache<LoggedCalls> totalLibrary_;
  FileCache<EntrantIndex> entrants_;
};

}  // namespace lumbo::check
