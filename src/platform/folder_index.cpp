#include "platform/folder_index.h"

#include <QDirIterator>
#include <QFileInfo>

#include "platform/path.h"

namespace lumbo {

FileTime ChangeTime(const QString& path) {
  std::error_code ignored;
  return std::filesystem::last_write_time(QFileInfo(path).filesystemFilePath(), ignored);
}

QString FolderIndex::Resolve(const QString& path) {
  if (!path.contains('/') || path == "/" || QFileInfo::exists(path)) return path;
  const QString folder = Resolve(FolderOf(path));
  const QString name = NameOf(path);
  const QString spelling = Read(folder).NameByFoldedName.value(name.toCaseFolded(), name);
  return JoinPath(folder, spelling == name || QFileInfo::exists(JoinPath(folder, spelling)) ? spelling : name);
}

void FolderIndex::WillChange(const QString& path) {
  const QString folder = FolderOf(path);
  const auto known = folders_.constFind(folder);
  if (known != folders_.cend() && known->Changed != ChangeTime(folder)) folders_.erase(known);
}

void FolderIndex::DidChange(const QString& path) {
  const auto known = folders_.find(FolderOf(path));
  if (known == folders_.end()) return;
  known->Changed = ChangeTime(known.key());
  // A name that has gone may stay: Resolve tests what it finds.
  known->NameByFoldedName.insert(NameOf(path).toCaseFolded(), NameOf(path));
}

const FolderIndex::Folder& FolderIndex::Read(const QString& folder) {
  const FileTime changed = ChangeTime(folder);
  const auto known = folders_.constFind(folder);
  if (known != folders_.cend() && known->Changed == changed) return *known;

  Folder fresh{.Changed = changed};
  for (QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); entries.hasNext();) {
    entries.next();
    fresh.NameByFoldedName.insert(entries.fileName().toCaseFolded(), entries.fileName());
  }
  return *folders_.insert(folder, fresh);
}

}  // namespace lumbo
