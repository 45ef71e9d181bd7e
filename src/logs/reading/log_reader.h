#pragma once

#include <QMap>

#include <functional>
#include <optional>

#include "logs/reading/log_header.h"
#include "logs/reading/log_text.h"
#include "logs/reading/qso_block.h"
#include "logs/reading/verdict.h"

namespace lumbo::logs {

// How far a reading came. Each stage says which values of the Reading are there.
enum class Reached {
  Nothing,
  Lines,        // Text
  Header,       // Header
  Totals,       // the header has passed its checks
  Category,     // Owner
  QsoBlock,     // Block, which may have stopped at a fault
  Score,        // the block is scored: the log gets its error report
  FinalChecks,  // only a count or the file's name may still be wrong
};

// One log, read and judged.
struct Reading {
  QString Path;
  QString LogFileName;
  Verdict Judgement;

  Reached Stage = Reached::Nothing;
  LogText Text;
  LogHeader Header;
  Station Owner;
  QsoBlock Block;
};

struct ReadingContext {
  QString ContestDay;  // yymmdd
  // The contest days of the other categories, each with whose it is: "3EU (432 MHz) di DICEMBRE 2026".
  QMap<QString, QString> OtherContestDays;
  bool ForeignLogsEnabled = true;
  std::function<bool(const Station&)> IsInserted;
};

// Judges the lines of the log at this path, whose name has passed CheckFileName. It touches no file and shows nothing.
Reading ReadLog(const QString& path, QStringList lines, const ReadingContext& context);

}  // namespace lumbo::logs
