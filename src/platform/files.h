#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "platform/folder_index.h"
#include "platform/path.h"
#include "platform/run_error.h"

namespace lumbo {

// Differs as soon as the file does, whether we changed it or the operator did.
struct FileStamp {
  qint64 Size = -1;
  FileTime Changed;
  qint64 OwnChanges = 0;

  bool operator==(const FileStamp&) const = default;
};

// Whether a write waits until the disk has the bytes, which takes milliseconds. Later is for a batch, which FlushToDisk
// must end, and holds for new files only: a file's predecessor is never put at risk.
enum class Flush { AtOnce, Later };

// The files that the program keeps for itself in a folder, its scratch files, journals, the copies that they keep and
// the lock of the folder, have names that begin so, and no step names one.
inline const QString kOwnStart = QStringLiteral(".lumbo");
bool IsOwnName(const QString& name);

// Where a whole file lies while it is written, beside its place. No one else names a file so, and a scratch file that
// a program cut short leaves behind is removed at the next start.
inline const QString kScratchStart = kOwnStart + '-';
inline const QString kScratchEnd = QStringLiteral("~");
QString ScratchPath(const QString& path);
bool IsScratchName(const QString& name);

struct SetAsideFile;

// A folder besides the program's own whose files transactions change: the files in those of its sub-folders whose names
// match the pattern. A journal names such a file from the folder, under the key, so that it finds the folder wherever
// it is now.
struct ServedFolder {
  QString Key;
  QString Root;
  QString SubFolders;
};

// Every file operation of the program. Names and patterns match without regard to case. A failure throws RunError and
// leaves the file as it was. To change several files together, see Transaction.
class Files {
 public:
  // Whether an ordinary file is there.
  bool Exists(const QString& path);
  bool FolderExists(const QString& path);
  // The path as it is spelt on disk.
  QString Resolve(const QString& path) { return index_.Resolve(path); }
  FileStamp Stamp(const QString& path);

  // The names of the ordinary files that match, sorted ignoring case. In a pattern only "*" is special, and "*.*" is
  // any file. A missing folder holds none.
  QStringList List(const QString& folder, const QString& pattern = "*.*");
  bool HoldsFiles(const QString& folder, const QString& pattern = "*.*");

  QByteArray ReadBytes(const QString& path);
  QStringList ReadLines(const QString& path);
  // Nothing if the file or its folder is missing; any other failure still throws.
  std::optional<QByteArray> ReadBytesIfPresent(const QString& path);
  std::optional<QStringList> ReadLinesIfPresent(const QString& path);

  // These replace an existing file atomically, also a read-only one.
  void WriteBytes(const QString& path, const QByteArray& bytes, Flush flush = Flush::AtOnce);
  void WriteLines(const QString& path, const QStringList& lines);
  void Copy(const QString& from, const QString& to);
  // Moving a file onto itself does nothing. A move to another folder returns once the disk has the new name.
  void Move(const QString& from, const QString& to);

  // Returns once the disk has these files, under their names, and the names of these folders. It counts as a change
  // to each of the folders of the files.
  void FlushToDisk(const QStringList& paths, const QStringList& folders = {});

  // Every wait for the disk comes here. The first returns once the disk has what was written to the open file, the
  // second once it has the names of the folder, and these files of it.
  void FlushOpenFile(QFile& file);
  void FlushFolder(const QString& folder, const QStringList& names);

  // Creates a missing file, and first ends a last line that a hand edit left open. If the program dies in the middle,
  // the next start takes the half-written lines out again.
  void AppendLines(const QString& path, const QStringList& lines);
  void Truncate(const QString& path, qint64 size);

  // A file that is not there is no failure.
  void Remove(const QString& path);
  void RemoveMatching(const QString& folder, const QString& pattern);

  // A folder that is there already is no failure. Missing parents are made too.
  void MakeFolder(const QString& path);
  void SetReadOnly(const QString& path);
  bool IsReadOnly(const QString& path);

  // Where transactions write their journals, and whose files they change, with the other folders that they serve, and
  // where playback sets aside a file that the operator put in the place of one that an unfinished change made. Unless
  // it is set, each writes beside the first file that it changes, serves that folder, and sets aside there.
  void KeepJournalsIn(const QString& folder, const std::vector<ServedFolder>& others = {},
                      const QString& setAside = {}) {
    journals_ = folder;
    served_ = others;
    setAside_ = setAside;
  }
  const QString& JournalFolder() const { return journals_; }
  const std::vector<ServedFolder>& OtherServedFolders() const { return served_; }
  const QString& SetAsideFolder() const { return setAside_; }

  // Called with the path before every change. Tests watch the changes here, and throw to make one fail.
  std::function<void(const QString& path)> BeforeChange;
  // Called with the path when half of the bytes of a write or an append are written, so that tests can stop the
  // program there as a power cut would.
  std::function<void(const QString& path)> MidWrite;
  // Called with the path before each change that a transaction makes to its journal or to the former bytes that it
  // keeps, so that tests can stop the program there too.
  std::function<void(const QString& path)> BeforeJournalChange;
  // Called once the disk has the bytes of these files and, unless it is empty, the names of the folder, so that tests
  // can model a power cut, after which only that is left.
  std::function<void(const QStringList& files, const QString& folder)> Flushed;

 private:
  friend class Transaction;
  friend class Journal;
  friend void PutBackUnplayed(Files& files);
  friend std::vector<SetAsideFile> PlayBackJournals(Files& files);

  // Gives the file at `source` the name `to` in another folder too, whole; the disk may not have the name yet.
  void AddNameElsewhere(const QString& source, const QString& to);
  // AppendLines without its own journal.
  void AppendInPlace(const QString& path, const QStringList& lines);
  // An append to a file that no removed journal names is not undone by its playback.
  void Change(const QString& path, const std::function<void(const QString& resolved)>& change, bool appends = false);

  // A journal that has been removed comes back after a power cut until the disk has the names of its folder, and
  // its playback would undo what was done since. So no file changes, but by an append to a file that it does not
  // name, until the disk has the removal, and FlushToDisk returns only once it has.
  void JournalRemoved(const QString& folder, const QStringList& named);
  void SettleRemovedJournals();

  FolderIndex index_;
  QHash<QString, qint64> ownChanges_;
  QString journals_;
  std::vector<ServedFolder> served_;
  QString setAside_;
  int journalsBegun_ = 0;  // so that a later journal has a higher number
  QStringList unplayed_;   // journals of changes that could not be put back, the last last
  QSet<QString> removedJournalsIn_;
  QSet<QString> namedByRemovedJournals_;
  bool playingBack_ = false;
};

}  // namespace lumbo
