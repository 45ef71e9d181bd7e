#include "platform/transaction.h"

#include <QDebug>
#include <QFileInfo>

#include "platform/journal/journal.h"
#include "platform/journal/playback.h"
#include "platform/text_encoding.h"

namespace lumbo {

Transaction::Transaction(Files& files, Guard guard) : files_(files), guard_(guard) {}

Transaction::~Transaction() {
  if (!journal_) return;
  try {
    std::vector<SetAsideFile> setAside;
    PutBackAll(files_, journal_->Entries(), setAside);
    for (const SetAsideFile& file : setAside) qWarning() << "Set aside" << file.From << "as" << file.To;
    if (guard_ == Guard::AgainstPowerCut) FlushFoldersOf(files_, journal_->Entries());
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
  // The bytes of a new file of a batch reach the disk only when WaitForDisk makes them, but its name may get there at
  // once: its entry does first, so that a power cut leaves no file that the journal does not name.
  std::vector<JournalEntry> entries = HoldingWhole(resolved, Digest(bytes));
  // Written again, it must not pass for somebody else's when it is put back. Whatever else the entry waits for does
  // not matter: without it a power cut may set the file aside, but no file is lost.
  const bool again = entries.empty();
  if (again) entries.push_back({JournalEntry::Kind::Written, resolved, {}, 0, Digest(bytes)});
  Note(entries, !again);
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
  if (!held_.contains(resolved)) {
    held_.insert(resolved, size < 0 ? Held::Whole : Held::Length);
    if (size < 0) unknown_.insert(resolved);
  }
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
    if (size < 0) unknown_.insert(resolved);  // its entry knows nothing of what it will hold
  }
  if (!movedTo.isEmpty()) {
    std::vector<JournalEntry> move = MoveEntries(files_.Resolve(movedFrom), files_.Resolve(movedTo));
    entries.insert(entries.end(), move.begin(), move.end());
    preparedMove_ = {files_.Resolve(movedFrom), files_.Resolve(movedTo)};
  }
  Note(entries);
  preparedMark_ = Mark();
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
  qsizetype moveMark = preparedMark_;
  if (preparedMove_ != std::pair{source, target}) {
    Note(MoveEntries(source, target));
    moveMark = Mark();
  }
  preparedMove_.reset();
  if (!JournalFor(target).Named().NameOf(source)) {
    files_.WriteBytes(target, files_.ReadBytes(source));
    held_.insert(target, Held::Whole);
    removedOnCommit_.append(source);
    return Changed(target, false);
  }
  if (FolderOf(source) == FolderOf(target)) {
    files_.Move(from, to);
    Changed(source, false);
  } else {
    // The old name goes once the disk has the new one, which the wait for the disk flushes with the other names of
    // the folder: one flush for both.
    files_.AddNameElsewhere(source, target);
    leaving_.push_back({source, moveMark});
  }
  // The file now at the target, and whatever comes to the source, are not yet held.
  held_.remove(source);
  held_.remove(target);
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
    Note({JournalFor(resolved).Keep(resolved, {}, true)});
  } else {
    Note({{JournalEntry::Kind::Created, resolved}});
  }
  held_.insert(resolved, Held::Whole);
  // Whatever changes it, Commit waits for it.
  Changed(resolved, true);
}

void Transaction::WaitForDisk() {
  if (guard_ == Guard::AgainstCrash) {
    files_.FlushToDisk(std::exchange(unflushed_, {}));
    RemoveLeft();
    return;
  }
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
  // A moved file keeps no copy in the journal: its new name reaches the disk before its old one goes, so that a
  // power cut leaves it under one of them, whichever order the file system keeps.
  const QStringList sources = RemoveLeft();
  if (!sources.isEmpty()) files_.FlushToDisk({}, sources);
}

QStringList Transaction::RemoveLeft() {
  QStringList folders;
  for (const Leaving& left : std::exchange(leaving_, {})) {
    files_.Remove(left.Source);
    folders.append(FolderOf(left.Source));
  }
  folders.removeDuplicates();
  return folders;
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
  if (guard_ == Guard::AgainstPowerCut) FlushFoldersOf(files_, journal_->Entries(), mark);
  journal_->CutTo(mark);
  // A move that has been undone leaves its source where it is.
  std::erase_if(leaving_, [&](const Leaving& left) { return left.Mark > mark; });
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
  return {JournalFor(resolved).Keep(resolved, made)};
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

}  // namespace lumbo
