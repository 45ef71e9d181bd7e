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
  if (names.size() >= kLargeBatch) return FlushWith(::syncfs, folder);
  for (const QString& name : names) FlushWith(::fsync, JoinPath(folder, name));
  FlushWith(::fsync, folder);
}

void FlushFile(QFile& file) {
  if (::fdatasync(file.handle()) == 0 || errno == EINVAL) return;
  throw RunError(errno == ENOSPC || errno == EDQUOT ? kDiskFull : kFileAccess, file.fileName());
}

bool RemoveFile(const QString& path) {
  const FileHolder holder(path);
  return QFile::remove(path);
}

FileHolder::FileHolder(const QString& path)
    : handle_(::open(QFile::encodeName(path).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC)) {}

FileHolder::~FileHolder() {
  if (handle_ < 0) return;
  if (!Releaser().tryStart([handle = handle_] { ::close(handle); })) ::close(handle_);
}

}  // namespace lumbo

#else

void lumbo::FlushFolder(const QString& /*folder*/, const QStringList& /*names*/) {}

void lumbo::FlushFile(QFile& /*file*/) {}

bool lumbo::RemoveFile(const QString& path) { return QFile::remove(path); }

lumbo::FileHolder::FileHolder(const QString& /*path*/) {}

lumbo::FileHolder::~FileHolder() = default;

#endif
