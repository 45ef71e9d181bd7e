#pragma once

#include <QString>

namespace lumbo {

// Keeps a second copy of the program out of a folder while this one works in it. The lock lives in an open handle of
// a hidden file there, which the system lets go of however the program ends, so the lock of a dead program is simply
// taken. The file stays, empty.
class FolderLock {
 public:
  explicit FolderLock(const QString& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // False while another copy holds the folder. Throws RunError if the lock cannot be made there at all.
  bool Take();

  const QString& Path() const { return path_; }

 private:
  QString path_;
  qintptr handle_ = -1;
};

}  // namespace lumbo
