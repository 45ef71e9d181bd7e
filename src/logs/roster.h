#pragma once

#include <QStringList>

#include <memory>

#include "common/folder_tree.h"
#include "platform/file_cache.h"

namespace lumbo::logs {

// The entrants lists and the total QSO libraries of 2EU, 3EU and 4EU, one after the other, as they are on disk now.
// A missing file adds no line; an unreadable one throws.
class Roster {
 public:
  Roster(Files& files, const FolderTree& folders) : files_(files), folders_(folders) {}

  std::shared_ptr<const QStringList> Entrants() { return Lines(Store::Entrants, entrants_); }
  std::shared_ptr<const QStringList> LibraryTotal() { return Lines(Store::TotalLibrary, libraryTotal_); }

 private:
  std::shared_ptr<const QStringList> Lines(Store store, FileCache<QStringList>& cache);

  Files& files_;
  const FolderTree& folders_;
  FileCache<QStringList> entrants_;
  FileCache<QStringList> libraryTotal_;
};

}  // namespace lumbo::logs
