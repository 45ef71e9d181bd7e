/*
 * Fetches one station's log from the category's sum file index or from its foreign QSO file. Both
 * ways end in LogIn, which splits each line that the index finds for the call.
 */
#include "check/view/log_shelf.h"

#include "common/edi.h"

namespace lumbo::check {
namespace {

SumQso SplitEdiQsoRecord(const QString& line) {
  const logs::qso_sum::Entry entry = logs::qso_sum::Parse(line);
  return {.Record = entry.Record,
          .RecordAndCategory = entry.Record + entry.CategoryCode,
          .Time = Trim(edi::FieldOf(entry.Record, edi::kTime)),
          .Call = Trim(edi::FieldOf(entry.Record, edi::kCall))};
}

StationLog LogIn(const TimeIndex& index, const QString& call) {
  StationLog log;
  for (const TimedQso* qso : index.LogOf(call)) log.push_back(SplitEdiQsoRecord(qso->Line));
  return log;
}

}  // namespace

StationLog LogShelf::LogOf(Category category, const QString& call) { return LogIn(*indexes_.Times(category), call); }

std::optional<StationLog> LogShelf::ForeignLogOf(Category category, const QString& call) {
  // The band is put in lower case: category 4EU with band 1K3 reads "est-1k3-.qso".
  const QString path = JoinPath(folders_.WorkDir(), "est-" + Info(category).Band.toLower() + "-.qso");
  // No file gives nothing, while a file without this call gives an empty log; TwoLogs words its
  // message by that difference.
  if (!files_.Exists(path)) return std::nullopt;
  return LogIn(*foreign_.Get(files_, {path}, [&] { return TimeIndex(files_.ReadLines(path)); }), call);
}

}  // namespace lumbo::check
