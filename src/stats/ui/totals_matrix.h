#pragma once

#include <QMap>
#include <QObject>

#include <vector>

#include "common/contest.h"
#include "common/ui/handlers.h"
#include "stats/band_statistics.h"

class QLabel;

namespace Ui {
class FT8_09_statistica;
}

namespace lumbo {
class ClickableLabel;
class RowList;
}  // namespace lumbo

namespace lumbo::stats {

// The frames "QSO totali" and "QRB", one row for each band, and what a click on a total brings up.
class TotalsMatrix : public QObject {
 public:
  TotalsMatrix(Platform& platform, const Contest& contest, Ui::FT8_09_statistica& form);

  // Empties every total and the list, and takes the highlights off.
  void Clear();
  // The band's foreign QSOs go into the list, which stays open or closed as it is.
  void Show(const BandStatistics& statistics);

 private:
  struct Row {
    ClickableLabel* Band;
    QLabel* Qsos;
    QLabel* OnAir;
    ClickableLabel* Dx;
    QLabel* Kilometres;
    QLabel* Countries;
    QMap<LocatorPart, QLabel*> Worked;
    std::vector<QLabel*> DistanceClasses;
  };

  static PerCategory<Row> RowsOf(Ui::FT8_09_statistica& form);

  void ShowList(Category category, LocatorPart part);
  void CloseList(Category category);
  void RemoveHighlight(Category category);
  void ShowDxOwner(Category category);

  Platform& platform_;
  const Contest& contest_;
  Handlers handlers_;
  PerCategory<Row> rows_;
  RowList* list_;
  PerCategory<bool> hasDx_;
};

}  // namespace lumbo::stats
