#include "platform/transaction.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QScopedValueRollback>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/system_files.h"
#include "platform/text_encoding.h"

namespace lumbo {
namespace {

// Journals and the former bytes that they keep are named so, beside the program's files.
const QString kPrefix = QStringLiteral(".lumbo-");
const QString kJournalEnd = QStringLiteral(".journal");
const QByteArray kHeader = "lumbo journal\n";

}  // namespace

// How to put one file back. The entries of a journal are put back last first.
struct JournalEntry {
  enum class Kind : char { Created = 'c', Replaced = 'r', Grown = 'g', Moved = 'm' };
  Kind What;
  QString Path;
  QString Other;    // Replaced: where its former bytes are kept. Moved: where it came from.
  qint64 Size = 0;  // Grown: its former length

  QByteArray Line() const {
    return static_cast<char>(What) + QByteArray("\t") + QUrl::toPercentEncoding(Path) + '\t' +
           QUrl::toPercentEncoding(Other) + '\t' + QByteArray::number(Size) + '\n';
  }

  static std::optional<JournalEntry> FromLine(const QByteArray& line) {
    const QByteArrayList fields = line.split('\t');
    constexpr qsizetype kFields = 4;
    if (fields.size() != kFields || fields[0].size() != 1 || !QByteArray("cgmr").contains(fields[0][0])) return {};
    bool number = false;
    const qint64 size = fields[3].toLongLong(&number);
    if (!number) return {};
    return JournalEntry{static_cast<Kind>(fields[0][0]), QUrl::fromPercentEncoding(fields[1]),
                        QUrl::fromPercentEncoding(fields[2]), size};
  }
};

namespace {

// Whether the two names lead to one file, or to two with the same bytes.
bool SameFile(const QString& one, const QString& other) {
  std::error_code failure;
  if (std::filesystem::equivalent(QFileInfo(one).filesystemFilePath(), QFileInfo(other).filesystemFilePath(),
                                  failure)) {
    return true;
  }
  QFile first(one);
  QFile second(other);
  if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) || first.size() != second.size()) {
    return false;
  }
  constexpr qint64 kPiece = 1 << 16;
  while (!first.atEnd()) {
    if (first.read(kPiece) != second.read(kPiece)) return false;
  }
  return first.error() == QFileDevice::NoError && second.error() == QFileDevice::NoError;
}

// Undoing an entry whose change never took place, or took place only in part, or was undone already, does no harm:
// the program may have died anywhere, also while it put files back.
void PutBack(Files& files, const JournalEntry& entry) {
  switch (entry.What) {
    case JournalEntry::Kind::Created:
      if (QFileInfo(entry.Path).isFile()) files.Remove(entry.Path);
      RemoveFile(ScratchPath(entry.Path));
      break;
    case JournalEntry::Kind::Replaced:
      if (!QFileInfo::exists(entry.Other)) break;
      // Both names still lead to the same file if the change never took place.
      if (!SameFile(entry.Other, entry.Path)) files.Move(entry.Other, entry.Path);
      RemoveFile(entry.Other);
      break;
    case JournalEntry::Kind::Grown:
      if (files.Stamp(entry.Path).Size > entry.Size) files.Truncate(entry.Path, entry.Size);
      break;
    case JournalEntry::Kind::Moved:
      if (!QFileInfo::exists(entry.Other) && QFileInfo(entry.Path).isFile()) files.Move(entry.Path, entry.Other);
      break;
  }
}

// The folders of the files that the entries name, each with the names of those files.
QMap<QString, QSet<QString>> NamesByFolder(const std::vector<JournalEntry>& entries) {
  QMap<QString, QSet<QString>> folders;
  for (const JournalEntry& entry : entries) {
    folders[FolderOf(entry.Path)].insert(NameOf(entry.Path));
    if (entry.What == JournalEntry::Kind::Moved) folders[FolderOf(entry.Other)].insert(NameOf(entry.Other));
  }
  return folders;
}

