#pragma once

#include <functional>
#include <optional>

#include "check/log_check/band_files.h"
#include "check/log_check/error_recorder.h"
#include "check/log_check/locator_doubts.h"
#include "check/log_check/not_in_log.h"
#include "check/log_check/pending.h"
#include "check/log_check/time_check.h"
#include "check/log_check/unique_calls.h"
#include "check/log_check/unique_examination.h"

namespace lumbo::check {

// A check goes through the three working stages in this order and ends in one of the last three.
enum class Stage { NotStarted, LocatorAndTime, Unique, NotInLog, Finished, Skipped, Failed };

// The check of one log: it finds what is doubtful, takes the operator's answers, and ends with the log's new ranking
// row. It writes the error report and the operating time; storing the row is left to the caller.
//
// A stage with nothing left to answer gives way to the next by itself. A stage's findings exist only while it lasts, so
// an answer given outside it finds nothing chosen and does nothing. Failures are reported here.
class LogCheck {
 public:
  LogCheck(Platform& platform, Contest& contest, BandFiles& files, const CallArchive& archive, Category category,
           const QString& rankingRow);

  // The stage stays NotStarted if the operator would rather not check a log again.
  void Start();

  // Answers about the chosen finding of a list. They are true when it has left the list.
  bool Confirm(Decision decision);
  bool AcceptDoubt();
  bool AcceptTimeError();
  bool AcceptUniqueQso();
  bool AcceptMissingQso();

  void ChooseDoubt(int place);
  void ChooseTimeError(int place) { timeErrors_.Choose(place); }
  void ChooseUniqueQso(int place);
  void ChooseMissingQso(int place) { missingQsos_.Choose(place); }

  // What the operator points at as the correct value, among the evidence on the chosen finding.
  void PointAtOtherLog() { otherLogPointedAt_ = true; }
  void ChooseNeighbour(int place) { neighbours_.Choose(place); }
  void ChooseRanked(int place) { ranked_.Choose(place); }
  void SetDeclaredLocator(const QString& locator) { doubtExamination_.DeclaredLocator = locator; }

  // Lists the unique calls, or lists them afresh.
  bool CanListUniqueCalls() const;
  void unici();
  // Once one unique QSO is accepted, the rest may be in one go. The search for NOT IN LOG still follows.
  bool CanAcceptAllUniqueQsos() const { return stage_ == Stage::Unique && uniqueQsoAccepted_; }
  void AcceptAllUniqueQsos();
  // Gives up the rest of the check: the row is to be stored as not checked.
  void Skip();
  // Gives up the check without a row. A log that was checked before gets its error report back.
  void Abandon();
  // The row is in the ranking's file.
  void RowSaved() { recorder_.RowSaved(); }

  Stage CurrentStage() const { return stage_; }
  const logs::Station& Station() const { return station_; }
  const Tally& Totals() const { return recorder_.Totals(); }
  bool HasAnswers() const { return doubtAccepted_ || uniqueQsoAccepted_ || Totals().Records() > 0; }

  const Pending<Doubt>& Doubts() const { return doubts_; }
  const DoubtExamination& ExaminedDoubt() const { return doubtExamination_; }
  // Nothing if the times were not compared. Its errors include those that are answered.
  const std::optional<TimeComparison>& ComparedTimes() const { return comparedTimes_; }
  const Pending<TimeError>& TimeErrors() const { return timeErrors_; }
  const Pending<UniqueQso>& UniqueQsos() const { return uniqueQsos_; }
  const UniqueExamination& ExaminedUniqueQso() const { return uniqueExamination_; }
  const Pending<MissingQso>& MissingQsos() const { return missingQsos_; }

 private:
  using Outcome = ErrorRecorder::Outcome;

  void Enter(Stage stage);
  void MoveOn();
  // Runs a part of a stage; a failure is told in these words and ends the check.
  void RunStage(QString (*failureText)(const RunError&), const std::function<void()>& work);

  void ListDoubts();
  void ExamineDoubts();
  Outcome RecordDoubt(Decision decision, const Doubt& doubt);
  bool ConfirmDoubt(Decision decision);

  void control_time();
  void StoreOperatingTime(const TimeIndex& times);
  bool ConfirmTimeError(Decision decision);

  void ListUniqueQsos();
  void ExamineUniqueQso();
  bool ConfirmUniqueQso(Decision decision);
  QString PointedCall();
  QString PointedLocator(const UniqueQso& qso);
  bool TakeForcedError(const QString& call);

  void ListMissingQsos();
  bool ConfirmMissingQso();

  Platform& platform_;
  Contest& contest_;
  BandFiles& files_;
  const CallArchive& archive_;
  logs::Station station_;
  ErrorRecorder recorder_;
  Stage stage_ = Stage::NotStarted;
  std::unique_ptr<const ExaminedLog> log_;

  Pending<Doubt> doubts_;
  DoubtExamination doubtExamination_;
  bool otherLogPointedAt_ = false;
  bool doubtAccepted_ = false;

  std::optional<TimeComparison> comparedTimes_;
  Pending<TimeError> timeErrors_;

  Pending<UniqueQso> uniqueQsos_;
  UniqueExamination uniqueExamination_;
  Pending<Neighbour> neighbours_;
  Pending<Neighbour> ranked_;
  QString forcedCall_;  // listed at the operator's wish, and not yet answered
  bool uniqueQsoAccepted_ = false;

  Pending<MissingQso> missingQsos_;
};

}  // namespace lumbo::check
