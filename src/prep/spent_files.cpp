#include "prep/spent_files.h"

namespace lumbo::prep {

void SpentFiles::Add(Files& disk, const QString& path) { entries_.push_back({path, disk.Stamp(path)}); }

void SpentFiles::Delete(Files& disk) {
  for (; !entries_.empty(); entries_.pop_back()) {
    const Entry& entry = entries_.back();
    if (disk.Stamp(entry.Path) == entry.Stamp) disk.Remove(entry.Path);
  }
}

}  // namespace lumbo::prep