// What a write to one of these files that the program did not live to finish may have left beside it: its own
// scratch file, or one with six letters after the name.
void RemoveScratchOf(const std::vector<JournalEntry>& entries) {
  constexpr qsizetype kLetters = 6;
  const QMap<QString, QSet<QString>> folders = NamesByFolder(entries);
  for (auto folder = folders.begin(); folder != folders.end(); ++folder) {
    for (const QString& name : QDir(folder.key()).entryList(QDir::Files | QDir::Hidden)) {
      const bool ownScratch = name.startsWith('.') && name.endsWith('~') && folder->contains(name.mid(1).chopped(1));
      const bool savingScratch =
          name.size() > kLetters + 1 && name[name.size() - kLetters - 1] == '.' &&
          std::all_of(name.end() - kLetters, name.end(),
                      [](QChar letter) { return letter.isDigit() || (letter.isLetter() && letter.unicode() < 128); }) &&
          folder->contains(name.chopped(kLetters + 1));
      if (ownScratch || savingScratch) RemoveFile(JoinPath(folder.key(), name));
    }
  }
}

// Returns once the disk has the files as they have been put back.
void FlushFoldersOf(const std::vector<JournalEntry>& entries) {
  const QMap<QString, QSet<QString>> folders = NamesByFolder(entries);
  for (auto folder = folders.begin(); folder != folders.end(); ++folder) {
    if (!QFileInfo(folder.key()).isDir()) continue;
    QStringList present;
    for (const QString& name : *folder) {
      if (QFileInfo(JoinPath(folder.key(), name)).isFile()) present.append(name);
    }
    FlushFolder(folder.key(), present);
  }
}

// Puts back every entry, last first, and throws the first failure once all have been tried.
void PutBackAll(Files& files, const std::vector<JournalEntry>& entries, qsizetype from = 0) {
  std::optional<RunError> failure;
  for (auto entry = entries.rbegin(); entry != entries.rend() - from; ++entry) {
    try {
      PutBack(files, *entry);
    } catch (const RunError& error) {
      if (!failure) failure = error;
    }
  }
  if (failure) throw *failure;
}

void FlushBytesOf(QFile& file) {
  if (!file.flush())
    throw RunError(file.error() == QFileDevice::ResourceError ? kDiskFull : kFileAccess, file.fileName());
  FlushFile(file);
}

}  // namespace

// The journal of one transaction, written ahead of each change, and the former bytes of the files it replaces.
class Journal {
 public:
  Journal(Files& files, QString folder, int& begun) : files_(files), folder_(std::move(folder)), begun_(begun) {}
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  const std::vector<JournalEntry>& Entries() const { return entries_; }
  QString FilePath() const { return file_.fileName(); }

  // Gives the file's present bytes a name of their own. A second name for the same file costs nothing, and its
  // replacement leaves the bytes alone; a change in place would not, so a copy is asked for.
  QString Keep(const QString& path, bool asCopy = false) {
    Open();
    const QString kept = JoinPath(folder_, kPrefix + QString("%1-%2").arg(number_).arg(kept_.size() + 1));
    WillChange(kept);
    // A second name would also share the protection that the change lifts.
    asCopy = asCopy || !QFileInfo(path).isWritable();
    std::error_code failure;
    if (!asCopy) {
      std::filesystem::create_hard_link(QFileInfo(path).filesystemFilePath(), QFileInfo(kept).filesystemFilePath(),
                                        failure);
    }
    if (asCopy || failure) Copy(path, kept);  // also on another drive, or a file system without hard links
    if (asCopy) QFile::setPermissions(kept, QFile::permissions(path));
    kept_.append(kept);
    namesToFlush_ = true;
    return kept;
  }

  // Returns once the disk has the entries, unless they may wait for the next Sync.
  void Add(const std::vector<JournalEntry>& entries, bool wait = true) {
    Open();
    QByteArray bytes;
    std::vector<qint64> ends;
    for (const JournalEntry& entry : entries) {
      bytes += entry.Line();
      ends.push_back(End() + bytes.size());
    }
    WillChange(file_.fileName());
    if (!WriteInHalves(bytes)) {
      const RunError error(file_.error() == QFileDevice::ResourceError ? kDiskFull : kFileAccess, file_.fileName());
      file_.resize(End());
      throw error;
    }
    entries_.insert(entries_.end(), entries.begin(), entries.end());
    ends_.insert(ends_.end(), ends.begin(), ends.end());
    unsynced_ = true;
    if (wait) Sync();
  }

  void Sync() {
    if (!unsynced_) return;
    FlushBytesOf(file_);
    if (namesToFlush_) FlushFolder(folder_, {});
    namesToFlush_ = false;
    unsynced_ = false;
  }

