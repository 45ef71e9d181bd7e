#pragma once

#include <QHash>
#include <QString>

#include <filesystem>

namespace lumbo {

using FileTime = std::filesystem::file_time_type;

// When a file or folder last changed; the smallest time if it does not exist.
FileTime ChangeTime(const QString& path);

// Finds names without regard to case on a file system that regards it. A folder is read once, and again only when
// somebody else has changed it, so filling a folder with a thousand logs does not read it a thousand times.
class FolderIndex {
 public:
  // The path as it is spelt on disk, as far as it exists.
  QString Resolve(const QString& path);

  // Bracket a change of our own to `path`, so that it does not look like somebody else's.
  void WillChange(const QString& path);
  void DidChange(const QString& path);

 private:
  struct Folder {
    FileTime Changed;
    QHash<QString, QString> NameByFoldedName;
  };

  const Folder& Read(const QString& folder);

  QHash<QString, Folder> folders_;
};

}  // namespace lumbo
