#pragma once

#include <QMap>
#include <QString>

#include <array>
#include <optional>

#include "platform/settings.h"

// The Italian call areas. Calls are given without padding.
namespace lumbo::stats {

enum class Area { I0, I1, I2, I3, I4, I5, I6, I7, I8, I9, IX1, IN3, IV3, IS0 };

// An area that is not there has no call.
using AreaCounts = QMap<Area, qint64>;

// The order of the reports, with the labels of AreaLabel: "I 0", "IX1", "I 1" ... "I 9", "IS0".
inline constexpr std::array kReportAreas{Area::I0, Area::IX1, Area::I1, Area::I2, Area::I3, Area::IN3, Area::IV3,
                                         Area::I4, Area::I5,  Area::I6, Area::I7, Area::I8, Area::I9,  Area::IS0};
QString AreaLabel(Area area);

// The order of the grid and of the country summary, where area 9 is "IT9".
inline constexpr std::array kTableAreas{Area::I0, Area::I1, Area::IX1, Area::I2, Area::I3, Area::IN3, Area::IV3,
                                        Area::I4, Area::I5, Area::I6,  Area::I7, Area::I8, Area::I9,  Area::IS0};
QString AreaTableLabel(Area area);

inline bool IsItalian(QStringView call) { return call.startsWith('I'); }
// Nothing for a character that is no digit.
std::optional<Area> AreaOfDigit(QChar digit);

// The area of a call on air. A call of area 3 has one only if its prefix or the club table says which part it is in.
std::optional<Area> AreaOnAir(QStringView call, const ClubStations& clubs);
// The area of an entrant: the same, but the digit 3 alone is enough for "I 3".
std::optional<Area> AreaOfEntrant(QStringView call, const ClubStations& clubs);

}  // namespace lumbo::stats
