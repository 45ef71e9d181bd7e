/*
 * Keeps the owners and line count of each category's QSO library with the file stamp they belong
 * to; a differing stamp makes the next question read the file again.
 */
#include "logs/library_index.h"

#include "logs/stores.h"

namespace lumbo::logs {

std::optional<qsizetype> LibraryIndex::LineCount(Category category) {
  const Summary& summary = Current(category);
  return summary.Stamp.Size < 0 ? std::nullopt : std::optional(summary.Lines);
}

void LibraryIndex::Appended(Category category, const QStringList& lines) {
  // The summary must be current before the append, since the new stamp vouches for all of it;
  // InsertLog asks Holds first.
  summaries_[category].Add(lines);
  summaries_[category].Stamp = files_.Stamp(folders_.StoreFile(category, Store::QsoLibrary));
}

void LibraryIndex::Summary::Add(const QStringList& lines) {
  for (const QString& line : lines) Owners.insert(TrimRight(FieldView(line, qso_library::kOwner)));
  Lines += lines.size();
}

const LibraryIndex::Summary& LibraryIndex::Current(Category category) {
  const QString path = folders_.StoreFile(category, Store::QsoLibrary);
  if (const FileStamp stamp = files_.Stamp(path); stamp != summaries_[category].Stamp) {
    // Built aside, so that a failed read leaves the old stamp and the next question tries again.
    Summary fresh{.Stamp = stamp};
    fresh.Add(files_.ReadLinesIfPresent(path).value_or(QStringList()));
    summaries_[category] = std::move(fresh);
  }
  return summaries_[category];
}

}  // namespace lumbo::logs
