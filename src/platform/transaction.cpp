#include "platform/transaction.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QUrl>

#include <algorithm>
#include <map>

#include "platform/system_files.h"
#include "platform/text_encoding.h"

namespace lumbo {
namespace {

// Journals, and the former bytes that they keep, lie in the journal folder under names that begin with the scratch
// files' mark, which nobody else gives a file.
const QString& kPrefix = kScratchStart;
const QString kJournalEnd = QStringLiteral(".journal");             // one whose entries wait for the disk
const QString kCrashJournalEnd = QStringLiteral(".crash.journal");  // one against a crash only
const QByteArray kHeader = "lumbo journal 2\n";
// A journal is a whole number of blocks and ends in zero bytes, which no entry holds, so that an entry torn by a power
// cut, which zeros follow, is told from a journal that has lost its end.
constexpr qint64 kBlock = 4096;
constexpr qsizetype kDigestSize = 16;
// What a change that removes a file leaves: no file at all.
const QByteArray kNothing = "-";

QByteArray Digest(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(kDigestSize);
}

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

bool IsWithin(const QString& path, const QString& folder) {
  return path.startsWith(folder.endsWith('/') ? folder : folder + '/', kPathCase);
}

QRegularExpression NamePattern(const QString& pattern) {
  const QString expression = QRegularExpression::escape(pattern).replace("\\*", ".*");
  return QRegularExpression(QRegularExpression::anchoredPattern(expression), QRegularExpression::CaseInsensitiveOption);
}

// Whether a path from a folder stays in it as written: no step up, no empty or current step, no other root.
bool StaysInside(const QString& relative) {
  if (relative.isEmpty() || relative.startsWith('/') || relative.contains('\\')) return false;
  const QStringList steps = relative.split('/');
  return std::none_of(steps.begin(), steps.end(), [](const QString& step) {
#ifdef Q_OS_WIN
    if (step.contains(':')) return true;  // a drive, or a stream of a file
#endif
    return step.isEmpty() || step == "." || step == "..";
  });
}

}  // namespace

// How a journal names a file: from one of the folders that it serves, under the folder's key, so that it finds the
// folder wherever it is now. The journal's own folder has the empty key.
class Places {
 public:
  Places(const Files& files, QString journals) : journals_(std::move(journals)), others_(files.OtherServedFolders()) {}

  const QString& JournalFolder() const { return journals_; }

  // "key:path from the folder", or nothing for a file outside every folder.
  std::optional<QString> NameOf(const QString& path) const {
    if (IsWithin(path, journals_)) return ':' + path.mid(journals_.size() + (journals_.endsWith('/') ? 0 : 1));
    for (const ServedFolder& folder : others_) {
      if (!IsWithin(path, folder.Root)) continue;
      const QString relative = path.mid(folder.Root.size() + (folder.Root.endsWith('/') ? 0 : 1));
      if (relative.contains('/') && NamePattern(folder.SubFolders).match(relative.section('/', 0, 0)).hasMatch()) {
        return folder.Key + ':' + relative;
      }
    }
    return std::nullopt;
  }

