#include "platform/journal/journal.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

#include "platform/system_files.h"
#include "platform/transaction.h"

namespace lumbo {
namespace {

constexpr qsizetype kDigestSize = 16;

QString KeptName(int journal, qsizetype copy) { return kPrefix + QString("%1-%2").arg(journal).arg(copy); }

QByteArray Encoded(const QString& name) { return QUrl::toPercentEncoding(name, "/ "); }

QByteArray EntryLine(const JournalEntry& entry, const Places& places) {
  const auto name = [&](const QString& path) {
    const auto named = places.NameOf(path);
    if (!named) throw RunError(kFileAccess, path);  // a change that could not be put back
    return Encoded(*named);
  };
  QByteArray other;
  if (entry.What == JournalEntry::Kind::Moved) other = name(entry.Other);
  if (entry.What == JournalEntry::Kind::Replaced) {
    other = Encoded(NameOf(entry.Other).section('-', 2)) + ' ' + entry.Kept;
  }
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
    // A journal of an earlier version names the copy alone.
    entry.Kept = entry.Other.section(' ', 1).toLatin1();
    bool copy = false;
    const qsizetype kept = entry.Other.section(' ', 0, 0).toLongLong(&copy);
    if (!copy || kept < 1) return std::nullopt;
    entry.Other = JoinPath(places.JournalFolder(), KeptName(journal, kept));
  }
  return entry;
}

// Whether a whole entry, and then more, begins the bytes: a power cut tears an entry only after the line end of the
// one before it.
bool BeginsWithWholeEntry(const QByteArray& bytes, const Places& places, int journal) {
  for (qsizetype tab = bytes.indexOf('\t'); tab >= 0; tab = bytes.indexOf('\t', tab + 1)) {
    const qsizetype end = tab + 1 + kDigestSize;
    if (end < bytes.size() && EntryOf(bytes.left(end), places, journal)) return true;
  }
  return false;
}

bool AllZero(QByteArrayView bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return byte == '\0'; });
}

void FlushBytesOf(Files& files, QFile& file) {
  if (!file.flush()) {
    throw RunError(FoundNoRoom(file) ? kDiskFull : kFileAccess, file.fileName());
  }
  files.FlushOpenFile(file);
}

// The digest of a kept copy, which may be a whole store of the month: BLAKE2b takes a fraction of SHA-256's time.
QByteArray KeptDigest(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256).toHex().left(kDigestSize);
}

}  // namespace

QByteArray Digest(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(kDigestSize);
}

QString JournalName(int number, bool waits) {
  return kPrefix + QString::number(number) + (waits ? kJournalEnd : kCrashJournalEnd);
}

std::optional<std::pair<int, bool>> JournalNumber(const QString& name) {
  static const QRegularExpression kName("^" + QRegularExpression::escape(kPrefix) +
                                        R"(([0-9]{1,9})(\.crash)?\.journal$)");
  const QRegularExpressionMatch match = kName.match(name);
  if (!match.hasMatch()) return std::nullopt;
  return std::pair{match.captured(1).toInt(), match.captured(2).isEmpty()};
}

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
    } else if (BeginsWithWholeEntry(rest, places, number)) {
      throw refuse(Why::Damaged);  // its line end was changed, and what follows may be an entry torn by a cut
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
    // Former bytes that have changed since they were kept are no one's: nothing is put back from them.
    if (entry.What == JournalEntry::Kind::Replaced && !entry.Kept.isEmpty()) {
      try {
        if (KeptDigest(files.ReadBytes(entry.Other)) != entry.Kept) throw refuse(Why::Damaged, entry.Path);
      } catch (const RunError& error) {
        throw JournalRefused(path, Why::Unreadable, entry.Other, error.Number);
      }
    }
  }
  return entries;
}

JournalEntry Journal::Keep(const QString& path, const QByteArray& made, bool asCopy) {
  Begin();
  const QString kept = JoinPath(folder_, KeptName(number_, kept_.size() + 1));
  WillChange(kept);
  // A second name would also share the protection that the change lifts.
  asCopy = asCopy || !QFileInfo(path).isWritable();
  const QByteArray bytes = files_.ReadBytes(path);
  if (asCopy || !AddName(path, kept))
    Copy(bytes, path, kept);  // also on another drive, or a file system without hard links
  if (asCopy) QFile::setPermissions(kept, QFile::permissions(path));
  kept_.append(kept);
  namesToFlush_ = true;
  return {JournalEntry::Kind::Replaced, path, kept, 0, made, KeptDigest(bytes)};
}

