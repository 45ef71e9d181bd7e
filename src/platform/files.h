#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <functional>
#include <optional>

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

// Where a new file written with Flush::Later lies until it is complete.
QString ScratchPath(const QString& path);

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
  // Moving a file onto itself does nothing.
  void Move(const QString& from, const QString& to);

  // Returns once the disk has these files, which were written with Flush::Later. It counts as a change to each of
  // their folders.
  void FlushToDisk(const QStringList& paths);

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

  // Where transactions write their journals. Unless it is set, each writes beside the first file that it changes.
  void KeepJournalsIn(const QString& folder) { journals_ = folder; }
  const QString& JournalFolder() const { return journals_; }

  // Called with the path before every change. Tests watch the changes here, and throw to make one fail.
  std::function<void(const QString& path)> BeforeChange;
  // Called with the path when half of the bytes of a write or an append are written, so that tests can stop the
  // program there as a power cut would.
  std::function<void(const QString& path)> MidWrite;
  // Called with the path before each change that a transaction makes to its journal or to the former bytes that it
  // keeps, so that tests can stop the program there too.
  std::function<void(const QString& path)> BeforeJournalChange;

 private:
  friend class Transaction;
  friend void PutBackUnplayed(Files& files);
  friend void PlayBackJournals(Files& files, const QString& folder);

  // AppendLines without its own journal.
  void AppendInPlace(const QString& path, const QStringList& lines);
  void Change(const QString& path, const std::function<void(const QString& resolved)>& change);

  FolderIndex index_;
  QHash<QString, qint64> ownChanges_;
  QString journals_;
  int journalsBegun_ = 0;  // so that a later journal has a higher number
  QStringList unplayed_;   // journals of changes that could not be put back, the last last
  bool playingBack_ = false;
};

}  // namespace lumbo
