#include "platform/system_files.h"

#include <QFile>

#ifdef Q_OS_LINUX

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QMutex>
#include <QScopeGuard>
#include <QSet>
#include <QThreadPool>

#include <cerrno>
#include <cstdio>

#include "platform/path.h"
#include "platform/run_error.h"

namespace lumbo {
namespace {

// Flushing the whole file system is far quicker for a large batch, but it also waits for what other programs wrote.
constexpr qsizetype kLargeBatch = 100;

void FlushWith(int (*flush)(int), const QString& path) {
  const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (handle < 0) throw RunError(kFileAccess, path);
  const int failure = flush(handle) == 0 ? 0 : errno;
  ::close(handle);
  if (failure == 0 || failure == EINVAL) return;  // some network drives have nothing to flush, and say so
  throw RunError(failure == ENOSPC || failure == EDQUOT ? kDiskFull : kFileAccess, path);
}

bool WriteAll(int handle, const QByteArray& bytes) {
  for (qsizetype written = 0; written < bytes.size();) {
    const ssize_t done = ::write(handle, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    written += done;
  }
  return true;
}

// The devices that have refused to trade places once; they will not learn.
class Refusals {
 public:
  bool Contains(dev_t device) {
    const QMutexLocker lock(&mutex_);
    return devices_.contains(device);
  }
  void Add(dev_t device) {
    const QMutexLocker lock(&mutex_);
    devices_.insert(device);
  }

 private:
  QMutex mutex_;
  QSet<dev_t> devices_;
};

Refusals& DevicesThatCannotSwap() {
  static Refusals refusals;
  return refusals;
}

}  // namespace

bool SwapIn(const QString& path, const QByteArray& bytes) {
  const QByteArray target = QFile::encodeName(path);
  struct stat file {};
  if (::lstat(target.constData(), &file) != 0 || !S_ISREG(file.st_mode)) return false;
  if (DevicesThatCannotSwap().Contains(file.st_dev)) return false;

  // Not a link to somewhere else; not truncated before it is known to be ours and still the spare.
  const QByteArray spare = QFile::encodeName(JoinPath(FolderOf(path), kSpareName));
  const int handle = ::open(spare.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (handle < 0) return false;
  const auto closing = qScopeGuard([handle] { ::close(handle); });
  struct stat held {};
  struct stat named {};
  if (::flock(handle, LOCK_EX | LOCK_NB) != 0 || ::fstat(handle, &held) != 0 ||
      ::lstat(spare.constData(), &named) != 0 || held.st_ino != named.st_ino || held.st_dev != named.st_dev ||
      !S_ISREG(held.st_mode) || held.st_dev != file.st_dev) {
    return false;
  }

  // Written over the old bytes, so that their blocks are neither freed nor found again, but for a shorter file's end.
  if (!WriteAll(handle, bytes) || ::ftruncate(handle, bytes.size()) != 0 || ::fdatasync(handle) != 0) {
    const int failure = errno;
    (void)::ftruncate(handle, 0);
    throw RunError(failure == ENOSPC || failure == EDQUOT || failure == EFBIG ? kDiskFull : kFileAccess, path);
  }
  if (::fchmod(handle, file.st_mode & 07777) != 0) return false;
  if (::renameat2(AT_FDCWD, spare.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) == 0) return true;
  if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) DevicesThatCannotSwap().Add(file.st_dev);
  return false;
}

void FlushFolder(const QString& folder, const QStringList& names) {
  if (names.size() >= kLargeBatch) return FlushWith(::syncfs, folder);
  for (const QString& name : names) FlushWith(::fsync, JoinPath(folder, name));
  FlushWith(::fsync, folder);
}

bool RemoveFile(const QString& path) {
  const FileHolder holder(path);
  return QFile::remove(path);
}

FileHolder::FileHolder(const QString& path)
    : handle_(::open(QFile::encodeName(path).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC)) {}

FileHolder::~FileHolder() {
  if (handle_ < 0) return;
  if (!QThreadPool::globalInstance()->tryStart([handle = handle_] { ::close(handle); })) ::close(handle_);
}

}  // namespace lumbo

#else

bool lumbo::SwapIn(const QString& /*path*/, const QByteArray& /*bytes*/) { return false; }

void lumbo::FlushFolder(const QString& /*folder*/, const QStringList& /*names*/) {}

bool lumbo::RemoveFile(const QString& path) { return QFile::remove(path); }

lumbo::FileHolder::FileHolder(const QString& /*path*/) {}

lumbo::FileHolder::~FileHolder() = default;

#endif
