/*
 * Sorts the calls of one band into Italian areas, foreign countries and others. ClassifyCalls
 * fills a CallClasses, from which the totals and CountCountriesOld are then derived. A call listed
 * twice counts twice.
 */
#include "stats/classification.h"

#include <numeric>

namespace lumbo::stats {

qint64 CallClasses::ItalyCallTotal() const {
  return std::accumulate(AreaOnAirCount.begin(), AreaOnAirCount.end(), qint64{0});
}

qint64 CallClasses::ForeignCallTotal() const {
  return std::accumulate(CountryOnAirCount.begin(), CountryOnAirCount.end(), qint64{0});
}

qint64 CallClasses::ForeignCountryCount() const { return CountryOnAirCount.size() + (OtherCalls.isEmpty() ? 0 : 1); }

qint64 CallClasses::CountryCount() const { return ForeignCountryCount() + (AreaOnAirCount.isEmpty() ? 0 : 1); }

CallClasses ClassifyCalls(const QStringList& calls, const ClubStations& clubs) {
  CallClasses classes;
  for (const QString& call : calls) {
    if (call.contains('/')) ++classes.PortableOnAirCount;
    // The area is tried first. An Italian call without one, such as a call of area 3 whose part is
    // unknown, has no country row either and ends in OtherCalls.
    if (const auto area = AreaOnAir(call, clubs)) {
      ++classes.AreaOnAirCount[*area];
    } else if (const auto row = CountryRowOf(call); !row) {
      classes.OtherCalls.append(call);
    } else if (*row != kUnlistedCountry) {
      ++classes.CountryOnAirCount[*row];
    }
  }
  return classes;
}

OldCountryCount CountCountriesOld(const CallClasses& classes) {
  const QStringList newerCountries{"GW", "EA8", "9H", "TA", "5B", "GI", "EA9"};
  OldCountryCount count{.CountryCount = classes.OtherCalls.isEmpty() ? 1 : 2};
  for (const Country& country : CountryPrefixTable()) {
    const qint64 calls = classes.CountryOnAirCount.value(country.Row);
    if (calls == 0 || newerCountries.contains(country.Header)) continue;
    count.ForeignCallTotal += calls;
    // ZB adds its calls but no country: 3 calls from EA, 2 from ZB and no others give 5 calls and
    // 2 countries, Italy being the first.
    if (country.Header != "ZB") ++count.CountryCount;
  }
  return count;
}

}  // namespace lumbo::stats