  // Forgets the entries after the first `count`, which have been put back.
  void CutTo(qsizetype count) {
    if (count == static_cast<qsizetype>(entries_.size())) return;
    WillChange(file_.fileName());
    entries_.resize(count);
    ends_.resize(count);
    if (!file_.resize(End())) throw RunError(kFileAccess, file_.fileName());
    FlushFile(file_);
  }

  // The journal goes first: until it has gone, what it kept must stay.
  void Remove() {
    if (!file_.isOpen()) return;
    file_.close();
    WillChange(file_.fileName());
    if (!RemoveFile(file_.fileName()) && QFileInfo::exists(file_.fileName())) {
      throw RunError(kFileAccess, file_.fileName());
    }
    if (kept_.isEmpty()) return;
    try {
      FlushFolder(folder_, {});
    } catch (const RunError&) {
      // The next start finds what is left.
      return;
    }
    for (const QString& kept : std::exchange(kept_, {})) {
      WillChange(kept);
      RemoveFile(kept);
    }
  }

 private:
  void Open() {
    if (file_.isOpen()) return;
    for (;;) {
      number_ = ++begun_;
      file_.setFileName(JoinPath(folder_, kPrefix + QString::number(number_) + kJournalEnd));
      WillChange(file_.fileName());
      if (file_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) break;
      if (!QFileInfo::exists(file_.fileName())) {
        throw RunError(QFileInfo(folder_).isDir() ? kPermissionDenied : kPathNotFound, file_.fileName());
      }
    }
    namesToFlush_ = true;
    if (file_.write(kHeader) == kHeader.size()) return;
    file_.close();
    QFile::remove(file_.fileName());
    throw RunError(kDiskFull, file_.fileName());
  }

  void WillChange(const QString& path) const {
    if (files_.BeforeJournalChange) files_.BeforeJournalChange(path);
  }

  // With a hook, the first half reaches the file before it is called.
  bool WriteInHalves(const QByteArray& bytes) {
    if (!files_.MidWrite) return file_.write(bytes) == bytes.size();
    const qsizetype half = bytes.size() / 2;
    if (file_.write(bytes.first(half)) != half) return false;
    files_.MidWrite(file_.fileName());
    return file_.write(bytes.sliced(half)) == bytes.size() - half;
  }

  qint64 End() const { return ends_.empty() ? kHeader.size() : ends_.back(); }

  static void Copy(const QString& path, const QString& kept) {
    QFile from(path);
    QFile to(kept);
    if (!from.open(QIODevice::ReadOnly)) throw RunError(kFileAccess, path);
    if (!to.open(QIODevice::WriteOnly | QIODevice::NewOnly)) throw RunError(kFileAccess, kept);
    const QByteArray bytes = from.readAll();
    if (from.error() != QFileDevice::NoError) throw RunError(kFileAccess, path);
    if (to.write(bytes) != bytes.size()) {
      to.close();
      QFile::remove(kept);
      throw RunError(kDiskFull, kept);
    }
    FlushBytesOf(to);
  }

  Files& files_;
  QString folder_;
  int& begun_;
  int number_ = 0;
  QFile file_;
  std::vector<JournalEntry> entries_;
  std::vector<qint64> ends_;  // where each entry ends in the file
  QStringList kept_;
  bool namesToFlush_ = false;
  bool unsynced_ = false;
};

Transaction::Transaction(Files& files, Guard guard) : files_(files), guard_(guard) {}

Transaction::~Transaction() {
  if (!journal_) return;
  try {
    PutBackAll(files_, journal_->Entries());
    journal_->Remove();
  } catch (const RunError& error) {
    // The failure that brought us here is on its way to the operator. The next change, or the next start, tries
    // again, before anything else changes the files.
    qWarning() << "Could not put back" << error.Path << "- error" << error.Number;
    files_.unplayed_.append(journal_->FilePath());
  }
}

void Transaction::WriteBytes(const QString& path, const QByteArray& bytes, Flush flush) {
  const QString resolved = files_.Resolve(path);
  // A new file of a batch reaches the disk only when WaitForDisk makes it, and its entry before it.
  Note(HoldingWhole(resolved), flush == Flush::AtOnce || QFileInfo(resolved).isFile());
  files_.WriteBytes(path, bytes, flush);
  held_.insert(resolved, Held::Whole);
  if (flush == Flush::Later) unflushed_.append(path);
}

void Transaction::WriteLines(const QString& path, const QStringList& lines) { WriteBytes(path, EncodeLines(lines)); }

