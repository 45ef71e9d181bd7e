#pragma once

#include <QHash>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

#include "common/contest.h"
#include "platform/platform.h"
#include "platform/transaction.h"
#include "prep/log_name.h"
#include "prep/spent_files.h"

namespace lumbo::prep {

// What a run of step 0 or step 2 has done.
struct HandOverReport {
  QStringList HandedOn;
  QStringList Problems;
  qsizetype NotValid = 0;
  qsizetype Repeated = 0;
  qsizetype CorrectedCalls = 0;
  bool QsosLeftOut = false;      // step 0 left out some QSOs of a file
  bool BandsWithoutLog = false;  // and made no log of a band that they were of
  SpentFiles Spent;
};

// Carries the logs of one run to the next folder under their new names. Problem logs, and a station's second log, go to
// the review folder: the first one goes on, unless it has no QSO of the contest month and the second one has, or both
// are of the contest day and the second holds every QSO of the first and more. No file with other content is ever
// replaced.
class HandOver {
 public:
  // Lets `gather` give it the logs, then hands them on. A run that fails is undone, so that it can be repeated; it
  // shows its message and gives nothing, or ends the program.
  static std::optional<HandOverReport> Run(Platform& platform, const Contest& contest, const QString& targetDir,
                                           const std::function<void(HandOver&)>& gather);

  // A log that lies at `path` with these lines. It is told by the name of its file, or else by `told`, and then as
  // the one that goes on by its new name too, as its file is gone by the end of the run.
  void Take(const QString& path, const LogName& name, const QStringList& lines, const QString& told = {});
  // A file that is no log at all goes to the review folder under this name.
  void Refuse(const QString& name, const QByteArray& bytes);
  // The bytes of a source file. One that cannot be read (another program may hold it) stays where it is, and the
  // window lists it with the error; the run goes on with the others.
  std::optional<QByteArray> ReadSource(const QString& path);
  // A source whose content the run has carried elsewhere.
  void Spend(const QString& path) { report_.Spent.Add(disk_, path); }
  void ListProblem(const QString& name) { report_.Problems.append(name); }
  void NoteQsosLeftOut() { report_.QsosLeftOut = true; }
  void NoteBandWithoutLog() { report_.BandsWithoutLog = true; }

  // For the run's other changes, which are undone with it.
  Transaction& Changes() { return *changes_; }

 private:
  struct Log {
    QString SourceName;
    LogName Name;
    QStringList Lines;
    QString GoesOnAs;  // how it is told as the log of its station that goes on
    QString From;      // the file that it comes from, if that is not its own
  };

  HandOver(Files& disk, const Contest& contest, QString targetDir);

  void HandOn(const Log& log);
  // How the list tells the log that goes on; `why` says why, if not for coming first.
  static QString GoingOn(const Log& log, const QString& why = {});
  // Another log of the station that `kept` tells of, with so many QSOs if they are known.
  void SetApartAsRepeated(const Log& log, const QString& kept, std::optional<qsizetype> keptQsos);
  bool HasQsoOfMonth(const QStringList& lines) const;
  bool IsOfContestDay(const QStringList& lines, const LogName& name) const;
  void SetApart(const QString& name, const QByteArray& bytes);
  QString Place(const QString& path, const QByteArray& bytes);

  Files& disk_;
  const Contest& contest_;
  const FolderTree& folders_;
  const QString monthDigits_;
  const QString targetDir_;
  std::unique_ptr<Transaction> changes_;
  QSet<QString> placed_;  // the paths that the run has written, case-folded
  std::vector<Log> accepted_;
  QHash<QString, qsizetype> acceptedByName_;  // where each name's log stands among them
  HandOverReport report_;
};

}  // namespace lumbo::prep
