#pragma once

#include <QtTest/qtestmouse.h>

#include "common/ranking_row.h"
#include "logs/stores.h"
#include "stats/ui/count_grid.h"
#include "support/desk.h"
#include "support/testing.h"

namespace lumbo::test {

inline constexpr auto kClasses = "menocento# centre# trecin# cinset# setnov# piunov#";

// A line of the QSO library.
inline QString QsoLine(const QString& owner, const QString& worked, const QString& locator, int km) {
  return *logs::qso_library::Line({.Call = owner}, {worked, locator, QString::number(km)});
}

inline QString RankingRow(const QString& call, const QString& locator, int qsos) {
  QString row = Fit(call, ranking_row::kCheckedWidth);
  PutField(row, ranking_row::kLocator, locator);
  PutField(row, ranking_row::kPower, " 1000");
  PutField(row, ranking_row::kQsos, QString::number(qsos));
  return row;
}

// The program at its statistics window.
struct StatisticsDesk : testing::Test {
  StatisticsDesk() {
    desk.Start();
    desk.Click("statistiche");
  }

  void ClickLabel(const QString& name) { QTest::mouseClick(desk.Find<QWidget>(name), Qt::LeftButton); }

  // The texts of the controls, as "3|5|". A "#" in a name stands for the band.
  QString Texts(const QString& names, const QString& band = {}) const {
    QStringList texts;
    for (QString name : names.split(' ')) texts.append(desk.Text(name.replace('#', band)));
    return texts.join('|');
  }

  QTableWidgetItem* Cell(const QString& grid, int row, int column) const {
    return desk.Find<stats::CountGrid>(grid)->Cell(row, column);
  }

  // The cells of a grid's column that are neither empty nor 0, by the header of their row.
  QMap<QString, int> Counts(const QString& grid, int column) const {
    QMap<QString, int> counts;
    for (int row = 1; row <= desk.Find<stats::CountGrid>(grid)->rowCount(); ++row) {
      if (const int count = Cell(grid, row, column)->text().toInt()) counts[Cell(grid, row, 0)->text()] = count;
    }
    return counts;
  }

  Desk desk;
};

using Tally = QMap<QString, int>;

}  // namespace lumbo::test
