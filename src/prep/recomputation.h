#pragma once

#include <QStringList>

namespace lumbo::prep {

struct Recomputation {
  enum class Outcome { Done, Malformed, InvalidOwnLocator };

  Outcome Result = Outcome::Done;
  QStringList Lines;  // complete only when Done
  // For the operator, in order: the repairs made, and why the work stopped.
  QStringList Messages;
};

// The log at 1 point per km between the centres of the squares, with its squares counted again and its end line
// stamped. The totals that the header declares stay as they are. The file name serves the messages only.
Recomputation Recompute(const QStringList& lines, const QString& fileName);

}  // namespace lumbo::prep
