#pragma once

#include <QList>

#include "logs/reading/log_text.h"
#include "logs/stores.h"
#include "platform/prompts.h"

namespace lumbo::logs {

// A log's QSO records, checked and scored. Each is exactly one of an error, a double and a valid QSO.
struct QsoBlock {
  // What ended the scan early.
  enum class Fault { None, NoRecords, NoMode, OwnCall, TooFewFields, BadTime, UnfitCall };

  Fault Stopped = Fault::None;
  QList<Message> Messages;  // about the fault, and about each invalid locator

  QList<LoggedQso> Qsos;  // in upper case, with the points that they score
  QStringList Records;    // the non-empty lines, each QSO with the points that it scores
  qint64 RecordCount = 0;
  qint64 ErrorQsoCount = 0;
  qint64 DoublesDetected = 0;
  qint64 Ft8QsoCount = 0;
  qint64 Ft4QsoCount = 0;
  qint64 RecomputedScore = 0;  // of the valid QSOs
  QString DxLocator;           // of the first QSO with the most points

  qint64 ValidQsoCounted() const { return RecordCount - ErrorQsoCount - DoublesDetected; }
};

// The station's locator must be valid.
QsoBlock ValidateQsoBlock(const LogText& text, const Station& station);

// The declared total against the recomputed one, for the screen.
struct ScoreDifference {
  QString Sign;  // "+" when more is declared, "-" when less, else empty
  qint64 Points = 0;
  QString Percentage;  // "-1,24 %"
};

// The recomputed total must not be 0.
ScoreDifference CompareScores(qint64 declared, qint64 recomputed);

}  // namespace lumbo::logs
