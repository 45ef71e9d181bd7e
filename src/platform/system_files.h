#pragma once

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <filesystem>
#include <system_error>

// What Files needs of the system beyond Qt: waiting for the disk, and replacing a name in one step. Each system has
// its own calls, so that a file that the program says is on the disk is there after a power cut.
namespace lumbo {

// Whether this system can flush files after they have been closed. Elsewhere each is flushed as it is written.
#ifdef Q_OS_LINUX
inline constexpr bool kCanFlushLater = true;
#else
inline constexpr bool kCanFlushLater = false;
#endif

// Returns once the disk has these files of the folder, under their names. Throws RunError.
void FlushFolder(const QString& folder, const QStringList& names);

// Returns once the disk has the bytes written to the open file. Throws RunError.
void FlushFile(QFile& file);

// Returns once the disk has every change that the program made to the drive of the folder: one wait for many files,
// which may also wait for what other programs wrote there. Throws RunError.
void FlushDrive(const QString& folder);

enum class Renamed { Done, OtherDrive, Failed };
// Gives the file the other name in one step, replacing a file that had it, and returns once the disk has the change
// where the system can say so.
Renamed RenameFile(const QString& from, const QString& to);

// Marks a scratch file, open to be written, as this program's until it is closed, so that the start of another copy
// that shares its folder leaves it alone.
void MarkInUse(QFile& file);
// Whether a running program has marked the scratch file so.
bool IsInUse(const QString& path);

// Whether the folder's drive has no room left, for bytes or for one more name: then a file that cannot be made is told
// as a full disk, and not as a matter of permission.
bool DriveIsFull(const QString& folder);

// Whether the system call that failed last on this thread found no room on the drive, or the user's quota used up.
// Ask at once, before any other call.
bool FoundNoRoom();

// Whether the write or flush that failed on the file found no room.
inline bool FoundNoRoom(const QFileDevice& file) { return FoundNoRoom() || file.error() == QFileDevice::ResourceError; }

// Gives the file a second name, beside its own, on the same drive; false where the drive or the system has none.
inline bool AddName(const QString& path, const QString& name) {
  std::error_code failure;
  std::filesystem::create_hard_link(QFileInfo(path).filesystemFilePath(), QFileInfo(name).filesystemFilePath(),
                                    failure);
  return !failure;
}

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
