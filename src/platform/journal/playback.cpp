#include "platform/journal/playback.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QScopedValueRollback>

#include <map>
#include <span>

#include "platform/system_files.h"

namespace lumbo {
namespace {

// A name in the folder that no file has, after the file's own.
QString FreeName(const QString& folder, const QString& name) {
  const QFileInfo parts(name);
  QString free = name;
  for (int copy = 2; QFileInfo::exists(JoinPath(folder, free)); ++copy) {
    free = parts.completeBaseName() + QString(" (%1)").arg(copy) +
           (parts.suffix().isEmpty() ? QString() : '.' + parts.suffix());
  }
  return free;
}

// Moves a file that the operator has put where a change had made one out of the way of its undoing.
void SetAside(Files& files, const QString& path, std::vector<SetAsideFile>& setAside) {
  const QString folder = files.SetAsideFolder().isEmpty() ? FolderOf(path) : files.SetAsideFolder();
  files.MakeFolder(folder);
  const QString target = JoinPath(folder, FreeName(folder, NameOf(path)));
  files.Move(path, target);
  setAside.push_back({path, target});
}

// For each file, the digests of what the changes wrote into it, as far as each is known (an empty one is not).
using Made = QHash<QString, QSet<QByteArray>>;

Made MadeBy(const std::vector<JournalEntry>& entries) {
  Made made;
  for (const JournalEntry& entry : entries) {
    if (entry.What != JournalEntry::Kind::Grown && entry.What != JournalEntry::Kind::Moved) {
      made[entry.Path].insert(entry.Made);
    }
  }
  return made;
}

// Whether the file holds what one of the changes wrote, as far as that is known.
// An empty file is one that a power cut left before its bytes reached the disk: it was never finished.
bool HoldsWhatWasMade(const Made& made, const QString& path, const QByteArray& bytes) {
  const QSet<QByteArray> digests = made.value(path);
  return bytes.isEmpty() || digests.isEmpty() || digests.contains(QByteArray()) || digests.contains(Digest(bytes));
}

// Undoing an entry whose change never took place, or took place only in part, or was undone already, does no harm:
// the program may have died anywhere, also while it put files back. A file that holds neither what the program made
// nor what it kept is the operator's, and is set aside rather than deleted or overwritten.
void PutBack(Files& files, const JournalEntry& entry, const Made& made, std::vector<SetAsideFile>& setAside) {
  switch (entry.What) {
    case JournalEntry::Kind::Created:
      if (!QFileInfo(entry.Path).isFile()) break;
      if (HoldsWhatWasMade(made, entry.Path, files.ReadBytes(entry.Path))) {
        files.Remove(entry.Path);
      } else {
        SetAside(files, entry.Path, setAside);
      }
      break;
    case JournalEntry::Kind::Replaced: {
      if (!QFileInfo(entry.Other).isFile()) break;
      const QByteArray former = files.ReadBytes(entry.Other);
      const auto present = files.ReadBytesIfPresent(entry.Path);
      if (present == former) break;
      if (present && !HoldsWhatWasMade(made, entry.Path, *present)) SetAside(files, entry.Path, setAside);
      files.MakeFolder(FolderOf(entry.Path));
      files.WriteBytes(entry.Path, former);
      QFile::setPermissions(entry.Path, QFile::permissions(entry.Other));
      break;
    }
    case JournalEntry::Kind::Grown:
      if (files.Stamp(entry.Path).Size > entry.Size) files.Truncate(entry.Path, entry.Size);
      break;
    case JournalEntry::Kind::Moved:
      if (QFileInfo::exists(entry.Other) || !QFileInfo(entry.Path).isFile()) break;
      files.MakeFolder(FolderOf(entry.Other));
      files.Move(entry.Path, entry.Other);
      break;
    case JournalEntry::Kind::Written:
      break;
  }
}

// Returns once the disk has the files as they have been put back.

// False if the file is still there.
bool RemoveJournalFile(Files& files, const QString& path) {
  if (files.BeforeJournalChange) files.BeforeJournalChange(path);
  return RemoveFile(path) || !QFileInfo::exists(path);
}

// Puts back what the journal names, and removes it and what it kept. Throws JournalRefused if a file cannot be put
// back, or the journal cannot be removed: a later start would play it back again, over what was done since.
void PlayBack(Files& files, const QString& journal, const std::vector<JournalEntry>& entries, int number,
              std::vector<SetAsideFile>& setAside) {
  try {
    PutBackAll(files, entries, setAside);
    FlushFoldersOf(files, entries);
    if (!RemoveJournalFile(files, journal)) throw RunError(kFileAccess, journal);
  } catch (const RunError& error) {
    throw JournalRefused(journal, JournalRefused::Why::CannotPutBack, error.Path, error.Number);
  }
  // Until the disk has its removal, a power cut would bring it back, to be played again over later work.
  const QString folder = FolderOf(journal);
  try {
    files.FlushFolder(folder, {});
  } catch (const RunError& error) {
    throw JournalRefused(journal, JournalRefused::Why::CannotPutBack, journal, error.Number);
  }
  const QStringList kept =
      QDir(folder).entryList({kPrefix + QString::number(number) + "-*"}, QDir::Files | QDir::Hidden);
  for (const QString& name : kept) RemoveJournalFile(files, JoinPath(folder, name));
}

// The scratch files that writes cut short left in a folder and the folders in it.
void RemoveScratchIn(Files& files, const QString& folder) {
  if (!QFileInfo(folder).isDir()) return;
  for (QDirIterator paths(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
       paths.hasNext();) {
    const QString path = paths.next();
    // Another copy of the program that shares the folder (a year's folder of the deposit) may be writing it.
    if (IsScratchName(paths.fileName()) && !IsInUse(path)) RemoveJournalFile(files, path);
  }
}

void RemoveScratchOfServedFolders(Files& files) {
  RemoveScratchIn(files, files.JournalFolder());
  for (const ServedFolder& served : files.OtherServedFolders()) {
    const QRegularExpression pattern = NamePattern(served.SubFolders);
    for (const QString& name : QDir(served.Root).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
      if (pattern.match(name).hasMatch()) RemoveScratchIn(files, JoinPath(served.Root, name));
    }
  }
}

}  // namespace

void FlushFoldersOf(Files& files, const std::vector<JournalEntry>& entries, qsizetype from) {
  QStringList present;
  QStringList folders;
  for (const JournalEntry& entry : std::span(entries).subspan(static_cast<size_t>(from))) {
    for (const QString& path : {entry.Path, entry.What == JournalEntry::Kind::Moved ? entry.Other : QString()}) {
      if (path.isEmpty() || !QFileInfo(FolderOf(path)).isDir()) continue;
      folders.append(FolderOf(path));
      if (QFileInfo(path).isFile()) present.append(path);
    }
  }
  present.removeDuplicates();
  folders.removeDuplicates();
  files.FlushToDisk(present, folders);
}

void PutBackAll(Files& files, const std::vector<JournalEntry>& entries, std::vector<SetAsideFile>& setAside,
                qsizetype from) {
  std::optional<RunError> failure;
  const Made made = MadeBy(entries);
  for (auto entry = entries.rbegin(); entry != entries.rend() - from; ++entry) {
    try {
      PutBack(files, *entry, made, setAside);
    } catch (const RunError& error) {
      if (!failure) failure = error;
    }
  }
  if (failure) throw *failure;
}

void PutBackUnplayed(Files& files) {
  const QScopedValueRollback playing(files.playingBack_, true);
  while (!files.unplayed_.isEmpty()) {
    const QString journal = files.unplayed_.last();
    if (QFileInfo(journal).isFile()) {
      const auto [number, waits] = JournalNumber(NameOf(journal)).value();
      std::vector<SetAsideFile> setAside;
      try {
        PlayBack(files, journal, ReadJournal(files, Places(files, FolderOf(journal)), journal, number, waits), number,
                 setAside);
      } catch (const JournalRefused& refused) {
        throw RunError(refused.Number == 0 ? kFileAccess : refused.Number,
                       refused.Path.isEmpty() ? journal : refused.Path);
      }
    }
    files.unplayed_.removeLast();
  }
}

std::vector<SetAsideFile> PlayBackJournals(Files& files) {
  const QString folder = files.JournalFolder();
  // They are hidden, which List passes over.
  const QStringList names = QDir(folder).entryList({kPrefix + '*'}, QDir::Files | QDir::Hidden | QDir::System);
  struct Found {
    QString Path;
    std::vector<JournalEntry> Entries;
  };
  std::map<int, Found, std::greater<>> journals;  // the last first
  const Places places(files, folder);
  for (const QString& name : names) {
    if (const auto number = JournalNumber(name)) {
      const QString path = JoinPath(folder, name);
      // The program gives each journal a number of its own, and the former bytes that it keeps go by that number: of
      // two with one number, as a copied folder or another version could leave, neither can be played back safely.
      if (const auto twin = journals.find(number->first); twin != journals.end()) {
        throw JournalRefused(path, JournalRefused::Why::Damaged, twin->second.Path);
      }
      journals[number->first] = {path, ReadJournal(files, places, path, number->first, number->second)};
    }
  }
  const QScopedValueRollback playing(files.playingBack_, true);
  std::vector<SetAsideFile> setAside;
  for (const auto& [number, journal] : journals) PlayBack(files, journal.Path, journal.Entries, number, setAside);
  for (const QString& name : names) {
    if (QFileInfo::exists(JoinPath(folder, name))) RemoveJournalFile(files, JoinPath(folder, name));
  }
  RemoveScratchOfServedFolders(files);
  files.unplayed_.clear();
  return setAside;
}

}  // namespace lumbo
