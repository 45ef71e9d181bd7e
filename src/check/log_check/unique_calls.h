#pragma once

#include <vector>

#include "check/archive/call_archive.h"
#include "check/log_check/examined_log.h"
#include "common/options.h"

namespace lumbo::check {

// A QSO with a call that the other logs hardly know.
struct UniqueQso : BandQso {
  QString Note;
};

// First the calls that no other log holds, or holds first in a portable form; then those that too few hold in that
// locator. The options hide the stations that sent a log or that the archive knows.
std::vector<UniqueQso> FindUniqueQsos(const ExaminedLog& log, const Options& options, const CallArchive& archive);

inline QString UniqueRow(const UniqueQso& qso) { return QsoRow(qso) + qso.Note; }

}  // namespace lumbo::check
