/*
 * Supplies the scoring with an entrant's QSOs, from the band's sum file, and with the calls that
 * the entrant's error report penalises. The sum file holds all owners together, so it is grouped
 * by owner and kept in a file cache, while the error report is read at each request.
 */
#include "ranking/multipliers/entrant_logs.h"

#include "common/call.h"
#include "common/edi.h"
#include "logs/stores.h"

namespace lumbo::ranking {
namespace {

constexpr int kSumFileLine = 100;
constexpr int kErrorReportLine = 200;

// Two more than a locator has, so that one which is too long stays invalid.
constexpr qsizetype kLocatorWidth = 8;

WorkedQso QsoOf(QStringView sumLine) {
  return {.Call = TrimRight(edi::FieldOf(sumLine, edi::kCall).left(kLongestCall)),
          .Locator = TrimRight(edi::FieldOf(sumLine, edi::kLocator).left(kLocatorWidth))};
}

}  // namespace

std::shared_ptr<const EntrantLogs::QsosByOwner> EntrantLogs::Index(Category category) {
  const QString path = contest_.Folders.StoreFile(category, Store::QsoSum);
  return sumFile_.Get(files_, {path}, [&] {
    QsosByOwner qsos;
    for (const QString& line : AtLine(kSumFileLine, [&] { return files_.ReadLines(path); })) {
      // Lines too short to hold a call are skipped. Appending keeps the order of the file within
      // each owner.
      if (line.size() >= kLongestCall) qsos[logs::qso_sum::OwnerOf(line)].push_back(QsoOf(line));
    }
    return qsos;
  });
}

void EntrantLogs::Prepare(Category category) {
  try {
    Index(category);
  } catch (const RunError&) {
    return;
  }
}

std::vector<WorkedQso> EntrantLogs::QsosOf(Category category, const QString& call) {
  // The caller gets a copy, independent of the cached index; an unknown call gives no QSOs.
  return Index(category)->value(call);
}

QSet<QString> EntrantLogs::PenalisedCallsOf(Category category, const QString& call) {
  return PenalisedCalls(
      AtLine(kErrorReportLine, [&] { return files_.ReadLines(contest_.ErrorReportFile(category, call)); }));
}

}  // namespace lumbo::ranking
