#pragma once

// The journal of a transaction as a file: its name, its layout and checksums, how it is written ahead of each change
// and read back at the start. Only the transaction's own files include this; everyone else goes through
// platform/transaction.h.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/journal/places.h"

namespace lumbo {

// Journals, and the former bytes that they keep, lie in the journal folder under names that begin with the scratch
// files' mark, which nobody else gives a file.
inline const QString& kPrefix = kScratchStart;
inline const QString kJournalEnd = QStringLiteral(".journal");             // one whose entries wait for the disk
inline const QString kCrashJournalEnd = QStringLiteral(".crash.journal");  // one against a crash only
inline const QByteArray kHeader = "lumbo journal 2\n";
// A journal is a whole number of blocks and ends in zero bytes, which no entry holds, so that an entry torn by a power
// cut, which zeros follow, is told from a journal that has lost its end.
inline constexpr qint64 kBlock = 4096;
// What a change that removes a file leaves: no file at all.
inline const QByteArray kNothing = "-";

QByteArray Digest(const QByteArray& bytes);

// How to put one file back. The entries of a journal are put back last first.
struct JournalEntry {
  // Written: the file, held already, was written again, and may now hold what Made says; nothing to put back.
  enum class Kind : char { Created = 'c', Replaced = 'r', Grown = 'g', Moved = 'm', Written = 'w' };
  Kind What;
  QString Path;
  QString Other;    // Replaced: where its former bytes are kept. Moved: where it came from.
  qint64 Size = 0;  // Grown: its former length
  QByteArray Made;  // Created, Replaced, Written: a digest of what the change wrote, where it was known, or kNothing
  QByteArray Kept;  // Replaced: a digest of the former bytes, so that a copy that has changed since is not put back
};

QString JournalName(int number, bool waits);

// The number of a journal's file name, and whether it waits for the disk; nothing for any other name.
std::optional<std::pair<int, bool>> JournalNumber(const QString& name);

// The entries of a journal in file order, with their paths. An entry torn while it was written, which zeros follow, is
// passed over. Throws JournalRefused.
std::vector<JournalEntry> ReadJournal(Files& files, const Places& places, const QString& path, int number, bool waits);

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

  // Gives the file's present bytes a name of their own, and returns the entry that puts them back. A second name for
  // the same file costs nothing, and its replacement leaves the bytes alone; a change in place would not, so a copy is
  // asked for.
  JournalEntry Keep(const QString& path, const QByteArray& made = {}, bool asCopy = false);

  // Returns once the disk has the entries, unless they may wait for the next Sync. A failure names the file whose
  // change was to be noted.
  void Add(const std::vector<JournalEntry>& entries, bool wait = true);

  void Sync();

  // Forgets the entries after the first `count`, which have been put back.
  void CutTo(qsizetype count);

  // The journal goes first: until it has gone, what it kept must stay.
  void Remove();

 private:
  QString ScratchName() const { return JoinPath(folder_, JournalName(number_, waits_) + kScratchEnd); }

  // Takes the next free number, and the scratch name under which the journal is written.
  void Begin();

  // The first write: the header, the entries and zeros, under the scratch name; then its own name.
  void Place(const QByteArray& bytes);

  // Makes room for entries up to the end, with at least one zero after them, before they are written.
  void Extend(qint64 end);

  void WillChange(const QString& path) const;

  // With a hook, the first half reaches the file before it is called.
  bool WriteInHalves(const QByteArray& bytes);

  qint64 End() const { return ends_.empty() ? kHeader.size() : ends_.back(); }

  void Copy(const QByteArray& bytes, const QString& path, const QString& kept);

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

}  // namespace lumbo