  // The file that a name leads to, spelt as on disk, or nothing if it leads out of its folder, also by a link once
  // its case is matched to the names there, or to one of the program's own files.
  std::optional<QString> PathOf(const QString& name, Files& files) const {
    const qsizetype colon = name.indexOf(':');
    if (colon < 0) return std::nullopt;
    const QString key = name.left(colon);
    const QString relative = name.mid(colon + 1);
    if (!StaysInside(relative)) return std::nullopt;
    QString root = journals_;
    if (!key.isEmpty()) {
      const auto folder =
          std::find_if(others_.begin(), others_.end(), [&](const auto& each) { return each.Key == key; });
      if (folder == others_.end() || !relative.contains('/') ||
          !NamePattern(folder->SubFolders).match(relative.section('/', 0, 0)).hasMatch()) {
        return std::nullopt;
      }
      root = folder->Root;
    }
    root = files.Resolve(root);
    const QString path = files.Resolve(JoinPath(root, relative));
    if (!IsWithin(path, root)) return std::nullopt;
    const QStringList steps = path.mid(root.size()).split('/', Qt::SkipEmptyParts);
    if (std::any_of(steps.begin(), steps.end(), IsOwnName)) return std::nullopt;
    if (const QFileInfo file(path); file.isSymbolicLink() || file.isJunction()) return std::nullopt;
    // The nearest folder that is there must lie in the root once links are followed.
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    if (realRoot.isEmpty()) return path;  // nothing there to touch
    QString folder = FolderOf(path);
    while (!QFileInfo(folder).isDir() && IsWithin(folder, root)) folder = FolderOf(folder);
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    if (realFolder != realRoot && !IsWithin(realFolder, realRoot)) return std::nullopt;
    return path;
  }

 private:
  QString journals_;
  std::vector<ServedFolder> others_;
};

// How to put one file back. The entries of a journal are put back last first.
struct JournalEntry {
  // Written: the file, held already, was written again, and may now hold what Made says; nothing to put back.
  enum class Kind : char { Created = 'c', Replaced = 'r', Grown = 'g', Moved = 'm', Written = 'w' };
  Kind What;
  QString Path;
  QString Other;    // Replaced: where its former bytes are kept. Moved: where it came from.
  qint64 Size = 0;  // Grown: its former length
  QByteArray Made;  // Created, Replaced, Written: a digest of what the change wrote, where it was known, or kNothing
};

namespace {

QString KeptName(int journal, qsizetype copy) { return kPrefix + QString("%1-%2").arg(journal).arg(copy); }

QString JournalName(int number, bool waits) {
  return kPrefix + QString::number(number) + (waits ? kJournalEnd : kCrashJournalEnd);
}

// The number of a journal's file name, and whether it waits for the disk; nothing for any other name.
std::optional<std::pair<int, bool>> JournalNumber(const QString& name) {
  static const QRegularExpression kName("^" + QRegularExpression::escape(kPrefix) +
                                        R"(([0-9]{1,9})(\.crash)?\.journal$)");
  const QRegularExpressionMatch match = kName.match(name);
  if (!match.hasMatch()) return std::nullopt;
  return std::pair{match.captured(1).toInt(), match.captured(2).isEmpty()};
}

QByteArray Encoded(const QString& name) { return QUrl::toPercentEncoding(name, "/ "); }

QByteArray EntryLine(const JournalEntry& entry, const Places& places) {
  const auto name = [&](const QString& path) {
    const auto named = places.NameOf(path);
    if (!named) throw RunError(kFileAccess, path);  // a change that could not be put back
    return Encoded(*named);
  };
  QByteArray other;
  if (entry.What == JournalEntry::Kind::Moved) other = name(entry.Other);
  if (entry.What == JournalEntry::Kind::Replaced) other = Encoded(NameOf(entry.Other).section('-', 2));
  const QByteArray text = static_cast<char>(entry.What) + QByteArray("\t") + name(entry.Path) + '\t' + other + '\t' +
                          QByteArray::number(entry.Size) + '\t' + entry.Made;
  return text + '\t' + Digest(text) + '\n';
}

// One line without its end; nothing unless it is whole and its digest agrees.
std::optional<JournalEntry> EntryOf(const QByteArray& line, const Places& places, int journal) {
  const qsizetype tab = line.lastIndexOf('\t');
  if (tab < 0 || line.mid(tab + 1) != Digest(line.left(tab))) return std::nullopt;
  const QByteArrayList fields = line.left(tab).split('\t');
  constexpr qsizetype kFields = 5;
  if (fields.size() != kFields || fields[0].size() != 1 || !QByteArray("cgmrw").contains(fields[0][0])) {
    return std::nullopt;
  }
  bool number = false;
  JournalEntry entry{static_cast<JournalEntry::Kind>(fields[0][0]), {}, {}, fields[3].toLongLong(&number), fields[4]};
  if (!number || entry.Size < 0) return std::nullopt;
  entry.Path = QUrl::fromPercentEncoding(fields[1]);
  entry.Other = QUrl::fromPercentEncoding(fields[2]);
  // Longer than any system takes for a path (Windows' long paths; Linux takes 4,096 bytes): no file has that name.
  constexpr qsizetype kLongestPath = 32767;
  if (entry.Path.size() > kLongestPath || entry.Other.size() > kLongestPath) return std::nullopt;
  if (entry.What == JournalEntry::Kind::Replaced) {
    bool copy = false;
    const qsizetype kept = entry.Other.toLongLong(&copy);
    if (!copy || kept < 1) return std::nullopt;
    entry.Other = JoinPath(places.JournalFolder(), KeptName(journal, kept));
  }
  return entry;
}

bool AllZero(QByteArrayView bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return byte == '\0'; });
}

