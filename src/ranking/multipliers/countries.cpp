/*
 * Assigns worked calls to countries by their prefix and tallies which countries were found. The
 * compact patterns of the table are expanded into plain prefixes and put into a matcher that
 * returns a position in the table. CountCountries marks these positions and then reads the labels
 * back in table order. The matcher is built once and shared by later calls.
 */
#include "ranking/multipliers/countries.h"

#include <array>

#include "common/prefix_matcher.h"
#include "common/text.h"

namespace lumbo::ranking {
namespace {

// The patterns of one country are separated by exactly one space, because the split in
// IndexPrefixes keeps empty parts and a second space would add an empty prefix. Letters must be
// upper case, since calls are raised to upper case before the search.
struct Country {
  const char* Label;
  // Square brackets stand for one character that takes each listed value: O[U-W,Z] is OU, OV, OW and OZ.
  const char* Prefixes;
};

// In the order in which the tally names them.
constexpr std::array CountryPrefixTable{
    Country{"R1F", "R[A-Z]1O U[A-I]1O R1F"},
    Country{"IS0", "IW0[U-Z] IM0 IS0 IY0"},
    Country{"ITU_I", "4U1I"},
    Country{"ITU_V", "4U1V"},
    Country{"SMOM", "1A"},
    Country{"HB9", "HB HE"},
    Country{"C3", "C3"},
    Country{"TF", "TF"},
    Country{"R1M", "4J1F 4J1M 4K2M R1M"},
    Country{"SV5", "J45 S[V-Z]5"},
    Country{"I", "I"},
    Country{"Z3", "Z3"},
    Country{"YU", "4N YT YU YZ"},
    Country{"LX", "LX"},
    Country{"SV", "J4 S[V-Z]"},
    Country{"G",
            "2A 2B 2E 2F 2G 2H 2K 2L 2N 2O 2P 2Q 2R 2T 2V 2X 2Y 2Z GA GB GE GF GG GK GL GO GQ GR "
            "GV GX GY MX ZE ZH ZI ZJ ZN ZO ZQ G M"},
    Country{"UR", "EM EN EO U[5,R-Z]"},
    Country{"UA", "R[A-I][1,3-7] U[A-I][1,3-7] U[A-I] R"},
    Country{"ZB", "ZB ZG"},
    Country{"ZC", "ZC"},
    Country{"GU", "2U GP GU MP MU"},
    Country{"UA2", "R[A-Z]2F U[A-I]2F R2F R2O RA2 RF2 UA2 R2"},
    Country{"SV9", "J49 S[V-Z]9"},
    Country{"3A", "3A"},
    Country{"ON", "O[N-T]"},
    Country{"YO", "Y[O-R]"},
    Country{"LZ", "LZ"},
    Country{"LY", "LY"},
    Country{"YL", "YL"},
    Country{"ER", "ER"},
    Country{"GI", "2I GI GN MI MN"},
    Country{"GJ", "2J GH GJ MH MJ"},
    Country{"EA", "AM AN AO E[A-H]"},
    Country{"OY", "OY"},
    Country{"EA8", "AM8 AN8 AO8 E[A-H]8"},
    Country{"OH0", "O[F-I]0"},
    Country{"9H", "9H"},
    Country{"OZ", "5P 5Q O[U-W,Z] XP"},
    Country{"E7", "E7"},
    Country{"HV", "HV"},
    Country{"ZA", "ZA"},
    Country{"T7", "T7"},
    Country{"GD", "2D GD GT MD MT"},
    Country{"GM", "2M 2S GM GS GZ MM MS MZ"},
    Country{"TK", "TK"},
    Country{"OD", "OD"},
    Country{"EA6", "AM6 AN6 AO6 E[A-H]6"},
    Country{"OJ0", "OH0M OJ0"},
    Country{"TA1", "TA1"},
    Country{"GW", "2C 2W GC GW MC MW"},
    Country{"DL", "D[A-D,F-R]"},
    Country{"CU", "CT2 CU[0-9]"},
    Country{"CT", "C[Q-S][0-2,4-9] CT[0,1,4-8]"},
    Country{"EI", "EI EJ"},
    Country{"JW", "JW"},
    Country{"JX", "JX"},
    Country{"LA", "L[A-N]"},
    Country{"PA", "P[A-I]"},
    Country{"YK", "6C YK"},
    Country{"EA9", "AM9 AN9 AO9 E[A-H]9"},
    Country{"9A", "9A"},
    Country{"4O", "4O"},
    Country{"EU", "EU EV EW"},
    Country{"F", "FA FB FC FD FE FF FI FL FN FQ FU FV FX FZ HW HX HY TH TM TP TQ TV TW TX F"},
    Country{"OE", "OE"},
    Country{"SP", "3Z HF S[N-R]"},
    Country{"OK", "OK OL"},
    Country{"OM", "OM"},
    Country{"HA", "HA HG"},
    Country{"S5", "S5"},
    Country{"SM", "7S 8S S[A-I,K-M]"},
    Country{"CN", "5[C-G] CN"},
    Country{"HB0", "HB0 HE0"},
    Country{"5B", "1B 5B C4 H2 P3"},
    Country{"CT3", "C[Q-T]3 CT9"},
    Country{"3V", "3V TS"},
    Country{"7X", "7[R,T-Y]"},
    Country{"5A", "5A"},
    Country{"4X", "4X 4Z"},
    Country{"SU", "6A 6B SS SU"},
};

// Replaces the first bracket by each of its characters and leaves any further bracket to the
// recursion. U[5,R-Z] gives U5 and then UR to UZ, ten prefixes; R[A-I][1,3-7] gives 9 times 6, so
// 54. A pattern without a bracket comes back as it is, which ends the recursion.
QStringList Expand(const QString& pattern) {
  const qsizetype open = pattern.indexOf('[');
  if (open < 0) return {pattern};
  const qsizetype close = pattern.indexOf(']');
  QStringList prefixes;
  for (const QString& run : pattern.sliced(open + 1, close - open - 1).split(',')) {
    // Only the first and last character of a run are used, both included. In a run of one
    // character, such as 5, they are the same and the loop runs once.
    for (char16_t code = run.front().unicode(); code <= run.back().unicode(); ++code) {
      prefixes += Expand(pattern.first(open) + QChar(code) + pattern.sliced(close + 1));
    }
  }
  return prefixes;
}

// Patterns of different countries may overlap, as the longest prefix wins: a call that begins with
// EA8 fits both E[A-H] of EA and E[A-H]8 of EA8, and goes to EA8. A special area therefore needs
// no exception in the pattern of its mainland.
PrefixMatcher<size_t> IndexPrefixes() {
  PrefixMatcher<size_t> matcher;
  for (size_t country = 0; country < CountryPrefixTable.size(); ++country) {
    for (const QString& pattern : QString(CountryPrefixTable[country].Prefixes).split(' ')) {
      for (const QString& prefix : Expand(pattern)) matcher.Add(prefix, country);
    }
  }
  return matcher;
}

// Its place in the table.
std::optional<size_t> CountryOfCall(const QString& call) {
  // Built at the first call and kept for the life of the program, so the table is not expanded
  // again for each QSO.
  static const PrefixMatcher<size_t> kMatcher = IndexPrefixes();
  return kMatcher.Find(Upper(call));
}

}  // namespace

// Each label brings its own dash, the last one too. With no country found and three unknown QSOs
// the text is just " + Altri 3"; with neither it is empty.
QString CountryTally::ListText() const {
  QString text;
  for (const QString& label : Labels) text += label + '-';
  return UnknownPrefixCount > 0 ? text + " + Altri " + QString::number(UnknownPrefixCount) : text;
}

CountryTally CountCountries(std::span<const WorkedQso> qsos) {
  CountryTally tally;
  std::array<bool, CountryPrefixTable.size()> found{};
  for (const WorkedQso& qso : qsos) {
    if (const auto country = CountryOfCall(qso.Call)) {
      found[*country] = true;
    } else {
      ++tally.UnknownPrefixCount;
    }
  }
  for (size_t country = 0; country < found.size(); ++country) {
    if (found[country]) tally.Labels.append(CountryPrefixTable[country].Label);
  }
  return tally;
}

}  // namespace lumbo::ranking
