/*
 * Writes a left-out QSO as a line of fixed columns and finds its reason again by the two calls.
 * Line and ReasonFor must agree on the columns.
 */
#include "common/left_out_qsos.h"

#include "common/call.h"

namespace lumbo::left_out_qsos {

QString Line(const QString& owner, const QString& worked, const QString& reason) {
  // Twelve characters and a blank, twice, put the reason at column 27, which is kReasonColumn.
  return Fit(owner, kOwner.Width) + ' ' + Fit(worked, kWorked.Width) + ' ' + reason;
}

std::optional<QString> ReasonFor(const QStringList& lines, const QString& owner, const QString& worked) {
  const QString ownerBase = BaseCall(owner);
  const QString workedBase = BaseCall(worked);
  if (ownerBase.isEmpty() || workedBase.isEmpty()) return std::nullopt;
  for (const QString& line : lines) {
    if (BaseCall(TrimmedField(line, kOwner)) == ownerBase && BaseCall(TrimmedField(line, kWorked)) == workedBase) {
      return FromColumn(line, kReasonColumn);
    }
  }
  return std::nullopt;
}

}  // namespace lumbo::left_out_qsos