// The entries of a journal in file order, with their paths. An entry torn while it was written, which zeros follow, is
// passed over. Throws JournalRefused.
std::vector<JournalEntry> ReadJournal(Files& files, const Places& places, const QString& path, int number, bool waits) {
  using Why = JournalRefused::Why;
  QByteArray bytes;
  try {
    bytes = files.ReadBytes(path);
  } catch (const RunError& error) {
    throw JournalRefused(path, Why::Unreadable, path, error.Number);
  }
  const auto refuse = [&](Why why, const QString& file = {}) { return JournalRefused(path, why, file); };
  // A journal that does not wait may have reached the disk without its bytes, and so may the change it was for.
  if (AllZero(bytes)) {
    if (waits) throw refuse(Why::Cut);
    return {};
  }
  if (bytes.back() != '\0') throw refuse(Why::Cut);
  if (!bytes.startsWith(kHeader)) {
    const QByteArray begun = bytes.left(bytes.indexOf('\0'));
    if (!waits && kHeader.startsWith(begun) && AllZero(QByteArrayView(bytes).sliced(begun.size()))) return {};
    throw refuse(Why::Damaged);
  }
  std::vector<JournalEntry> entries;
  qsizetype start = kHeader.size();
  while (bytes[start] != '\0') {
    const qsizetype zero = bytes.indexOf('\0', start);
    const qsizetype end = bytes.indexOf('\n', start);
    if (end >= 0 && end < zero) {
      const auto entry = EntryOf(bytes.sliced(start, end - start), places, number);
      if (!entry) throw refuse(Why::Damaged);
      entries.push_back(*entry);
      start = end + 1;
      continue;
    }
    // The last entry, without its line end. Whole, it is undone: undoing a change that never began does no harm.
    const QByteArray rest = bytes.sliced(start, zero - start);
    if (const auto entry = EntryOf(rest, places, number)) {
      entries.push_back(*entry);
    } else if (EntryOf(rest.chopped(1), places, number)) {
      throw refuse(Why::Damaged);  // a whole entry and one more byte: its line end was changed
    }
    start = zero;
    break;
  }
  if (!AllZero(QByteArrayView(bytes).sliced(start))) throw refuse(Why::Damaged);
  for (JournalEntry& entry : entries) {
    const auto file = places.PathOf(entry.Path, files);
    if (!file) throw refuse(Why::Outside, entry.Path);
    entry.Path = *file;
    if (entry.What == JournalEntry::Kind::Moved) {
      const auto source = places.PathOf(entry.Other, files);
      if (!source) throw refuse(Why::Outside, entry.Other);
      entry.Other = *source;
    }
    // A kept copy is a second name of the former bytes, or a copy of them, never a link to somewhere else.
    if (entry.What == JournalEntry::Kind::Replaced && QFileInfo(entry.Other).isSymLink()) {
      throw refuse(Why::Outside, entry.Other);
    }
    if (entry.What == JournalEntry::Kind::Replaced && !QFileInfo(entry.Other).isFile()) {
      throw refuse(Why::KeptCopyMissing, entry.Path);
    }
  }
  return entries;
}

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
bool HoldsWhatWasMade(const Made& made, const QString& path, const QByteArray& bytes) {
  const QSet<QByteArray> digests = made.value(path);
  return digests.isEmpty() || digests.contains(QByteArray()) || digests.contains(Digest(bytes));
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

// Puts back every entry, last first, and throws the first failure once all have been tried.
void PutBackAll(Files& files, const std::vector<JournalEntry>& entries, std::vector<SetAsideFile>& setAside,
                qsizetype from = 0) {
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

// Returns once the disk has the files as they have been put back.
void FlushFoldersOf(Files& files, const std::vector<JournalEntry>& entries) {
  QStringList present;
  QStringList folders;
  for (const JournalEntry& entry : entries) {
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

void FlushBytesOf(Files& files, QFile& file) {
  if (!file.flush()) {
    throw RunError(file.error() == QFileDevice::ResourceError ? kDiskFull : kFileAccess, file.fileName());
  }
  files.FlushOpenFile(file);
}

}  // namespace

// The journal of one transaction, written ahead of each change, and the former bytes of the files it replaces. It is
// written whole under a scratch name with its first entries, and then given its own, so that its name never leads to a
// journal cut short; later entries are written in place, into the zeros at its end.
class Journal {
 public:
  Journal(Files& files, QString folder, bool waits, int& begun)
      : files_(files), places_(files, folder), folder_(std::move(folder)), waits_(waits), begun_(begun) {}
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  const std::vector<JournalEntry>& Entries() const { return entries_; }
  const Places& Named() const { return places_; }
  QString FilePath() const { return JoinPath(folder_, JournalName(number_, waits_)); }

  // Gives the file's present bytes a name of their own. A second name for the same file costs nothing, and its
  // replacement leaves the bytes alone; a change in place would not, so a copy is asked for.
  QString Keep(const QString& path, bool asCopy = false) {
    Begin();
    const QString kept = JoinPath(folder_, KeptName(number_, kept_.size() + 1));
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

  // Returns once the disk has the entries, unless they may wait for the next Sync. A failure names the file whose
  // change was to be noted.
  void Add(const std::vector<JournalEntry>& entries, bool wait = true) {
    Begin();
    QByteArray bytes;
    std::vector<qint64> ends;
    for (const JournalEntry& entry : entries) {
      bytes += EntryLine(entry, places_);
      ends.push_back(End() + bytes.size());
    }
    try {
      if (!placed_) {
        Place(bytes);
      } else {
        Extend(End() + bytes.size());
        WillChange(file_.fileName());
        if (!file_.seek(End()) || !WriteInHalves(bytes)) {
          const RunError error(file_.error() == QFileDevice::ResourceError ? kDiskFull : kFileAccess, FilePath());
          if (file_.seek(End())) file_.write(QByteArray(bytes.size(), '\0'));
          throw error;
        }
      }
    } catch (const RunError& error) {
      throw RunError(error.Number, entries.front().Path);
    }
    entries_.insert(entries_.end(), entries.begin(), entries.end());
    ends_.insert(ends_.end(), ends.begin(), ends.end());
    unsynced_ = true;
    if (wait) Sync();
  }

  void Sync() {
    if (!unsynced_ && !namesToFlush_) return;
    if (unsynced_ && placed_) FlushBytesOf(files_, file_);
    if (namesToFlush_) files_.FlushFolder(folder_, {});
    namesToFlush_ = false;
    unsynced_ = false;
  }

  // Forgets the entries after the first `count`, which have been put back.
  void CutTo(qsizetype count) {
    if (count == static_cast<qsizetype>(entries_.size())) return;
    WillChange(file_.fileName());
    const qint64 end = count == 0 ? kHeader.size() : ends_[count - 1];
    const qint64 size = End() - end;
    if (!file_.seek(end) || file_.write(QByteArray(size, '\0')) != size) throw RunError(kFileAccess, FilePath());
    entries_.resize(count);
    ends_.resize(count);
    if (waits_) FlushBytesOf(files_, file_);
  }

  // The journal goes first: until it has gone, what it kept must stay.
  void Remove() {
    if (number_ == 0) return;
    file_.close();
    const QString journal = placed_ ? FilePath() : ScratchName();
    WillChange(journal);
    if (!RemoveFile(journal) && QFileInfo::exists(journal)) throw RunError(kFileAccess, journal);
    number_ = 0;
    if (kept_.isEmpty()) return;
    try {
      files_.FlushFolder(folder_, {});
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
  QString ScratchName() const { return JoinPath(folder_, JournalName(number_, waits_) + kScratchEnd); }

  // Takes the next free number, and the scratch name under which the journal is written.
  void Begin() {
    if (number_ != 0) return;
    for (;;) {
      number_ = ++begun_;
      file_.setFileName(ScratchName());
      WillChange(file_.fileName());
      if (!QFileInfo::exists(FilePath()) &&
          file_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        return;
      }
      if (!QFileInfo::exists(file_.fileName()) && !QFileInfo::exists(FilePath())) {
        number_ = 0;
        throw RunError(QFileInfo(folder_).isDir() ? kPermissionDenied : kPathNotFound, folder_);
      }
    }
  }

  // The first write: the header, the entries and zeros, under the scratch name; then its own name.
  void Place(const QByteArray& bytes) {
    QByteArray whole = kHeader + bytes;
    allocated_ = (whole.size() / kBlock + 1) * kBlock;
    whole.append(QByteArray(allocated_ - whole.size(), '\0'));
    WillChange(file_.fileName());
    if (!WriteInHalves(whole) || !file_.flush()) {
      const int number = file_.error() == QFileDevice::ResourceError ? kDiskFull : kFileAccess;
      file_.resize(0);
      throw RunError(number, FilePath());
    }
    if (waits_) files_.FlushOpenFile(file_);
    file_.close();
    WillChange(FilePath());
    if (RenameFile(file_.fileName(), FilePath()) != Renamed::Done) throw RunError(kFileAccess, FilePath());
    file_.setFileName(FilePath());
    if (!file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) throw RunError(kFileAccess, FilePath());
    placed_ = true;
    namesToFlush_ = true;
  }

  // Makes room for entries up to the end, with at least one zero after them, before they are written.
  void Extend(qint64 end) {
    if (end < allocated_) return;
    const qint64 size = (end / kBlock + 1) * kBlock;
    WillChange(file_.fileName());
    if (!file_.seek(allocated_) || file_.write(QByteArray(size - allocated_, '\0')) != size - allocated_) {
      const int number = file_.error() == QFileDevice::ResourceError ? kDiskFull : kFileAccess;
      file_.resize(allocated_);
      throw RunError(number, FilePath());
    }
    allocated_ = size;
    if (waits_) files_.FlushOpenFile(file_);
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

  void Copy(const QString& path, const QString& kept) {
    QFile from(path);
    QFile to(kept);
    if (!from.open(QIODevice::ReadOnly)) throw RunError(kFileAccess, path);
    if (!to.open(QIODevice::WriteOnly | QIODevice::NewOnly)) throw RunError(kFileAccess, path);
    const QByteArray bytes = from.readAll();
    if (from.error() != QFileDevice::NoError) throw RunError(kFileAccess, path);
    try {
      if (to.write(bytes) != bytes.size()) throw RunError(kDiskFull, path);
      FlushBytesOf(files_, to);
    } catch (const RunError& error) {
      to.close();
      QFile::remove(kept);
      throw RunError(error.Number, path);
    }
  }

  Files& files_;
  Places places_;
  QString folder_;
  bool waits_;
  int& begun_;
  int number_ = 0;
  QFile file_;
  bool placed_ = false;
  qint64 allocated_ = 0;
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
    std::vector<SetAsideFile> setAside;
    PutBackAll(files_, journal_->Entries(), setAside);
    for (const SetAsideFile& file : setAside) qWarning() << "Set aside" << file.From << "as" << file.To;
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
  std::vector<JournalEntry> entries = HoldingWhole(resolved, Digest(bytes));
  // Written again, it must not pass for somebody else's when it is put back. Whatever else the entry waits for does
  // not matter: without it a power cut may set the file aside, but no file is lost.
  const bool again = entries.empty();
  if (again) entries.push_back({JournalEntry::Kind::Written, resolved, {}, 0, Digest(bytes)});
  Note(entries, !again && (flush == Flush::AtOnce || QFileInfo(resolved).isFile()));
  files_.WriteBytes(path, bytes, flush);
  held_.insert(resolved, Held::Whole);
  Changed(resolved, false);
  if (flush == Flush::Later) unflushed_.append(resolved);
}

void Transaction::WriteLines(const QString& path, const QStringList& lines) { WriteBytes(path, EncodeLines(lines)); }

void Transaction::AppendLines(const QString& path, const QStringList& lines) {
  const QString resolved = files_.Resolve(path);
  const qint64 size = files_.Stamp(resolved).Size;
  if (!held_.contains(resolved)) {
    Note({size < 0 ? JournalEntry{JournalEntry::Kind::Created, resolved}
                   : JournalEntry{JournalEntry::Kind::Grown, resolved, {}, size}});
  } else if (held_.value(resolved) == Held::Whole && !unknown_.contains(resolved)) {
    // What the file holds can no longer be known.
    Note({{JournalEntry::Kind::Written, resolved}}, false);
    unknown_.insert(resolved);
  }
  files_.AppendInPlace(path, lines);
  if (!held_.contains(resolved)) held_.insert(resolved, size < 0 ? Held::Whole : Held::Length);
  Changed(resolved, true);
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
  // A file from outside the folders that the journal serves is copied in: no undoing may reach out there.
  if (JournalFor(target).Named().NameOf(source)) entries.push_back({JournalEntry::Kind::Moved, target, source});
  return entries;
}

void Transaction::Move(const QString& from, const QString& to) {
  const QString source = files_.Resolve(from);
  const QString target = files_.Resolve(to);
  if (source == target) return;
  if (preparedMove_ != std::pair{source, target}) Note(MoveEntries(source, target));
  preparedMove_.reset();
  if (!JournalFor(target).Named().NameOf(source)) {
    files_.WriteBytes(target, files_.ReadBytes(source));
    held_.insert(target, Held::Whole);
    removedOnCommit_.append(source);
    return Changed(target, false);
  }
  files_.Move(from, to);
  // The file now at the target, and whatever comes to the source, are not yet held.
  held_.remove(source);
  held_.remove(target);
  Changed(source, false);
  Changed(target, false);
}

void Transaction::Remove(const QString& path) {
  const QString resolved = files_.Resolve(path);
  // A file that is missing has nothing to put back, and one made later in the transaction must still be noted.
  if (!QFileInfo(resolved).isFile()) return files_.Remove(path);
  Note(HoldingWhole(resolved, kNothing));
  files_.Remove(path);
  held_.insert(resolved, Held::Whole);
  Changed(resolved, false);
}

void Transaction::Remove(const QStringList& paths) {
  std::vector<JournalEntry> entries;
  QStringList present;
  for (const QString& path : paths) {
    const QString resolved = files_.Resolve(path);
    if (!QFileInfo(resolved).isFile()) continue;
    for (JournalEntry& entry : HoldingWhole(resolved, kNothing)) entries.push_back(std::move(entry));
    present.append(resolved);
  }
  Note(entries);
  for (const QString& path : paths) files_.Remove(path);
  for (const QString& resolved : present) {
    held_.insert(resolved, Held::Whole);
    Changed(resolved, false);
  }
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
  if (guard_ == Guard::AgainstCrash) return files_.FlushToDisk(std::exchange(unflushed_, {}));
  if (journal_) journal_->Sync();
  QStringList paths = std::exchange(unflushed_, {});
  for (const QString& path : std::exchange(changedInPlace_, {})) {
    if (QFileInfo(path).isFile()) paths.append(path);
  }
  QStringList folders;
  for (const QString& folder : std::exchange(renamedIn_, {})) {
    if (QFileInfo(folder).isDir()) folders.append(folder);
  }
  paths.removeDuplicates();
  files_.FlushToDisk(paths, folders);
}

void Transaction::Commit() {
  WaitForDisk();
  if (journal_) journal_->Remove();
  journal_.reset();
  held_.clear();
  unknown_.clear();
  preparedMove_.reset();
  for (const QString& source : std::exchange(removedOnCommit_, {})) files_.Remove(source);
}

qsizetype Transaction::Mark() const { return journal_ ? static_cast<qsizetype>(journal_->Entries().size()) : 0; }

void Transaction::PutBackTo(qsizetype mark) {
  if (!journal_) return;
  std::vector<SetAsideFile> setAside;
  PutBackAll(files_, journal_->Entries(), setAside, mark);
  journal_->CutTo(mark);
  held_.clear();
  unknown_.clear();
  preparedMove_.reset();
  for (const JournalEntry& entry : journal_->Entries()) {
    if (entry.What == JournalEntry::Kind::Written) continue;
    if (entry.What == JournalEntry::Kind::Moved) {
      held_.remove(entry.Path);
      held_.remove(entry.Other);
    } else if (!held_.contains(entry.Path)) {
      held_.insert(entry.Path, entry.What == JournalEntry::Kind::Grown ? Held::Length : Held::Whole);
    }
  }
}

std::vector<JournalEntry> Transaction::HoldingWhole(const QString& resolved, const QByteArray& made) {
  if (held_.value(resolved, Held::Length) == Held::Whole) return {};
  if (!QFileInfo(resolved).isFile()) return {{JournalEntry::Kind::Created, resolved, {}, 0, made}};
  return {{JournalEntry::Kind::Replaced, resolved, JournalFor(resolved).Keep(resolved), 0, made}};
}

void Transaction::Note(const std::vector<JournalEntry>& entries, bool wait) {
  if (!entries.empty()) JournalFor(entries.front().Path).Add(entries, wait && guard_ == Guard::AgainstPowerCut);
}

Journal& Transaction::JournalFor(const QString& resolved) {
  if (!journal_) {
    PutBackUnplayed(files_);
    journal_ = std::make_unique<Journal>(files_,
                                         files_.JournalFolder().isEmpty() ? FolderOf(resolved) : files_.JournalFolder(),
                                         guard_ == Guard::AgainstPowerCut, files_.journalsBegun_);
  }
  return *journal_;
}

void Transaction::Changed(const QString& resolved, bool inPlace) {
  if (inPlace) changedInPlace_.insert(resolved);
  renamedIn_.insert(FolderOf(resolved));
}

namespace {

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
  const QString folder = FolderOf(journal);
  const QStringList kept =
      QDir(folder).entryList({kPrefix + QString::number(number) + "-*"}, QDir::Files | QDir::Hidden);
  if (kept.isEmpty()) return;
  files.FlushFolder(folder, {});
  for (const QString& name : kept) RemoveJournalFile(files, JoinPath(folder, name));
}

// The scratch files that writes cut short left in a folder and the folders in it.
void RemoveScratchIn(Files& files, const QString& folder) {
  if (!QFileInfo(folder).isDir()) return;
  for (QDirIterator paths(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
       paths.hasNext();) {
    const QString path = paths.next();
    if (IsScratchName(paths.fileName())) RemoveJournalFile(files, path);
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
