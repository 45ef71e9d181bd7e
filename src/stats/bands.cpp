/*
 * Keeps one table of the bands' differences, built on the first call and indexed by category, so
 * its rows must follow that order.
 */
#include "stats/bands.h"

namespace lumbo::stats {

const BandInfo& BandOf(Category category) {
  static const PerCategory<BandInfo> kBands{{{
      {"144", "XA  144 ", " ", "2EU Solo i call esteri.est", "Mhz", 7, true},
      {"432", "XB  432 ", "  ", "3EU solo i call esteri.est", "mhz", 6, false},
      {"1k3", "XC  1k3 ", "  ", "4EU solo i call esteri.est", "Mhz", 6, false},
  }}};
  return kBands[category];
}

}  // namespace lumbo::stats
