#pragma once

#include <vector>

#include "check/log_check/band_index.h"

// The two logs of a QSO must agree on its time within ten minutes. A time that is none on the clock (2575, 930) throws
// RunError where it is needed.
namespace lumbo::check {

struct TimeError {
  QString Worked;
  qint64 Points = 0;
  QString OwnTime;
  QString OtherTime;
  int MinutesApart = 0;
  QString ReceivedNumber;  // three digits, from the other log
};

struct TimeComparison {
  qsizetype Pairs = 0;
  std::vector<TimeError> Errors;
};

// Each QSO against every QSO that the worked station logged with this call. Both times count as of the same day.
TimeComparison CompareTimes(const TimeIndex& times, const QString& call);

// How the list shows an error. A worked call that fills its column gets a blank after it there, but not in the layout
// from which the decision on the received number takes its values.
enum class CallSpacing { Shown, Recorded };
QString TimeErrorRow(const TimeError& error, const QString& examinedCall, CallSpacing spacing = CallSpacing::Shown);

// From the first QSO of a log to its last.
struct OperatingTime {
  qsizetype Qsos = 0;
  int Hours = 0;
  int Minutes = 0;
  QString First;  // "18:45"
  QString Last;
};

OperatingTime OperatingTimeOf(const TimeIndex& times, const QString& call);

}  // namespace lumbo::check
