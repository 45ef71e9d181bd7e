/*
 * Keeps the table of foreign countries and finds the row of a call with it. CountryPrefixTable
 * holds the data; RowsByPrefix turns its prefix lists into a matcher on the first call of
 * CountryRowOf, and later calls reuse that matcher. The counts are kept by row number, so a number
 * must be unique in the table and must not be 0, which is kUnlistedCountry.
 */
#include "stats/countries.h"

#include <array>

#include "common/prefix_matcher.h"

namespace lumbo::stats {
namespace {

// The Vatican and the Order of Malta: known, so not among the others, but without a row.
constexpr std::array kUnlistedPrefixes{"HV", "1A"};

PrefixMatcher<int> RowsByPrefix() {
  PrefixMatcher<int> rows;
  for (const Country& country : CountryPrefixTable()) {
    // One blank separates two prefixes. QString::split keeps empty parts, so a doubled or trailing
    // blank would add an empty prefix.
    for (const QString& prefix : country.Prefixes.split(' ')) rows.Add(prefix, country.Row);
  }
  for (const char* prefix : kUnlistedPrefixes) rows.Add(prefix, kUnlistedCountry);
  return rows;
}

}  // namespace

const std::vector<Country>& CountryPrefixTable() {
  // Prefixes of different rows may overlap, since the longest one wins: a call beginning with EA8
  // matches EA in row 6 and EA8 in row 47, and gets 47. The two literals of row 27 become one
  // string, so the blank at the end of the first keeps GK and GL apart.
  static const std::vector<Country> kCountries{
      {6, "EA", "EA", "EA  :", "EA EB EC ED EE EF EG EH"},
      {7, "F", "F ", "F   :", "TK TM F"},
      {8, "HB9", "HB", "HB  :", "HB HE"},
      {9, "DL", "DL", "DL  :", "DA DB DC DD DE DF DG DH DI DJ DK DL DM DN DO DP DQ DR"},
      {10, "OE", "OE", "OE  :", "OE"},
      {11, "SP", "SP", "SP  :", "SP SQ SN 3Z SO"},
      {12, "OK", "OK", "OK  :", "OK OL"},
      {13, "OM", "OM", "OM  :", "OM"},
      {14, "HG", "HG", "HG  :", "HG HA"},
      {15, "S 5", "S5", "S5  :", "S5"},
      {16, "9 A", "9A", "9A  :", "9A"},
      {17, "T 9", "T9", "", "T9"},
      {18, "Z 3", "Z3", "Z3  :", "Z3"},
      {19, "YU", "YU", "YU  :", "4N 4O YT YZ YU"},
      {20, "LX", "LX", "LX  :", "LX"},
      {21, "PA", "PA", "PA  :", "PA PB PC PD PE PF PG PH PI"},
      {22, "ON", "ON", "ON  :", "ON OO OP OQ OR OS OT"},
      {23, "YO", "YO", "YO  :", "YO YP YQ YR"},
      {24, "LZ", "LZ", "LZ  :", "LZ"},
      {25, "SV", "SV", "SV  :", "SV SZ"},
      {26, "UT", "UR", "UR  :", "UR US UT UU UV UW UX UY UZ"},
      {27, "G", "G ", "G   :",
       "2A 2B 2E 2F 2G 2H 2K 2L 2N 2O 2P 2Q 2R 2T 2V 2X 2Y 2Z GA GB GE GF GG GK "
       "GL GO GQ GR GV GX GY ZE ZH ZI ZJ ZN ZO ZQ MX M G"},
      {28, "UA", "UA", "UA  :", "UA R"},
      {29, "LY", "LY", "LY  :", "LY"},
      {30, "YL", "YL", "YL  :", "YL"},
      {31, "ER", "ER", "ER  :", "ER"},
      {32, "SM", "SM", "SM  :", "SM 7S SA SB SC SD SE SF SG SH SI SL SJ SK"},
      {33, "EU", "EU", "EU  :", "EU"},
      {34, "OZ", "OZ", "OZ  :", "OZ OU OV OW 5P 5Q"},
      {35, "E7", "E7", "E7  :", "E7"},
      {36, "T7", "T7", "T7  :", "T7"},
      {37, "ZA", "ZA", "ZA  :", "ZA"},
      {38, "3A", "3A", "3A  :", "3A"},
      {39, "HB0", "HB0", "HB0 :", "HB0 HE0"},
      {40, "GM", "GM", "GM  :", "2M 2S GM GS GZ MS MZ"},
      {41, "CT", "CT", "CT  :", "CT CU CQ CR CS"},
      {42, "EI", "EI", "EI  :", "EI EJ"},
      {43, "ES", "ES", "ES  :", "ES"},
      {44, "LA", "LA", "LA  :", "LA LB LC LD LE LF LG LH LI LJ LK LL LM LN"},
      {45, "OH", "OH", "OH  :", "OH OF OG OI OJ"},
      {46, "GW", "GW", "GW  :", "2C 2W GC GW MC MW"},
      {47, "EA8", "EA8", "EA8 :", "EA8 EB8 EC8 ED8 EE8 EF8 EG8 EH8"},
      {48, "9H", "9H", "9H  :", "9H"},
      {49, "TA", "TA", "TA  :", "TA"},
      {50, "5B", "5B", "5B  :", "5B"},
      {51, "ZB", "ZB", "ZB  :", "ZB ZG"},
      {52, "GI", "GI", "GI  :", "2I GI GN MI"},
      {53, "EA9", "EA9", "EA9  :", "EA9 EB9 EC9 ED9 EE9 EF9 EG9 EH9"},
  };
  return kCountries;
}

std::optional<int> CountryRowOf(QStringView call) {
  // The table is a static inside its function, so it is ready when this is built, whatever the
  // order in which the source files are initialised.
  static const PrefixMatcher<int> kRows = RowsByPrefix();
  return kRows.Find(call);
}

}  // namespace lumbo::stats
