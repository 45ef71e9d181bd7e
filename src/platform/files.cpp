#include "platform/files.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QStorageInfo>

#include <algorithm>

#include "platform/system_files.h"
#include "platform/text_encoding.h"
#include "platform/text_order.h"
#include "platform/transaction.h"

namespace lumbo {

QString ScratchPath(const QString& path) {
  return JoinPath(FolderOf(path), kScratchStart + NameOf(path) + kScratchEnd);
}

// Without regard to case, as names are found on disk.
bool IsOwnName(const QString& name) { return name.startsWith(kOwnStart, Qt::CaseInsensitive); }

bool IsScratchName(const QString& name) {
  return name.startsWith(kScratchStart) && name.endsWith(kScratchEnd) &&
         name.size() > kScratchStart.size() + kScratchEnd.size();
}

namespace {

RunError CannotOpen(const QString& path, QIODevice::OpenMode mode) {
  const bool noRoom = mode != QIODevice::ReadOnly && FoundNoRoom();
  const QFileInfo file(path);
  const QFileInfo folder(FolderOf(path));
  if (!folder.isDir()) return RunError(kPathNotFound, path);
  if (file.isDir()) return RunError(kFileAccess, path);
  if (mode == QIODevice::ReadOnly) {
    if (!file.exists()) return RunError(kFileNotFound, path);
    return RunError(file.isReadable() ? kFileAccess : kPermissionDenied, path);
  }
  if (QStorageInfo(folder.filePath()).isReadOnly()) return RunError(kReadOnlyDrive, path);
  if (noRoom || DriveIsFull(folder.filePath())) return RunError(kDiskFull, path);
  return RunError((file.exists() ? file : folder).isWritable() ? kFileAccess : kPermissionDenied, path);
}

RunError CannotWrite(const QFileDevice& file) {
  return RunError(FoundNoRoom(file) ? kDiskFull : kFileAccess, file.fileName());
}

void Open(QFileDevice& file, QIODevice::OpenMode mode) {
  if (!file.open(mode)) throw CannotOpen(file.fileName(), mode);
}

void AllowReplacing(const QString& path) {
  const QFileInfo file(path);
  if (file.isFile() && !file.isWritable()) QFile::setPermissions(path, file.permissions() | QFile::WriteOwner);
}

// False if not all were written. With a hook, the first half reaches the file before it is called.
bool WriteInHalves(QFileDevice& file, const QByteArray& bytes, const QString& path,
                   const std::function<void(const QString&)>& midWrite) {
  if (!midWrite) return file.write(bytes) == bytes.size();
  const qsizetype half = bytes.size() / 2;
  if (file.write(bytes.first(half)) != half || !file.flush()) return false;
  midWrite(path);
  return file.write(bytes.sliced(half)) == bytes.size() - half;
}

// Writes the bytes beside the file and then gives them its name in one step, so that the name never leads to a file
// cut short, and a failure leaves the file as it was. Unless the disk is to be waited for later, it has the bytes
// before the name changes. A failure names the file, not the scratch beside it.
void WriteBeside(Files& files, const QString& path, const QByteArray& bytes, Flush flush) {
  if (QFileInfo(path).isDir()) throw RunError(kFileAccess, path);
  QFile scratch(ScratchPath(path));
  try {
    if (!scratch.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw CannotOpen(path, QIODevice::WriteOnly);
    MarkInUse(scratch);
    if (!WriteInHalves(scratch, bytes, path, files.MidWrite) || !scratch.flush()) throw CannotWrite(scratch);
    if (flush == Flush::AtOnce) files.FlushOpenFile(scratch);
    if (const QFileInfo old(path); old.isFile()) scratch.setPermissions(old.permissions());
    scratch.close();
    if (const Renamed renamed = RenameFile(scratch.fileName(), path); renamed != Renamed::Done) {
      throw CannotOpen(path, QIODevice::WriteOnly);
    }
  } catch (const RunError& error) {
    scratch.close();
    scratch.remove();
    throw RunError(error.Number, path);
  }
}

bool EndsInOpenLine(QFile& file) {
  char last = '\n';
  if (file.size() > 0 && !(file.seek(file.size() - 1) && file.getChar(&last))) throw CannotWrite(file);
  return last != '\n' && last != '\r';
}

QRegularExpression PatternExpression(const QString& pattern) {
  const QString expression = QRegularExpression::escape(pattern == "*.*" ? "*" : pattern).replace("\\*", ".*");
  return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

// Calls `visit` with each matching name until it returns false.
void VisitMatching(const QString& folder, const QString& pattern, const std::function<bool(const QString&)>& visit) {
  if (const QFileInfo info(folder); info.isDir() && !info.isReadable()) throw RunError(kPermissionDenied, folder);
  const QRegularExpression expression = PatternExpression(pattern);
  for (QDirIterator entries(folder, QDir::Files); entries.hasNext();) {
    entries.next();
    if (expression.match(entries.fileName()).hasMatch() && !visit(entries.fileName())) return;
  }
}

}  // namespace

bool Files::Exists(const QString& path) { return QFileInfo(Resolve(path)).isFile(); }

bool Files::FolderExists(const QString& path) { return QFileInfo(Resolve(path)).isDir(); }

FileStamp Files::Stamp(const QString& path) {
  const QString resolved = Resolve(path);
  const QFileInfo file(resolved);
  return {file.isFile() ? file.size() : -1, ChangeTime(resolved), ownChanges_.value(resolved)};
}

QStringList Files::List(const QString& folder, const QString& pattern) {
  QStringList names;
  VisitMatching(Resolve(folder), pattern, [&](const QString& name) {
    names.append(name);
    return true;
  });
  return SortedIgnoringCase(std::move(names));
}

bool Files::HoldsFiles(const QString& folder, const QString& pattern) {
  bool found = false;
  VisitMatching(Resolve(folder), pattern, [&](const QString&) {
    found = true;
    return false;
  });
  return found;
}

QByteArray Files::ReadBytes(const QString& path) {
  QFile file(Resolve(path));
  Open(file, QIODevice::ReadOnly);
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) throw RunError(kFileAccess, path);
  return bytes;
}

QStringList Files::ReadLines(const QString& path) { return DecodeLines(ReadBytes(path)); }

std::optional<QByteArray> Files::ReadBytesIfPresent(const QString& path) {
  if (!QFileInfo::exists(Resolve(path))) return std::nullopt;
  return ReadBytes(path);
}

std::optional<QStringList> Files::ReadLinesIfPresent(const QString& path) {
  const auto bytes = ReadBytesIfPresent(path);
  return bytes ? std::optional(DecodeLines(*bytes)) : std::nullopt;
}

void Files::WriteBytes(const QString& path, const QByteArray& bytes, Flush flush) {
  Change(path, [&](const QString& resolved) {
    // A file that is replaced waits for the disk: its predecessor is never put at risk.
    const Flush flushing =
        kCanFlushLater && flush == Flush::Later && !QFileInfo::exists(resolved) ? flush : Flush::AtOnce;
    AllowReplacing(resolved);
    const FileHolder predecessor(resolved);
    WriteBeside(*this, resolved, bytes, flushing);
  });
}

void Files::WriteLines(const QString& path, const QStringList& lines) { WriteBytes(path, EncodeLines(lines)); }

void Files::Copy(const QString& from, const QString& to) { WriteBytes(to, ReadBytes(from)); }

void Files::Move(const QString& from, const QString& to) {
  const QString source = Resolve(from);
  if (!QFileInfo(source).isFile()) throw CannotOpen(source, QIODevice::ReadOnly);
  if (source == Resolve(to)) return;
  index_.WillChange(source);
  if (FolderOf(source) == FolderOf(Resolve(to))) {
    Change(to, [&](const QString& target) {
      AllowReplacing(target);
      const FileHolder predecessor(target);
      // Unlike QFile::rename, this replaces the target in one step.
      if (RenameFile(source, target) != Renamed::Done) throw CannotOpen(target, QIODevice::WriteOnly);
    });
    return index_.DidChange(source);
  }
  // A file system may write each folder's names when it likes, not only at a flush: the file is whole under its new
  // name, and the disk has that name, before its old name goes, so that a power cut leaves it under one of them.
  const bool replaces = QFileInfo::exists(Resolve(to));
  AddNameElsewhere(source, to);
  FlushFolder(FolderOf(Resolve(to)), {});
  try {
    Remove(source);
  } catch (const RunError&) {
    if (!replaces) RemoveFile(Resolve(to));
    throw;
  }
  index_.DidChange(source);
}

void Files::AddNameElsewhere(const QString& source, const QString& to) {
  Change(to, [&](const QString& target) {
    AllowReplacing(target);
    const FileHolder predecessor(target);
    if (!AddName(source, ScratchPath(target)) || RenameFile(ScratchPath(target), target) != Renamed::Done) {
      RemoveFile(ScratchPath(target));
      WriteBeside(*this, target, ReadBytes(source), Flush::AtOnce);  // another drive, or one without second names
    }
  });
}

void Files::FlushToDisk(const QStringList& paths, const QStringList& folders) {
  QMap<QString, QStringList> namesByFolder;
  for (const QString& folder : folders) namesByFolder.insert(Resolve(folder), {});
  for (const QString& path : paths) {
    const QString resolved = Resolve(path);
    namesByFolder[FolderOf(resolved)].append(NameOf(resolved));
  }
  for (auto folder = namesByFolder.cbegin(); folder != namesByFolder.cend(); ++folder) {
    if (BeforeChange && !folder->isEmpty()) BeforeChange(folder.key());
    FlushFolder(folder.key(), folder.value());
  }
  if (!namesByFolder.isEmpty()) SettleRemovedJournals();
}

void Files::FlushOpenFile(QFile& file) {
  FlushFile(file);
  if (Flushed) Flushed({file.fileName()}, {});
}

void Files::FlushFolder(const QString& folder, const QStringList& names) {
  lumbo::FlushFolder(folder, names);
  removedJournalsIn_.remove(folder);
  if (removedJournalsIn_.isEmpty()) namedByRemovedJournals_.clear();
  if (!Flushed) return;
  QStringList paths;
  for (const QString& name : names) paths.append(JoinPath(folder, name));
  Flushed(paths, folder);
}

void Files::JournalRemoved(const QString& folder, const QStringList& named) {
  removedJournalsIn_.insert(folder);
  for (const QString& path : named) namedByRemovedJournals_.insert(path);
}

void Files::SettleRemovedJournals() {
  for (const QString& folder : QSet(removedJournalsIn_)) {
    if (QFileInfo(folder).isDir()) FlushFolder(folder, {});
  }
  removedJournalsIn_.clear();
  namedByRemovedJournals_.clear();
}

void Files::AppendLines(const QString& path, const QStringList& lines) {
  // Against a crash only: a power cut may still leave half a line, as it may in a file that another program appends to.
  Transaction alone(*this, Transaction::Guard::AgainstCrash);
  alone.AppendLines(path, lines);
  alone.Commit();
}

void Files::AppendInPlace(const QString& path, const QStringList& lines) {
  const auto append = [&](const QString& resolved) {
    QFile file(resolved);
    Open(file, QIODevice::ReadWrite | QIODevice::Unbuffered);
    if (lines.isEmpty()) return;
    const qint64 oldSize = file.size();
    const QByteArray bytes = EncodeLines(EndsInOpenLine(file) ? QStringList{""} + lines : lines);
    if (WriteInHalves(file, bytes, resolved, MidWrite)) return;
    const bool diskFull = CannotWrite(file).Number == kDiskFull;
    file.resize(oldSize);
    throw RunError(diskFull ? kDiskFull : kFileAccess, resolved);
  };
  Change(path, append, true);
}

void Files::Truncate(const QString& path, qint64 size) {
  Change(path, [&](const QString& resolved) {
    if (!QFile::resize(resolved, size)) throw CannotOpen(resolved, QIODevice::WriteOnly);
  });
}

void Files::Remove(const QString& path) {
  if (!QFileInfo::exists(Resolve(path))) return;
  Change(path, [](const QString& resolved) {
    AllowReplacing(resolved);
    if (!RemoveFile(resolved)) throw CannotOpen(resolved, QIODevice::WriteOnly);
  });
}

void Files::RemoveMatching(const QString& folder, const QString& pattern) {
  for (const QString& name : List(folder, pattern)) Remove(JoinPath(folder, name));
}

void Files::MakeFolder(const QString& path) {
  if (FolderExists(path)) return;
  Change(path, [this](const QString& resolved) {
    QStringList made;
    for (QString level = resolved; !QFileInfo(level).isDir() && level != FolderOf(level); level = FolderOf(level)) {
      made.prepend(level);
    }
    if (!QDir().mkpath(resolved)) throw CannotOpen(resolved, QIODevice::WriteOnly);
    // Each new name is on the disk before anything goes into the folder that it names.
    for (const QString& level : made) FlushFolder(FolderOf(level), {});
  });
}

void Files::SetReadOnly(const QString& path) {
  const QString resolved = Resolve(path);
  const auto writing = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
  if (!QFile::setPermissions(resolved, QFile::permissions(resolved) & ~writing)) throw RunError(kFileAccess, path);
}

bool Files::IsReadOnly(const QString& path) {
  return Exists(path) && !QFile::permissions(Resolve(path)).testFlag(QFile::WriteOwner);
}

void Files::Change(const QString& path, const std::function<void(const QString&)>& change, bool appends) {
  if (!unplayed_.isEmpty() && !playingBack_) {
    // Nothing may change on top of a change that could not be put back, or the next start would undo it.
    const QScopedValueRollback playing(playingBack_, true);
    PutBackUnplayed(*this);
  }
  const QString resolved = Resolve(path);
  if (!removedJournalsIn_.isEmpty() && (!appends || namedByRemovedJournals_.contains(resolved))) {
    SettleRemovedJournals();
  }
  if (BeforeChange) BeforeChange(resolved);
  ++ownChanges_[resolved];
  index_.WillChange(resolved);
  change(resolved);
  index_.DidChange(resolved);
}

}  // namespace lumbo
