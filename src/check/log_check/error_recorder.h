#pragma once

#include <QSet>

#include <functional>
#include <optional>

#include "check/log_check/tally.h"
#include "common/contest.h"
#include "logs/stores.h"
#include "platform/platform.h"
#include "platform/transaction.h"

namespace lumbo::check {

// What the operator can record about a finding: one for each button.
enum class Decision {
  DoubtLocator,
  DoubtCall,
  DoubtNotInLog,
  Time,
  ReceivedNumber,
  UniqueCall,
  UniqueLocator,
  UniqueMark,  // the only one that is no penalty
  NotInLog,
};

// The QSO that a decision is about.
struct DecidedQso {
  QString Call;
  QString Number;  // as the report shows it
  qint64 Km = 0;
};

// The end of a record. Correct is written as it stands, with its padding and its closing mark.
struct RecordValues {
  QString Wrong;
  QString Correct;
};

// Keeps the error report of the examined log and its tally in step.
class ErrorRecorder {
 public:
  enum class Outcome { Recorded, Refused, Cancelled, Failed };
  // May ask the operator; nothing means that they gave up.
  using ValueStep = std::function<std::optional<RecordValues>()>;

  ErrorRecorder(Platform& platform, const Contest& contest, logs::Station station, const QString& rankingRow);

  // Cuts the report back to its header. For a log that was checked before it asks first, and is false on a no.
  bool StartReport();
  // Gives a log that was checked before its records back, since its row stays as it was.
  void RestoreReport();
  // The log's row is in the ranking's file: the report stands as it has been written.
  void RowSaved();

  // Refuses a second penalty for a call. A decision counts only once its record is written; a failure is reported.
  Outcome record_error_decision(Decision decision, const DecidedQso& qso, const ValueStep& values);

  const Tally& Totals() const { return tally_; }

 private:
  Platform& platform_;
  QString month_;
  logs::Station station_;
  QString reportFile_;
  QString rankingFile_;
  QString operatingTimeFile_;
  bool wasChecked_;
  // For a log that was checked before, the report, the ranking and its backup, and the operating times to which the
  // time check adds a line, stay as they were until the new row is saved, also if the program dies in between.
  std::optional<Transaction> recheck_;
  Tally tally_;
  QSet<QString> penalised_;
  QSet<QString> markedUnique_;
};

}  // namespace lumbo::check
