#pragma once

#include <QStringList>

#include <optional>

namespace lumbo::logs {

// The lines of a log, and where its QSO block lies.
struct LogText {
  LogText() = default;
  explicit LogText(QStringList lines);

  QStringList Lines;                   // each cut before its first tab
  std::optional<QString> RecordsLine;  // "[QSORecords;25]"
  qint64 QsoRecordsCount = 0;          // the number in that line
  QStringList BlockLines;              // between that line and the first end line
  qsizetype LinesToLastEnd = 0;        // what QsoRecordsCount must equal
};

}  // namespace lumbo::logs
