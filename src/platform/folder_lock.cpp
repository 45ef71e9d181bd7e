#include "platform/folder_lock.h"

#include "platform/files.h"
#include "platform/path.h"
#include "platform/run_error.h"
#include "platform/system_files.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>

#include <cerrno>
#endif

namespace lumbo {

FolderLock::FolderLock(const QString& folder) : path_(JoinPath(folder, kOwnStart + ".lock")) {}

#ifdef Q_OS_WIN

// A handle that shares nothing but reading: a second copy cannot open the file to write, whatever it was left as.
bool FolderLock::Take() {
  if (handle_ != -1) return true;
  const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(path_.utf16()), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD failure = GetLastError();
    if (failure == ERROR_SHARING_VIOLATION || failure == ERROR_LOCK_VIOLATION) return false;
    const bool noRoom = FoundNoRoom();
    throw RunError(failure == ERROR_PATH_NOT_FOUND ? kPathNotFound : noRoom ? kDiskFull : kPermissionDenied, path_);
  }
  handle_ = reinterpret_cast<qintptr>(handle);
  return true;
}

FolderLock::~FolderLock() {
  if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

#else

// flock belongs to the open file, not to the process, so two desks of one test process keep each other out too.
bool FolderLock::Take() {
  if (handle_ != -1) return true;
  const int handle = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (handle < 0) {
    const bool noRoom = FoundNoRoom();
    const int failure = errno;
    throw RunError(failure == ENOENT || failure == ENOTDIR ? kPathNotFound
                   : noRoom                                ? kDiskFull
                                                           : kPermissionDenied,
                   path_);
  }
  if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
    const int failure = errno;
    ::close(handle);
    if (failure == EWOULDBLOCK) return false;
    throw RunError(kFileAccess, path_);
  }
  handle_ = handle;
  return true;
}

FolderLock::~FolderLock() {
  if (handle_ != -1) ::close(static_cast<int>(handle_));
}

#endif

}  // namespace lumbo
