#pragma once

#include <QByteArray>
#include <QStringList>

// What Files needs of the system beyond Qt, so that a batch of logs does not wait for the disk a thousand times.
namespace lumbo {

// Whether this system can flush files after they have been closed. Elsewhere each is flushed as it is written.
#ifdef Q_OS_LINUX
inline constexpr bool kCanFlushLater = true;
#else
inline constexpr bool kCanFlushLater = false;
#endif

// Returns once the disk has these files of the folder, under their names. Throws RunError.
void FlushFolder(const QString& folder, const QStringList& names);

// The hidden file in a folder that takes a replacement's bytes and then trades places with the file (see SwapIn).
inline constexpr char kSpareName[] = ".lumbo-spare";

// Replaces an ordinary file's bytes in one step without making a new file: they go into the folder's spare, which then
// trades places with the file and keeps its old bytes until the next replacement there. A month of saves makes and
// frees thousands of files in minutes, and some file systems grow slower at finding room for each next one. False,
// having changed nothing, where the system cannot trade places or another program holds the spare; throws RunError if
// the bytes cannot be written, and the file stays as it was.
bool SwapIn(const QString& path, const QByteArray& bytes);

// Whether the file has gone. Its space may be freed a moment later.
bool RemoveFile(const QString& path);

// Holds on to the file at the path, if there is one, while it is replaced or removed. Freeing the blocks of a file
// that has gone can take the disk milliseconds, and is done by whoever lets go of it last: this lets go on an idle
// thread.
class FileHolder {
 public:
  explicit FileHolder(const QString& path);
  FileHolder(const FileHolder&) = delete;
  FileHolder& operator=(const FileHolder&) = delete;
  ~FileHolder();

 private:
  int handle_ = -1;
};

}  // namespace lumbo