void Transaction::AppendLines(const QString& path, const QStringList& lines) {
  const QString resolved = files_.Resolve(path);
  const qint64 size = files_.Stamp(resolved).Size;
  if (!held_.contains(resolved)) {
    Note({size < 0 ? JournalEntry{JournalEntry::Kind::Created, resolved}
                   : JournalEntry{JournalEntry::Kind::Grown, resolved, {}, size}});
  }
  files_.AppendInPlace(path, lines);
  if (!held_.contains(resolved)) held_.insert(resolved, size < 0 ? Held::Whole : Held::Length);
}

bool Transaction::Cut(const QString& path, const std::function<std::vector<Stretch>(const QByteArray&)>& find) {
  auto bytes = files_.ReadBytesIfPresent(path);
  if (!bytes) return false;
  const std::vector<Stretch> stretches = find(*bytes);
  if (stretches.empty()) return true;
  qsizetype removed = 0;
  for (const auto& [start, size] : stretches) {
    bytes->remove(start - removed, size);
    removed += size;
  }
  WriteBytes(path, *bytes);
  return true;
}

void Transaction::Copy(const QString& from, const QString& to) { WriteBytes(to, files_.ReadBytes(from)); }

void Transaction::Prepare(const QStringList& appended, const QString& movedFrom, const QString& movedTo) {
  std::vector<JournalEntry> entries;
  for (const QString& path : appended) {
    const QString resolved = files_.Resolve(path);
    if (held_.contains(resolved)) continue;
    const qint64 size = files_.Stamp(resolved).Size;
    entries.push_back(size < 0 ? JournalEntry{JournalEntry::Kind::Created, resolved}
                               : JournalEntry{JournalEntry::Kind::Grown, resolved, {}, size});
    held_.insert(resolved, size < 0 ? Held::Whole : Held::Length);
  }
  if (!movedTo.isEmpty()) {
    std::vector<JournalEntry> move = MoveEntries(files_.Resolve(movedFrom), files_.Resolve(movedTo));
    entries.insert(entries.end(), move.begin(), move.end());
    preparedMove_ = {files_.Resolve(movedFrom), files_.Resolve(movedTo)};
  }
  Note(entries);
}

std::vector<JournalEntry> Transaction::MoveEntries(const QString& source, const QString& target) {
  std::vector<JournalEntry> entries = HoldingWhole(target);
  entries.push_back({JournalEntry::Kind::Moved, target, source});
  return entries;
}

void Transaction::Move(const QString& from, const QString& to) {
  const QString source = files_.Resolve(from);
  const QString target = files_.Resolve(to);
  if (source == target) return;
  if (preparedMove_ != std::pair{source, target}) Note(MoveEntries(source, target));
  preparedMove_.reset();
  files_.Move(from, to);
  // The file now at the target, and whatever comes to the source, are not yet held.
  held_.remove(source);
  held_.remove(target);
}

void Transaction::Remove(const QString& path) {
  const QString resolved = files_.Resolve(path);
  // A file that is missing has nothing to put back, and one made later in the transaction must still be noted.
  if (!QFileInfo(resolved).isFile()) return files_.Remove(path);
  Note(HoldingWhole(resolved));
  files_.Remove(path);
  held_.insert(resolved, Held::Whole);
}

void Transaction::Remove(const QStringList& paths) {
  std::vector<JournalEntry> entries;
  QStringList present;
  for (const QString& path : paths) {
    const QString resolved = files_.Resolve(path);
    if (!QFileInfo(resolved).isFile()) continue;
    for (JournalEntry& entry : HoldingWhole(resolved)) entries.push_back(std::move(entry));
    present.append(resolved);
  }
  Note(entries);
  for (const QString& path : paths) files_.Remove(path);
  for (const QString& resolved : present) held_.insert(resolved, Held::Whole);
}

void Transaction::Hold(const QString& path) {
  const QString resolved = files_.Resolve(path);
  if (held_.value(resolved, Held::Length) == Held::Whole) return;
  if (QFileInfo(resolved).isFile()) {
    Note({{JournalEntry::Kind::Replaced, resolved, JournalFor(resolved).Keep(resolved, true)}});
  } else {
    Note({{JournalEntry::Kind::Created, resolved}});
  }
  held_.insert(resolved, Held::Whole);
}

void Transaction::WaitForDisk() {
  if (journal_ && guard_ == Guard::AgainstPowerCut) journal_->Sync();
  files_.FlushToDisk(std::exchange(unflushed_, {}));
}

