/*
 * Builds ranking rows and scrambled call archives, so that the check tests can state only the
 * call, points or locator that matter to them.
 */
#pragma once

#include <QByteArray>
#include <QStringList>

#include "common/ranking_row.h"

namespace lumbo::test {

inline QString RankingRow(const QString& call, int points, bool checked = false) {
  using namespace ranking_row;
  QString row = Fit(Fit(call, 13) + "JN45MM  1    YAGI 9 EL            50   3    2        6", kCheckedWidth);
  PutField(row, kScore, SignColumn(points));
  PutField(row, kPoints, SignColumn(points));
  PutField(row, {kErrorPercent.First, 8}, " 0.0  0");
  // Blank error columns mark a row as still to be checked; zeros here make it a checked one.
  if (checked) PutField(row, {kErrors.First, 10}, " 0    0");
  return row;
}

inline QString ArchiveRecord(const QString& call, const QString& locator) {
  return Fit(Fit(call, 12) + locator + " 240306 P 144", 34);
}

inline QByteArray ArchiveFile(const QStringList& records, int offset = 0) {
  QByteArray bytes;
  for (const QString& record : records) {
    // The length takes two bytes, low byte first, and stays unscrambled: 34 characters give 34 and
    // 0.
    bytes.append(static_cast<char>(record.size())).append('\0');
    for (const QChar character : record) bytes.append(static_cast<char>(character.unicode() + offset));
  }
  return bytes;
}

}  // namespace lumbo::test
