#pragma once

#include <QStringList>

#include "common/contest.h"
#include "platform/files.h"

namespace lumbo::stats {

struct AreaChoice {
  QString CategoryCode;
  QString AreaDigit;  // "0" to "9"; empty for every Italian station
  QString AreaFilePrefix;
};

// The worked calls of each QSO in ascending order, each followed by " 1", or by " 0" where it repeats the one before.
struct MarkedCalls {
  QStringList Italian;
  QStringList Foreign;
};

// From the lines of a total QSO library, writes the Italian and the foreign calls that the stations of one area have
// worked, each once, into two ".mes" files of the work folder.
MarkedCalls WriteAreaCallLists(Files& files, const Contest& contest, const QStringList& library,
                               const AreaChoice& choice);

}  // namespace lumbo::stats
