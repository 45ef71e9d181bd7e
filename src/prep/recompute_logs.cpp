/*
 * Takes the logs of ToRecomputeDir through two passes that the caller runs in order.
 * controlla_log_1km checks each log, moves the refused ones to the review folder and gives the
 * names that passed; RecomputeLogs takes such names and writes the recomputed logs. A refusal is
 * committed at once in a transaction of its own, while the second pass gathers its writes in a
 * single one and hands it over uncommitted in the report's Spent. A RunError that reaches either
 * public function becomes a message for the operator and an empty or Failed result.
 */
#include "prep/recompute_logs.h"

#include "common/edi.h"
#include "common/failure.h"
#include "common/version.h"
#include "platform/text_encoding.h"
#include "platform/transaction.h"
#include "prep/failure_message.h"
#include "prep/free_path.h"
#include "prep/pre_check.h"
#include "prep/recomputation.h"

namespace lumbo::prep {
namespace {

// The labels that a failure shows.
constexpr int kStarting = 70;
constexpr int kReading = 80;
constexpr int kCreatingTarget = 150;

QString FailureText(const RunError& error) {
  return QString(" Errore imprevisto numero: %1 nella linea : %2").arg(error.Number).arg(error.Line);
}

// A mail signature after the records of a log without an end line is no record.
QStringList ReadLog(Files& disk, const QString& path) {
  return AtLine(kReading, [&] { return edi::WithoutTrailer(edi::DecodeLog(disk.ReadBytes(path))); });
}

// The lines of a log; nothing for one that cannot be read (another program may hold it), which stays where it is
// while the others are recomputed.
std::optional<QStringList> ReadSource(Platform& platform, const QString& path) {
  // Caught here, a reading error costs the pass this log alone; further up it would end the loop
  // over the others.
  try {
    return ReadLog(platform.Disk, path);
  } catch (const RunError& error) {
    platform.Operator.Tell(" il log " + NameOf(path) + " non è leggibile, errore " + QString::number(error.Number) +
                           ": resta in '" + NameOf(FolderOf(path)) + "' e gli altri sono ricalcolati");
    return std::nullopt;
  }
}

// The list entry, the copy and the deletion share one transaction, so a throw in between skips the
// Commit. Logs refused earlier have had theirs and stay moved.
void Refuse(Platform& platform, const FolderTree& folders, const QString& path, const Refusal& refusal) {
  if (refusal.Explanation) platform.Operator.Show(*refusal.Explanation);
  const QString name = NameOf(path);
  Transaction changes(platform.Disk);
  AtLine(refusal.Labels.Listing, [&] { changes.AppendLines(folders.BadFilesList(), {name}); });
  AtLine(refusal.Labels.Copying, [&] { changes.Copy(path, JoinPath(folders.ReviewDir(), name + refusal.Suffix)); });
  AtLine(refusal.Labels.Deleting, [&] { changes.Remove(path); });
  changes.Commit();
}

RecomputeReport RecomputeAll(Platform& platform, const FolderTree& folders, const QStringList& names,
                             const Progress& progress) {
  RecomputeReport report{RecomputeReport::Outcome::Done};
  auto changes = std::make_unique<Transaction>(platform.Disk);
  for (qsizetype position = 0; position < names.size(); ++position) {
    progress(position, names.size());
    const QString& name = names[position];
    const QString source = JoinPath(folders.ToRecomputeDir(), name);
    // Stamped before it is read: an edit made between the two then shows at deletion as a
    // different stamp, and the file stays. Stamped afterwards, the edit would pass for what was
    // read.
    report.Spent.Add(platform.Disk, source);
    const Recomputation log = Recompute(ReadLog(platform.Disk, source), name);
    for (const QString& message : log.Messages) platform.Operator.Tell(message);
    if (log.Result == Recomputation::Outcome::InvalidOwnLocator) throw ProgramEnd();
    // Leaves with the changes uncommitted and Spent empty, so no source is handed on for deletion.
    if (log.Result == Recomputation::Outcome::Malformed) return {RecomputeReport::Outcome::StoppedByLog, name};
    AtLine(kCreatingTarget, [&] {
      // Two sources whose names differ only in letter case would share a target.
      const QByteArray bytes = EncodeLines(log.Lines);
      changes->WriteBytes(FreePath(platform.Disk, JoinPath(folders.RecomputedDir(), name), bytes), bytes, Flush::Later);
    });
  }
  // One wait for all the writes made above with Flush::Later. A failure here still reaches the
  // catch in RecomputeLogs, before a Done report is given.
  AtLine(kCreatingTarget, [&] { changes->WaitForDisk(); });
  report.Spent.Carry(std::move(changes));
  return report;
}

}  // namespace

std::optional<PreCheckRun> controlla_log_1km(Platform& platform, const FolderTree& folders, const QStringList& names,
                                             const Progress& progress) {
  PreCheckRun run;
  // Both live outside the try because the catch prints them; path is still empty if the removal of
  // the old list fails.
  QString path;
  PreCheckVerdict verdict;
  try {
    // Refuse appends to this list, so names from an earlier run would otherwise stay in it.
    AtLine(kStarting, [&] { platform.Disk.Remove(folders.BadFilesList()); });
    for (qsizetype position = 0; position < names.size(); ++position) {
      progress(position, names.size());
      path = JoinPath(folders.ToRecomputeDir(), names[position]);
      verdict = {};  // a failed reading must not name a call of the log before
      const auto lines = ReadSource(platform, path);
      if (!lines) continue;
      verdict = PreCheck(*lines, path);
      if (verdict.MissingKey) {
        platform.Operator.Tell(*verdict.MissingKey);
        throw ProgramEnd();
      }
      if (verdict.Refused) {
        Refuse(platform, folders, path, *verdict.Refused);
        run.AnyRefused = true;
      } else {
        run.Passed.append(names[position]);
      }
    }
  } catch (const RunError& error) {
    platform.Operator.Tell(FailureText(error) + " Rest 1Km   call= " + verdict.WorkedCall + "  selezionato = " + path +
                           DiskFullText(error));
    return std::nullopt;
  }
  return run;
}

RecomputeReport RecomputeLogs(Platform& platform, const FolderTree& folders, const QStringList& names,
                              const Progress& progress) {
  try {
    return RecomputeAll(platform, folders, names, progress);
  } catch (const RunError& error) {
    platform.Operator.Tell(FailureText(error) + " Modulo ricalcolo log   Contatta l' autore del software_" +
                           ProgramVersionText + DiskFullText(error) + FailedFileText(error));
    // Result starts as Failed, so an empty report does not pass for a Done one.
    return {};
  }
}

}  // namespace lumbo::prep
