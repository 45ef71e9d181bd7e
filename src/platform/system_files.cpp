#include "platform/system_files.h"

#include <QFile>

#include "platform/path.h"
#include "platform/run_error.h"

#ifdef Q_OS_WIN

#include <io.h>
#include <windows.h>

namespace lumbo {
namespace {

const wchar_t* Native(const QString& path) { return reinterpret_cast<const wchar_t*>(path.utf16()); }

RunError FlushFailure(DWORD failure, const QString& path) {
  return RunError(failure == ERROR_DISK_FULL || failure == ERROR_HANDLE_DISK_FULL ? kDiskFull : kFileAccess, path);
}

// FlushFileBuffers wants a handle that may write; a folder is opened as one with the backup flag.
void FlushPath(const QString& path, bool isFolder) {
  const HANDLE handle = CreateFileW(Native(QString(path).replace('/', '\\')), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    isFolder ? FILE_FLAG_BACKUP_SEMANTICS : FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    // NTFS writes a folder's names through its own log, and not every drive lets one ask. A read-only file was
    // flushed when it was written: it cannot be opened to write.
    const DWORD failure = GetLastError();
    if (isFolder || failure == ERROR_ACCESS_DENIED) return;
    throw FlushFailure(failure, path);
  }
  const bool flushed = FlushFileBuffers(handle) != 0;
  const DWORD failure = flushed ? 0 : GetLastError();
  CloseHandle(handle);
  if (!flushed && !isFolder) throw FlushFailure(failure, path);
}

}  // namespace

void FlushFolder(const QString& folder, const QStringList& names) {
  for (const QString& name : names) FlushPath(JoinPath(folder, name), false);
  FlushPath(folder, true);
}

void FlushFile(QFile& file) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
  if (handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle) != 0) return;
  throw FlushFailure(GetLastError(), file.fileName());
}

// Flushing a whole volume is for administrators: each file was flushed as it was written.
void FlushDrive(const QString& folder) { FlushPath(folder, true); }

Renamed RenameFile(const QString& from, const QString& to) {
  if (MoveFileExW(Native(QString(from).replace('/', '\\')), Native(QString(to).replace('/', '\\')),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) {
    return Renamed::Done;
  }
  return GetLastError() == ERROR_NOT_SAME_DEVICE ? Renamed::OtherDrive : Renamed::Failed;
}

// A file open to be written cannot be removed here.
void MarkInUse(QFile& /*file*/) {}

bool IsInUse(const QString& /*path*/) { return false; }

bool RemoveFile(const QString& path) { return QFile::remove(path); }

bool DriveIsFull(const QString& folder) {
  ULARGE_INTEGER available{};
  return GetDiskFreeSpaceExW(Native(QString(folder).replace('/', '\\')), &available, nullptr, nullptr) != 0 &&
         available.QuadPart == 0;
}

bool FoundNoRoom() {
  const DWORD failure = GetLastError();
  return failure == ERROR_DISK_FULL || failure == ERROR_HANDLE_DISK_FULL || failure == ERROR_DISK_QUOTA_EXCEEDED;
}

FileHolder::FileHolder(const QString& /*path*/) {}

FileHolder::~FileHolder() = default;

}  // namespace lumbo

#else

#include <fcntl.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QThreadPool>

#include <cerrno>
#include <cstdio>

namespace lumbo {
namespace {

// Flushing the whole file system is quicker for a batch of many files, but it also waits for whatever other programs
// wrote to the drive, which on a busy PC takes several times as long as flushing the dozen files of one change.
constexpr qsizetype kLargeBatch = 32;

RunError FlushFailure(int failure, const QString& path) {
  return RunError(failure == ENOSPC || failure == EDQUOT ? kDiskFull : kFileAccess, path);
}

void FlushWith(int (*flush)(int), const QString& path) {
  const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (handle < 0) throw RunError(kFileAccess, path);
  const int failure = flush(handle) == 0 ? 0 : errno;
  ::close(handle);
  if (failure == 0 || failure == EINVAL) return;  // some network drives have nothing to flush, and say so
  throw FlushFailure(failure, path);
}

#ifdef Q_OS_LINUX
int FlushWholeDrive(int handle) { return ::syncfs(handle); }
#else
// Elsewhere fsync of the folder is the most that one call can ask; the files were flushed as they were written.
int FlushWholeDrive(int handle) { return ::fsync(handle); }
#endif

// A thread of its own: Qt's shared pool also paints the parts of large pictures, which must not wait behind a file.
QThreadPool& Releaser() {
  struct OneThread : QThreadPool {
    OneThread() { setMaxThreadCount(1); }
  };
  static OneThread pool;
  return pool;
}

}  // namespace

void FlushFolder(const QString& folder, const QStringList& names) {
  if (names.size() >= kLargeBatch) return FlushDrive(folder);
  for (const QString& name : names) FlushWith(::fsync, JoinPath(folder, name));
  FlushWith(::fsync, folder);
}

void FlushFile(QFile& file) {
  if (::fdatasync(file.handle()) == 0 || errno == EINVAL) return;
  throw FlushFailure(errno, file.fileName());
}

void FlushDrive(const QString& folder) { FlushWith(FlushWholeDrive, folder); }

// The name of a folder reaches the disk when the folder is flushed; see FlushFolder.
Renamed RenameFile(const QString& from, const QString& to) {
  if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return Renamed::Done;
  return errno == EXDEV ? Renamed::OtherDrive : Renamed::Failed;
}

// An advisory lock, which the system lets go of when the file is closed, however the program ends.
void MarkInUse(QFile& file) { ::flock(file.handle(), LOCK_EX | LOCK_NB); }

bool IsInUse(const QString& path) {
  const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (handle < 0) return false;
  const bool inUse = ::flock(handle, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(handle);
  return inUse;
}

bool RemoveFile(const QString& path) {
  const FileHolder holder(path);
  return QFile::remove(path);
}

// A file system that has no fixed number of names says it has none at all.
bool DriveIsFull(const QString& folder) {
  struct statvfs drive {};
  if (::statvfs(QFile::encodeName(folder).constData(), &drive) != 0) return false;
  return drive.f_bavail == 0 || (drive.f_files > 0 && drive.f_favail == 0);
}

bool FoundNoRoom() { return errno == ENOSPC || errno == EDQUOT; }

#ifdef Q_OS_LINUX
FileHolder::FileHolder(const QString& path)
    : handle_(::open(QFile::encodeName(path).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC)) {}
#else
FileHolder::FileHolder(const QString& /*path*/) {}
#endif

FileHolder::~FileHolder() {
  if (handle_ < 0) return;
  if (!Releaser().tryStart([handle = handle_] { ::close(handle); })) ::close(handle_);
}

}  // namespace lumbo

#endif
