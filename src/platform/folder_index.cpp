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
  // The longest beginning that exists is spelt as it is; each name after it is looked for in the folder before it. A
  // loop rather than a call for each step, as a path from a journal may have very many.
  QString resolved = path;
  QStringList names;
  while (resolved.contains('/') && resolved != "/" && !QFileInfo::exists(resolved)) {
    names.prepend(NameOf(resolved));
    resolved = FolderOf(resolved);
  }
  for (const QString& name : names) {
    const QString spelling = Read(resolved).NameByFoldedName.value(name.toCaseFolded(), name);
    resolved =
        JoinPath(resolved, spelling == name || QFileInfo::exists(JoinPath(resolved, spelling)) ? spelling : name);
  }
  return resolved;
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
  static const Folder kMissing{.Changed = FileTime::min()};
  if (changed == FileTime::min()) return kMissing;  // nothing there, and nothing to keep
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
