#pragma once

#include <QHash>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace lumbo {

// A run of bytes in a file.
struct Stretch {
  qsizetype Start;
  qsizetype Size;
};

class Journal;
struct JournalEntry;

// A change to several files that is all or nothing, also when the program dies or the power fails. Before each change
// its journal says how to put the file back (its former bytes, kept under another name, its former length, or the move
// to undo), and the disk has that before the change begins. Commit removes the journal. Unless Commit is reached, the
// destructor puts every file back; after a crash, PlayBackJournals does so at the next start.
class Transaction {
 public:
  // Against a crash only, the journal does not wait for the disk; it still leaves every file whole or as it was.
  enum class Guard { AgainstPowerCut, AgainstCrash };

  explicit Transaction(Files& files, Guard guard = Guard::AgainstPowerCut);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void WriteBytes(const QString& path, const QByteArray& bytes, Flush flush = Flush::AtOnce);
  void WriteLines(const QString& path, const QStringList& lines);
  // Costs the same however long the file has grown.
  void AppendLines(const QString& path, const QStringList& lines);
  // Takes out the stretches that `find` names, in rising order, in the file's bytes. False if there is no such file.
  bool Cut(const QString& path, const std::function<std::vector<Stretch>(const QByteArray&)>& find);
  void Copy(const QString& from, const QString& to);
  void Move(const QString& from, const QString& to);
  void Remove(const QString& path);
  // Waits for the disk once for all of them.
  void Remove(const QStringList& paths);
  // Notes at once, so that the journal waits for the disk only once, how to put back these files before they are
  // appended to, and the move from one path to the other before it is made. Other changes may follow as usual.
  void Prepare(const QStringList& appended, const QString& movedFrom = {}, const QString& movedTo = {});

  // Keeps a copy of the file as it is now, or knows that it is missing, so that it is put back as it is, whoever
  // changes it meanwhile and however.
  void Hold(const QString& path);

  // Returns once the disk has whatever was written with Flush::Later. Throws RunError.
  void WaitForDisk();
  // First waits for the disk.
  void Commit();

  // How far the changes have gone, and putting back every change made since then. Throws RunError if a file cannot be
  // put back; it is tried again with the rest.
  qsizetype Mark() const;
  void PutBackTo(qsizetype mark);

 private:
  enum class Held { Whole, Length };

  // What the journal must say to put back the whole file, unless it says so already.
  std::vector<JournalEntry> HoldingWhole(const QString& resolved);
  std::vector<JournalEntry> MoveEntries(const QString& source, const QString& target);
  // Returns once the disk has the entries, or else before the next wait.
  void Note(const std::vector<JournalEntry>& entries, bool wait = true);
  Journal& JournalFor(const QString& resolved);

  Files& files_;
  const Guard guard_;
  std::unique_ptr<Journal> journal_;
  QHash<QString, Held> held_;
  std::optional<std::pair<QString, QString>> preparedMove_;
  QStringList unflushed_;
};

// Puts back the files of the changes that could not be put back when they failed, the last first. Throws RunError if
// one still cannot be: no other change may begin on top of it.
void PutBackUnplayed(Files& files);

// Puts back the files of every change that the program left unfinished when it died, by the journals in the folder,
// and removes the journals and what they kept. Throws RunError if a file cannot be put back: its journal stays for the
// next try.
void PlayBackJournals(Files& files, const QString& folder);

}  // namespace lumbo
