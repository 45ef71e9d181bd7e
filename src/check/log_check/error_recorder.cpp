/*
 * Writes the operator's decisions into the error report of one log and counts them in the tally.
 * StartReport comes first: it cuts the report back to its header and, for a log that was checked
 * before, puts the files it may change under a transaction. Each decision then goes through
 * record_error_decision, which appends a record and only after that updates the tally and the sets
 * of calls that refuse a second entry. At the end either RowSaved makes a recheck final or
 * RestoreReport undoes it.
 */
#include "check/log_check/error_recorder.h"

#include <QDir>

#include <algorithm>
#include <map>

#include "common/call.h"
#include "common/failure.h"
#include "common/ranking_row.h"
#include "logs/error_report.h"

namespace lumbo::check {
namespace {

namespace report = logs::error_report;

constexpr int kFileInUse = 33;

// How one decision differs from the others.
struct DecisionRule {
  QString Kind;
  // Matters only when the report is missing and its header has to be written again.
  report::HeaderStyle Header = {.BlanksBeforeBand = 4};
  bool RefusedForUniqueCall = false;
  QString RefusedCall = " Il call %1 è";
  // Justifying pads but does not cut, so a width of 0 shows the call at its own length.
  qsizetype RefusedCallWidth = kLongestCall;

  // Its failures. Where a text is empty the unexpected-error message stands in.
  int WriteLine = 110;
  QString Tag;
  QString LineWords = kInWords;
  // The place holder takes the line number that the error carries.
  QString InUse =
      " si è verificato l'errore numero 33 alla riga %1  dovuto al fatto che il file è in uso da altro programma";
  QString WriteProtected = " Il file è protetto da scrittura , accesso negato.";
};

// The table is built on the first call and lives as long as the program, so the reference stays
// valid. A field that an entry leaves out keeps its default, whereas an explicit {} empties the
// text and so selects the unexpected-error message. A new Decision needs an entry here, or the
// lookup throws.
const DecisionRule& RuleOf(Decision decision) {
  static const std::map<Decision, DecisionRule> kRules{
      {Decision::DoubtLocator, {.Kind = report::kLocatorError, .WriteLine = 161, .Tag = " conf_err   "}},
      {Decision::DoubtCall,
       {.Kind = report::kCallError,
        .RefusedCall = " Il call   %1  è",
        .RefusedCallWidth = 0,
        .WriteLine = 161,
        .Tag = " err_call   "}},
      {Decision::DoubtNotInLog,
       {.Kind = report::kNotInLog,
        .Header = {.BlanksBeforeBand = 3},
        .RefusedForUniqueCall = true,
        .Tag = " not_log   ",
        .InUse = " errore n° 33 alla in %1  il file è in uso da altro programma"}},
      {Decision::Time,
       {.Kind = report::kTimeError,
        .Header = {.TitleIndent = 4, .BlanksBeforeBand = 3, .ShortColumnTitles = true},
        .RefusedCallWidth = 0,
        .Tag = AuthorTag("   35"),
        .LineWords = kAtLineWords}},
      {Decision::ReceivedNumber, {.Kind = report::kNumberError, .RefusedCallWidth = 0, .Tag = " err_RST   "}},
      {Decision::UniqueCall,
       {.Kind = report::kCallError,
        .Header = {.BlanksBeforeBand = 2},
        .WriteLine = 150,
        .Tag = AuthorTag("  27"),
        .LineWords = kAtLineWords,
        .InUse = " si è verificato l'errore numero 33 alla riga %1  <il file è in uso da altro programma>",
        .WriteProtected = " Il file è protetto da scritura , accesso negato."}},
      {Decision::UniqueLocator, {.Kind = report::kLocatorError, .Tag = " err_loc   ", .InUse = {}}},
      {Decision::UniqueMark,
       {.Kind = report::kUniqueCall,
        .Header = {.BlanksBeforeBand = 3},
        .RefusedForUniqueCall = true,
        .Tag = AuthorTag("   26"),
        .LineWords = kAtLineWords,
        .InUse = {},
        .WriteProtected = {}}},
      {Decision::NotInLog,
       {.Kind = "NOT in LOG",
        .Header = {.TitleIndent = 4, .BlanksBeforeBand = 4},
        .Tag = " no_in_log   ",
        .InUse = {}}},
  };
  return kRules.at(decision);
}

// In a report that has lost its header the records start earlier, and must not pass for it.
QStringList HeaderOf(const QStringList& lines) {
  const QStringList head = lines.mid(0, report::kHeaderLines);
  // Records are numbered from the tally's count plus one, so a positive sequence number gives one
  // away. If the third line has one, only the first two lines are kept as header.
  const auto isRecord = [](const QString& line) { return NumberField(line, report::kSequence) > 0; };
  return {head.begin(), std::find_if(head.begin(), head.end(), isRecord)};
}

QString RefusalText(const DecisionRule& rule, const QString& call) {
  return rule.RefusedCall.arg(call.leftJustified(rule.RefusedCallWidth)) +
         " già presente  sulla lista degli errori \r"
         "    \r"
         " SE per lo stesso call sono stati commessi più errori, non è possibile penalizzarlo più di una volta. \r"
         " Per proseguire considera valido il qso.";
}

// Write protection is tested first, then a file in use, and what is left gets the unexpected-error
// text. UniqueMark has emptied both special texts, so each of its failures ends there;
// UniqueLocator and NotInLog do so for error 33.
QString FailureText(const DecisionRule& rule, const RunError& error) {
  const bool isProtected = error.Number == kFileAccess || error.Number == kPermissionDenied;
  if (isProtected && !rule.WriteProtected.isEmpty()) return rule.WriteProtected;
  if (error.Number == kFileInUse && !rule.InUse.isEmpty()) return rule.InUse.arg(error.Line);
  return UnexpectedErrorText(error, rule.Tag, rule.LineWords);
}

}  // namespace

// The paths are built from the member station_, since the parameter has been moved from by then.
// Members are initialised in the order of their declaration, so station_ must stay declared before
// the three paths.
ErrorRecorder::ErrorRecorder(Platform& platform, const Contest& contest, logs::Station station,
                             const QString& rankingRow)
    : platform_(platform),
      month_(contest.ContestMonth),
      station_(std::move(station)),
      reportFile_(contest.ErrorReportFile(station_.Band, station_.Call)),
      rankingFile_(contest.RankingFile(station_.Band)),
      operatingTimeFile_(contest.Folders.StoreFile(station_.Band, Store::OperatingTime)),
      wasChecked_(ranking_row::IsChecked(rankingRow)),
      tally_(rankingRow) {}

bool ErrorRecorder::StartReport() {
  // The insertion wrote it; a check without it would count the log's errors from nothing.
  if (!platform_.Disk.Exists(reportFile_)) {
    platform_.Operator.Tell(" il file degli errori non esiste\r" + QDir::toNativeSeparators(reportFile_) +
                            "\r Senza di esso il log non si può controllare: eliminalo con [ Solo Classifica ] --->"
                            " [ Cancella un log ],\r che lo rimette in '03 Log da inserire', e inseriscilo di nuovo"
                            " con il passo 3.");
    return false;
  }
  // A RunError from reading, holding or cutting the files is not caught here but reaches the
  // caller, unlike one in record_error_decision.
  const QStringList lines = AtLine(2, [&] { return platform_.Disk.ReadLines(reportFile_); });
  if (wasChecked_ && !platform_.Operator.Confirm("Questo call è gia stato verificato, vuoi azzerare e ricalcolare ? \r"
                                                 " ( se vuoi vuoi ri-verificare il log,  premi SI)           ",
                                                 "Verifica errori")) {
    return false;
  }
  if (wasChecked_) {
    AtLine(5, [&] {
      // The files must be held before the report is cut below, or the old records would already be
      // gone from what is kept. A refusal above returns before this, with nothing touched.
      recheck_.emplace(platform_.Disk);
      for (const QString& path : {reportFile_, rankingFile_, rankingFile_ + "_scorta", operatingTimeFile_}) {
        recheck_->Hold(path);
      }
    });
  }
  // A report that consists of its header alone is not rewritten.
  if (const QStringList header = HeaderOf(lines); header != lines) {
    AtLine(wasChecked_ ? 5 : 3, [&] { platform_.Disk.WriteLines(reportFile_, header); });
  }
  if (wasChecked_) {
    platform_.Operator.Tell(
        " A T T E N Z I O N E  il report degli errori ricomincia da capo e \r"
        " non verrà registrato se non si porta a termine il controllo:\r"
        " fino ad allora resta quello di prima.\r"
        "I dati in classifica saranno sovrascritti al termine del controllo");
  }
  return true;
}

// In a first check there is no transaction, so this does nothing and the records written so far
// stay. Only files go back: the tally and the sets of calls remain as they are.
void ErrorRecorder::RestoreReport() {
  if (!recheck_) return;
  recheck_->PutBackTo(0);
  recheck_.reset();
}

// Call this only once the row is on disk, because afterwards RestoreReport has nothing left to put
// back.
void ErrorRecorder::RowSaved() {
  if (!recheck_) return;
  recheck_->Commit();
  recheck_.reset();
}

ErrorRecorder::Outcome ErrorRecorder::record_error_decision(Decision decision, const DecidedQso& qso,
                                                            const ValueStep& values) {
  const DecisionRule& rule = RuleOf(decision);
  // A penalised call refuses every further decision, the unique mark included. A call marked as
  // unique refuses only a second mark and DoubtNotInLog; it can still be penalised for a wrong
  // call or locator.
  if (penalised_.contains(qso.Call) || (rule.RefusedForUniqueCall && markedUnique_.contains(qso.Call))) {
    platform_.Operator.Tell(RefusalText(rule, qso.Call));
    return Outcome::Refused;
  }
  try {
    // The report can have vanished since StartReport. Its header is back before the values are
    // asked for, so it stays even if the operator then gives up.
    if (!platform_.Disk.Exists(reportFile_)) {
      AtLine(100,
             [&] { platform_.Disk.WriteLines(reportFile_, report::RecreatedHeader(station_, month_, rule.Header)); });
    }
    // The step runs inside the try, so a RunError that it raises is also shown to the operator and
    // counts as Failed.
    const std::optional<RecordValues> given = values();
    if (!given) return Outcome::Cancelled;
    // With two records in the tally this one is number 3. If the write fails the tally does not
    // move, and the next attempt is number 3 again.
    const QString line = report::RecordLine({.Sequence = tally_.Records() + 1,
                                             .Call = qso.Call,
                                             .QsoNumber = qso.Number,
                                             .Kind = rule.Kind,
                                             .Wrong = given->Wrong,
                                             .Correct = given->Correct});
    AtLine(rule.WriteLine, [&] { platform_.Disk.AppendLines(reportFile_, {line}); });
  } catch (const RunError& error) {
    platform_.Operator.Tell(FailureText(rule, error));
    return Outcome::Failed;
  }

  // Reached only after the record is written. A mark costs no kilometres, and it goes into a set
  // of its own so that it does not block later penalties.
  if (decision == Decision::UniqueMark) {
    markedUnique_.insert(qso.Call);
    tally_.MarkUnique();
  } else {
    penalised_.insert(qso.Call);
    tally_.Penalise(qso.Km, decision == Decision::DoubtNotInLog ? Tally::Ending::PercentAndSubCategory
                                                                : Tally::Ending::PercentAndUniques);
  }
  return Outcome::Recorded;
}

}  // namespace lumbo::check
