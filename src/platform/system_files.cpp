#include "platform/system_files.h"

#include <QFile>

#ifdef Q_OS_LINUX

#include <fcntl.h>
#include <unistd.h>

#include <QThreadPool>

#include <cerrno>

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

}  // namespace

void FlushFolder(const QString& folder, const QStringList& names) {
  if (names.size() >= kLargeBatch) return FlushWith(::syncfs, folder);
  for (const QString& name : names) FlushWith(::fsync, JoinPath(folder, name));
  FlushWith(::fsync, folder);
}

// Freeing the blocks can take the disk milliseconds, and is done by whoever lets go of the file last: an idle thread.
bool RemoveFile(const QString& path) {
  const int handle = ::open(QFile::encodeName(path).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  const bool removed = QFile::remove(path);
  if (handle >= 0 && !QThreadPool::globalInstance()->tryStart([handle] { ::close(handle); })) ::close(handle);
  return removed;
}

}  // namespace lumbo

#else

void lumbo::FlushFolder(const QString& /*folder*/, const QStringList& /*names*/) {}

bool lumbo::RemoveFile(const QString& path) { return QFile::remove(path); }

#endif
