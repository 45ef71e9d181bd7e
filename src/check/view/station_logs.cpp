/*
 * Groups the lines of a sum file by owner once, then splits one station's lines into fields each
 * time its log is asked for.
 */
#include "check/view/station_logs.h"

#include "logs/stores.h"

namespace lumbo::check {
namespace {

SumQso SplitEdiQsoRecord(const QString& line) {
  const logs::qso_sum::Entry entry = logs::qso_sum::Parse(line);
  return {.Record = entry.Record,
          .RecordAndCategory = entry.Record + entry.CategoryCode,
          .Time = Trim(entry.Record.section(';', 1, 1)),
          .Call = Trim(entry.Record.section(';', 2, 2))};
}

}  // namespace

StationLogs::StationLogs(const QStringList& sumLines) {
  // Appending keeps each owner's lines in file order.
  for (const QString& line : sumLines) linesByOwner_[logs::qso_sum::OwnerOf(line)].append(line);
}

StationLog StationLogs::Of(const QString& call) const {
  StationLog log;
  // value() gives an empty list for an unknown call and adds no entry to the hash.
  for (const QString& line : linesByOwner_.value(call)) log.push_back(SplitEdiQsoRecord(line));
  return log;
}

}  // namespace lumbo::check
