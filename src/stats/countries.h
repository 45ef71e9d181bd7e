#pragma once

#include <QMap>
#include <QString>

#include <optional>
#include <vector>

// The foreign countries of the statistics. The multipliers have a table of their own, which differs.
namespace lumbo::stats {

struct Country {
  int Row;               // of the country grid; it also stands for the country
  QString Header;        // in the grid
  QString ReportPrefix;  // in the report
  QString SummaryLabel;  // in the country summary; empty if it is not there
  QString Prefixes;      // with blanks between them
};

// In the order of the grid.
const std::vector<Country>& CountryPrefixTable();

// The row of a country that is recognised but shown and counted nowhere.
inline constexpr int kUnlistedCountry = 0;

// The country of the longest prefix that begins the call. Italy is not among them.
std::optional<int> CountryRowOf(QStringView call);

// By the country's row.
using CountryCounts = QMap<int, qint64>;

}  // namespace lumbo::stats