void Journal::Add(const std::vector<JournalEntry>& entries, bool wait) {
  Begin();
  QByteArray bytes;
  std::vector<qint64> ends;
  for (const JournalEntry& entry : entries) {
    bytes += EntryLine(entry, places_);
    ends.push_back(End() + bytes.size());
  }
  const bool placing = !placed_;
  try {
    if (placing) {
      Place(bytes);
    } else {
      Extend(End() + bytes.size());
      WillChange(file_.fileName());
      if (!file_.seek(End()) || !WriteInHalves(bytes)) {
        const RunError error(FoundNoRoom(file_) ? kDiskFull : kFileAccess, FilePath());
        if (file_.seek(End())) file_.write(QByteArray(bytes.size(), '\0'));
        throw error;
      }
    }
  } catch (const RunError& error) {
    throw RunError(error.Number, entries.front().Path);
  }
  entries_.insert(entries_.end(), entries.begin(), entries.end());
  ends_.insert(ends_.end(), ends.begin(), ends.end());
  // A journal that waits has its first entries on the disk before it has its name.
  if (!placing || !waits_) unsynced_ = true;
  if (wait) Sync();
}

void Journal::Sync() {
  if (!unsynced_ && !namesToFlush_) return;
  // The names of the copies that the entries name reach the disk before the entries do.
  if (namesToFlush_) files_.FlushFolder(folder_, {});
  if (unsynced_ && placed_) FlushBytesOf(files_, file_);
  namesToFlush_ = false;
  unsynced_ = false;
}

void Journal::CutTo(qsizetype count) {
  if (count == static_cast<qsizetype>(entries_.size())) return;
  WillChange(file_.fileName());
  const qint64 end = count == 0 ? kHeader.size() : ends_[count - 1];
  const qint64 size = End() - end;
  if (!file_.seek(end) || file_.write(QByteArray(size, '\0')) != size) throw RunError(kFileAccess, FilePath());
  entries_.resize(count);
  ends_.resize(count);
  if (waits_) FlushBytesOf(files_, file_);
}

void Journal::Remove() {
  if (number_ == 0) return;
  file_.close();
  const QString journal = placed_ ? FilePath() : ScratchName();
  WillChange(journal);
  if (!RemoveFile(journal) && QFileInfo::exists(journal)) throw RunError(kFileAccess, journal);
  number_ = 0;
  QStringList named;
  for (const JournalEntry& entry : entries_) named << entry.Path << entry.Other;
  files_.JournalRemoved(folder_, named);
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

void Journal::Begin() {
  if (number_ != 0) return;
  for (;;) {
    number_ = ++begun_;
    file_.setFileName(ScratchName());
    WillChange(file_.fileName());
    if (QFileInfo::exists(FilePath())) continue;
    if (file_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) return;
    const bool noRoom = FoundNoRoom();
    if (!QFileInfo::exists(file_.fileName()) && !QFileInfo::exists(FilePath())) {
      number_ = 0;
      const bool isFolder = QFileInfo(folder_).isDir();
      throw RunError(!isFolder                        ? kPathNotFound
                     : noRoom || DriveIsFull(folder_) ? kDiskFull
                                                      : kPermissionDenied,
                     folder_);
    }
  }
}

void Journal::Place(const QByteArray& bytes) {
  QByteArray whole = kHeader + bytes;
  allocated_ = (whole.size() / kBlock + 1) * kBlock;
  whole.append(QByteArray(allocated_ - whole.size(), '\0'));
  WillChange(file_.fileName());
  if (!WriteInHalves(whole) || !file_.flush()) {
    const int number = FoundNoRoom(file_) ? kDiskFull : kFileAccess;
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

void Journal::Extend(qint64 end) {
  if (end < allocated_) return;
  const qint64 size = (end / kBlock + 1) * kBlock;
  WillChange(file_.fileName());
  if (!file_.seek(allocated_) || file_.write(QByteArray(size - allocated_, '\0')) != size - allocated_) {
    const int number = FoundNoRoom(file_) ? kDiskFull : kFileAccess;
    file_.resize(allocated_);
    throw RunError(number, FilePath());
  }
  allocated_ = size;
  if (waits_) files_.FlushOpenFile(file_);
}

void Journal::WillChange(const QString& path) const {
  if (files_.BeforeJournalChange) files_.BeforeJournalChange(path);
}

bool Journal::WriteInHalves(const QByteArray& bytes) {
  if (!files_.MidWrite) return file_.write(bytes) == bytes.size();
  const qsizetype half = bytes.size() / 2;
  if (file_.write(bytes.first(half)) != half) return false;
  files_.MidWrite(file_.fileName());
  return file_.write(bytes.sliced(half)) == bytes.size() - half;
}

void Journal::Copy(const QByteArray& bytes, const QString& path, const QString& kept) {
  QFile to(kept);
  if (!to.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    throw RunError(FoundNoRoom() || DriveIsFull(FolderOf(kept)) ? kDiskFull : kFileAccess, path);
  }
  try {
    if (to.write(bytes) != bytes.size()) throw RunError(kDiskFull, path);
    FlushBytesOf(files_, to);
  } catch (const RunError& error) {
    to.close();
    QFile::remove(kept);
    throw RunError(error.Number, path);
  }
}

}  // namespace lumbo