void Transaction::Commit() {
  WaitForDisk();
  if (journal_) journal_->Remove();
  journal_.reset();
  held_.clear();
  preparedMove_.reset();
}

qsizetype Transaction::Mark() const { return journal_ ? static_cast<qsizetype>(journal_->Entries().size()) : 0; }

void Transaction::PutBackTo(qsizetype mark) {
  if (!journal_) return;
  PutBackAll(files_, journal_->Entries(), mark);
  journal_->CutTo(mark);
  held_.clear();
  preparedMove_.reset();
  for (const JournalEntry& entry : journal_->Entries()) {
    if (entry.What == JournalEntry::Kind::Moved) {
      held_.remove(entry.Path);
      held_.remove(entry.Other);
    } else if (!held_.contains(entry.Path)) {
      held_.insert(entry.Path, entry.What == JournalEntry::Kind::Grown ? Held::Length : Held::Whole);
    }
  }
}

std::vector<JournalEntry> Transaction::HoldingWhole(const QString& resolved) {
  if (held_.value(resolved, Held::Length) == Held::Whole) return {};
  if (!QFileInfo(resolved).isFile()) return {{JournalEntry::Kind::Created, resolved}};
  return {{JournalEntry::Kind::Replaced, resolved, JournalFor(resolved).Keep(resolved)}};
}

void Transaction::Note(const std::vector<JournalEntry>& entries, bool wait) {
  if (!entries.empty()) JournalFor(entries.front().Path).Add(entries, wait && guard_ == Guard::AgainstPowerCut);
}

Journal& Transaction::JournalFor(const QString& resolved) {
  if (!journal_) {
    PutBackUnplayed(files_);
    journal_ = std::make_unique<Journal>(
        files_, files_.JournalFolder().isEmpty() ? FolderOf(resolved) : files_.JournalFolder(), files_.journalsBegun_);
  }
  return *journal_;
}

namespace {

void RemoveJournalFile(Files& files, const QString& path) {
  if (files.BeforeJournalChange) files.BeforeJournalChange(path);
  RemoveFile(path);
}

// Puts back what the journal names, and removes it and what it kept. Throws RunError if a file cannot be put back.
void PlayBack(Files& files, const QString& journal) {
  if (!QFileInfo(journal).isFile()) return;
  const QByteArray bytes = files.ReadBytes(journal);
  // Without its header, the program died as it began the journal.
  if (bytes.startsWith(kHeader)) {
    std::vector<JournalEntry> entries;
    QByteArrayList lines = bytes.sliced(kHeader.size()).split('\n');
    lines.removeLast();  // ends without a line end, or empty: no change followed it
    for (const QByteArray& line : lines) {
      if (const auto entry = JournalEntry::FromLine(line)) entries.push_back(*entry);
    }
    PutBackAll(files, entries);
    RemoveScratchOf(entries);
    FlushFoldersOf(entries);
  }
  RemoveJournalFile(files, journal);
  const QString kept = NameOf(journal).chopped(kJournalEnd.size()) + "-*";
  for (const QString& name : QDir(FolderOf(journal)).entryList({kept}, QDir::Files | QDir::Hidden)) {
    RemoveJournalFile(files, JoinPath(FolderOf(journal), name));
  }
}

}  // namespace

void PutBackUnplayed(Files& files) {
  const QScopedValueRollback playing(files.playingBack_, true);
  while (!files.unplayed_.isEmpty()) {
    PlayBack(files, files.unplayed_.last());
    files.unplayed_.removeLast();
  }
}

void PlayBackJournals(Files& files, const QString& folder) {
  // They are hidden, which List passes over.
  const QStringList names = QDir(folder).entryList({kPrefix + '*'}, QDir::Files | QDir::Hidden);
  std::map<int, QString, std::greater<>> journals;  // the last first
  for (const QString& name : names) {
    if (name.endsWith(kJournalEnd)) journals[name.mid(kPrefix.size()).chopped(kJournalEnd.size()).toInt()] = name;
  }
  const QScopedValueRollback playing(files.playingBack_, true);
  for (const auto& [number, name] : journals) PlayBack(files, JoinPath(folder, name));
  for (const QString& name : names) {
    if (QFileInfo::exists(JoinPath(folder, name))) RemoveJournalFile(files, JoinPath(folder, name));
  }
  files.unplayed_.clear();
}

}  // namespace lumbo
