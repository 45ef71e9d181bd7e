#include "prep/spent_files.h"

#include "platform/transaction.h"

namespace lumbo::prep {

void SpentFiles::Add(Files& disk, const QString& path) { entries_.push_back({path, disk.Stamp(path)}); }

void SpentFiles::Delete(Files& disk) {
  std::erase_if(entries_, [&](const Entry& entry) { return disk.Stamp(entry.Path) != entry.Stamp; });
  try {
    Transaction changes(disk);
    for (const Entry& entry : entries_) changes.Remove(entry.Path);
    changes.Commit();
  } catch (const RunError&) {
    // Putting a file back is not the operator's change.
    for (Entry& entry : entries_) entry.Stamp = disk.Stamp(entry.Path);
    throw;
  }
  entries_.clear();
}

}  // namespace lumbo::prep
