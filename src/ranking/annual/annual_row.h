#pragma once

#include <QString>

#include <array>

#include "common/text.h"

// The layout of an annual ranking: no header, one row for each call. Numbers have no sign column.
namespace lumbo::ranking {

inline constexpr int kMonthsInYear = 12;

// One value for each month, January first.
template <class T>
using PerMonth = std::array<T, kMonthsInYear>;

namespace annual_row {

inline constexpr Column kCall{1, 12};
// January is month 0. Two blanks follow each cell.
constexpr Column MonthCell(int month) { return {13 + 8 * month, 6}; }
inline constexpr Column kMonths{110, 5};
inline constexpr Column kPoints{115, 9};
// The row ends after the total's last digit.
inline constexpr Column kTotal{124, 20};

// A call that fills its column is followed by a blank, and the rest of its row stands one column further; no other
// row is widened. The columns above are those of a row with a shorter call.
inline qsizetype WideningOf(QStringView row) {
  return row.size() > kCall.Width && row.at(kCall.Width - 1) != u' ' && row.at(kCall.Width) == u' ' ? 1 : 0;
}
// Where a column after the call stands in this row.
inline Column InRow(Column column, QStringView row) { return {column.First + WideningOf(row), column.Width}; }

// The sort puts the position in front of the row: four columns, and more from position 1000 on.
inline constexpr qsizetype kPositionWidth = 4;

inline QString WithPosition(qsizetype position, const QString& row) {
  return (QString::number(position) + ' ').leftJustified(kPositionWidth) + row;
}

inline QString WithoutPosition(const QString& rankedRow) {
  const qsizetype digits = rankedRow.indexOf(' ');
  const bool isWide = digits >= kPositionWidth && rankedRow.left(digits).toLongLong() > 0;
  return rankedRow.mid(isWide ? digits + 1 : kPositionWidth);
}

}  // namespace annual_row
}  // namespace lumbo::ranking
