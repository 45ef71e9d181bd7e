#include "prep/spent_files.h"

#include "platform/transaction.h"

namespace lumbo::prep {

void SpentFiles::Add(Files& disk, const QString& path) { entries_.push_back({path, disk.Stamp(path)}); }

SpentFiles& SpentFiles::operator=(SpentFiles&& other) noexcept {
  if (this == &other) return *this;
  Close();
  entries_ = std::move(other.entries_);
  run_ = std::move(other.run_);
  return *this;
}

SpentFiles::~SpentFiles() { Close(); }

void SpentFiles::Close() noexcept {
  if (!run_) return;
  try {
    run_->Commit();
  } catch (const RunError&) {
    // Its journal stays, and the next start undoes the run, which leaves its sources as they were.
  }
  run_.reset();
}

void SpentFiles::Delete(Files& disk) {
  std::erase_if(entries_, [&](const Entry& entry) { return disk.Stamp(entry.Path) != entry.Stamp; });
  if (!run_) run_ = std::make_unique<Transaction>(disk);
  const qsizetype mark = run_->Mark();
  try {
    QStringList paths;
    for (const Entry& entry : entries_) paths.append(entry.Path);
    run_->Remove(paths);
    run_->Commit();
  } catch (const RunError&) {
    try {
      run_->PutBackTo(mark);
    } catch (const RunError&) {
      // What is still gone comes back at the run's end or at the next start.
    }
    // Putting a file back is not the operator's change.
    for (Entry& entry : entries_) entry.Stamp = disk.Stamp(entry.Path);
    throw;
  }
  run_.reset();
  entries_.clear();
}

}  // namespace lumbo::prep
