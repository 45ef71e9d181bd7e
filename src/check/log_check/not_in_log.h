#pragma once

#include <vector>

#include "check/log_check/examined_log.h"

namespace lumbo::check {

// A QSO with an entrant whose own log does not hold the examined call, at whatever time.
struct MissingQso : BandQso {
  // That log holds, in our locator, a call that may be ours mistyped: the error is then the other station's.
  bool Mistyped = false;
  QString Explanation;
};

// `leftOut` holds the QSOs that step 0 left out of the band's logs: a QSO missing from the other log for that reason is
// listed with it, so that the manager decides knowingly.
std::vector<MissingQso> SearchNotInLog(const ExaminedLog& log, const LoggedCalls& logged, const QStringList& leftOut,
                                       bool hideOthersErrors);

QString MissingQsoRow(const MissingQso& qso);

}  // namespace lumbo::check
