#pragma once

#include <QHash>
#include <QSet>

#include <exception>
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
// to undo), and the disk has that before the change begins. Commit waits until the disk has every change, then removes
// the journal. Unless Commit is reached, the destructor puts every file back; after a crash, PlayBackJournals does so
// at the next start.
//
// A journal names files from the folders that it serves (see Files::KeepJournalsIn). A file elsewhere is never
// changed in place: a move from there copies it in, and the source goes once the transaction is committed.
class Transaction {
 public:
  // Against a crash only, neither the journal nor the changes wait for the disk; a crash still leaves every file whole
  // or as it was.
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
  // A file moved to another folder keeps its old name too until the next wait for the disk, which flushes the new one
  // first.
  void Move(const QString& from, const QString& to);
  void Remove(const QString& path);
  // Waits for the disk once for all of them.
  void Remove(const QStringList& paths);
  // Notes at once, so that the journal waits for the disk only once, how to put back these files before they are
  // appended to, and the move from one path to the other before it is made. Other changes may follow as usual.
  void Prepare(const QStringList& appended, const QString& movedFrom = {}, const QString& movedTo = {});

  // Keeps a copy of the file as it is now, or knows that it is missing, so that it is put back as it is, whoever
  // changes it meanwhile and however. Commit waits until the disk has it as it is then.
  void Hold(const QString& path);

  // Returns once the disk has the journal and every change made so far, also those written with Flush::Later. Does
  // not wait against a crash only. Throws RunError.
  void WaitForDisk();
  // First waits for the disk.
  void Commit();

  // How far the changes have gone, and putting back every change made since then. Throws RunError if a file cannot be
  // put back; it is tried again with the rest.
  qsizetype Mark() const;
  void PutBackTo(qsizetype mark);

 private:
  enum class Held { Whole, Length };

  // What the journal must say to put back the whole file, unless it says so already. `made` is what the change will
  // write, if it is known.
  std::vector<JournalEntry> HoldingWhole(const QString& resolved, const QByteArray& made = {});
  std::vector<JournalEntry> MoveEntries(const QString& source, const QString& target);
  // Returns once the disk has the entries, or else before the next wait.
  void Note(const std::vector<JournalEntry>& entries, bool wait = true);
  Journal& JournalFor(const QString& resolved);
  // A change in place, or to a folder's names, which Commit must wait for.
  void Changed(const QString& resolved, bool inPlace);
  // Takes the old names of the files moved to another folder away; returns their folders.
  QStringList RemoveLeft();

  // A file moved to another folder, whose old name goes at the next wait for the disk, and how many entries the
  // journal had once it named the move.
  struct Leaving {
    QString Source;
    qsizetype Mark;
  };

  Files& files_;
  const Guard guard_;
  std::unique_ptr<Journal> journal_;
  QHash<QString, Held> held_;
  std::optional<std::pair<QString, QString>> preparedMove_;
  qsizetype preparedMark_ = 0;
  QStringList unflushed_;         // written with Flush::Later
  QSet<QString> changedInPlace_;  // appended to or cut short
  QSet<QString> renamedIn_;       // folders whose names changed
  std::vector<Leaving> leaving_;
  QStringList removedOnCommit_;  // sources outside the served folders, copied in
  QSet<QString> unknown_;        // held files appended to, whose bytes are not known
};

// A journal that the start could not play back. Unless a file could not be put back, nothing of any journal was
// played back, and nothing was removed.
struct JournalRefused : std::exception {
  enum class Why {
    Damaged,          // an entry or the header is not what was written
    Cut,              // the end is missing
    Outside,          // it names a file outside the folders that it serves, a link, or one of the program's own files
    KeptCopyMissing,  // the former bytes of a file are not where it kept them
    Unreadable,       // the journal itself could not be read; `Number` says why
    CannotPutBack,    // a file could not be put back; `Number` says why
  };
  JournalRefused(QString journal, Why why, QString path = {}, int number = 0)
      : JournalPath(std::move(journal)), Reason(why), Path(std::move(path)), Number(number) {}
  const char* what() const noexcept override { return "lumbo::JournalRefused"; }

  QString JournalPath;
  Why Reason;
  QString Path;    // the file concerned, where there is one
  int Number = 0;  // the error number that putting it back met
};

// A file that the operator had put in the place of one that an unfinished change made, and where it went instead of
// being undone.
struct SetAsideFile {
  QString From;
  QString To;
};

// Puts back the files of the changes that could not be put back when they failed, the last first. Throws RunError if
// one still cannot be: no other change may begin on top of it.
void PutBackUnplayed(Files& files);

// Puts back the files of every change that the program left unfinished when it died, by the journals in the journal
// folder, newest first, once every journal has been read and found whole. Then removes the journals and what they
// kept, and the scratch files that writes cut short left in the folders that journals serve. Throws JournalRefused.
std::vector<SetAsideFile> PlayBackJournals(Files& files);

}  // namespace lumbo
