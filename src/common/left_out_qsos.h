#pragma once

#include <QStringList>

#include <optional>

#include "common/text.h"

// The QSOs that step 0 left out of an entrant's log, one line each, so that step 4 can say why the other station's
// QSO finds no counterpart: "HB9III       IK2AAA       manca il locatore".
namespace lumbo::left_out_qsos {

inline constexpr Column kOwner{1, 12};
inline constexpr Column kWorked{14, 12};
inline constexpr qsizetype kReasonColumn = 27;

QString Line(const QString& owner, const QString& worked, const QString& reason);

// Why the owner's QSO with the worked call was left out; nothing if none was. Calls are compared without their
// affixes.
std::optional<QString> ReasonFor(const QStringList& lines, const QString& owner, const QString& worked);

}  // namespace lumbo::left_out_qsos
