#pragma once

#include <QHash>

#include <functional>
#include <memory>
#include <optional>

#include "common/folder_tree.h"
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
  bool QsosLeftOut = false;  // step 0 left out some QSOs of a file
  SpentFiles Spent;
};

// Carries the logs of one run to the next folder under their new names. Problem logs, and a station's second log, go to
// the review folder. No file with other content is ever replaced.
class HandOver {
 public:
  // Lets `gather` give it the logs, then hands them on. A run that fails is undone, so that it can be repeated; it
  // shows its message and gives nothing, or ends the program.
  static std::optional<HandOverReport> Run(Platform& platform, const FolderTree& folders, const QString& targetDir,
                                           const std::function<void(HandOver&)>& gather);

  // A log that lies at `path` with these lines.
  void Take(const QString& path, const LogName& name, const QStringList& lines);
  // A file that is no log at all goes to the review folder under this name.
  void Refuse(const QString& name, const QByteArray& bytes);
  // The bytes of a source file. One that cannot be read (another program may hold it) stays where it is, and the
  // window lists it with the error; the run goes on with the others.
  std::optional<QByteArray> ReadSource(const QString& path);
  // A source whose content the run has carried elsewhere.
  void Spend(const QString& path) { report_.Spent.Add(disk_, path); }
  void ListProblem(const QString& name) { report_.Problems.append(name); }
  void NoteQsosLeftOut() { report_.QsosLeftOut = true; }

  // For the run's other changes, which are undone with it.
  Transaction& Changes() { return *changes_; }

 private:
  struct Log {
    QString SourceName;
    LogName Name;
    QStringList Lines;
  };

  HandOver(Files& disk, const FolderTree& folders, QString targetDir);

  void HandOn(const Log& log);
  // Another log of the station that `kept` holds.
  void SetApartAsRepeated(const Log& log, const QString& kept);
  void SetApart(const QString& name, const QByteArray& bytes);
  QString Place(const QString& path, const QByteArray& bytes);

  Files& disk_;
  const FolderTree& folders_;
  const QString targetDir_;
  std::unique_ptr<Transaction> changes_;
  QHash<QString, QString> names_;  // the source of each name taken
  std::vector<Log> accepted_;
  HandOverReport report_;
};

}  // namespace lumbo::prep
