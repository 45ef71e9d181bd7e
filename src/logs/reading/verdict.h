#pragma once

#include <QList>

#include "platform/prompts.h"

// What the reading of a log comes to.
namespace lumbo::logs {

enum class Outcome {
  Accepted,
  Refused,        // it goes to the review folder
  Duplicate,      // it goes to "Log doppi"
  CategoryAsked,  // its category is not that of its band: the operator corrects it or has it refused
  Failed,         // it stays where it is
  BadOwnLocator,  // it stays where it is, and the program ends
};

enum class Refusal {
  FileName,
  QsoDate,
  Header,
  ZeroRecords,
  NameWithoutDigit,
  CallWithoutDigit,
  ZeroValidQsos,
  DeclaredPoints,
  TotalPoints,
  BestDx,
  CategoryAgainstBand,
  MoreValidThanRecords,
  RecordCount,
  NotRecomputed,
  QsoBlock,
  ValidCount,
  NameAgainstCategory,
  ZeroScore,
  QsoTime,
  UnfitCall,
};

// What becomes of a turbo run after this log.
enum class Sequel { GoesOn, Stops, UnticksTurbo };

struct Verdict {
  Outcome Result = Outcome::Accepted;
  std::optional<Refusal> Reason;  // of a refused log
  QList<Message> Messages;        // for the operator, in this order
  bool ClearsPanel = false;       // once the messages have been read
  Sequel Then = Sequel::GoesOn;
};

Verdict Refuse(Refusal reason, QList<Message> messages = {});
// The reading ends, and the log stays.
Verdict Stop(QList<Message> messages = {});
// The same with the general failure message after the others.
Verdict Fail(QList<Message> messages = {});

// Every refused log has this in its name, and no name with it is read.
inline const QString kReviewMark = QStringLiteral("-_-");

// The name of a refused log in the review folder. The category is the text that the log declares.
QString ReviewName(Refusal reason, const QString& logFileName, const QString& category);

}  // namespace lumbo::logs
