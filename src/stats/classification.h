#pragma once

#include <QStringList>

#include "stats/call_area.h"
#include "stats/countries.h"

namespace lumbo::stats {

// The calls on air of one band. Each is in one area, in one country or among the others.
struct CallClasses {
  AreaCounts AreaOnAirCount;
  CountryCounts CountryOnAirCount;
  QStringList OtherCalls;
  qint64 PortableOnAirCount = 0;  // counted besides their class

  qint64 ItalyCallTotal() const;
  // Of the listed countries, so without the others.
  qint64 ForeignCallTotal() const;
  // The others together are one country.
  qint64 ForeignCountryCount() const;
  // With Italy, if it was on air.
  qint64 CountryCount() const;
};

CallClasses ClassifyCalls(const QStringList& calls, const ClubStations& clubs);

struct OldCountryCount {
  qint64 ForeignCallTotal = 0;
  qint64 CountryCount = 0;
};

// The count of the years when the table was shorter and Italy always counted.
OldCountryCount CountCountriesOld(const CallClasses& classes);

}  // namespace lumbo::stats
