#pragma once

#include <memory>

#include "common/ui/window.h"
#include "ranking/overall/overall_lines.h"
#include "ranking/overall/overall_ranking.h"

class QLineEdit;

namespace Ui {
class FT8_04_Overall;
}

namespace lumbo::ranking {

// The overall ranking of the microwave category. One visit builds and saves it once; the next needs a new window.
class FT8_04_Overall : public Window {
  Q_OBJECT

 public:
  FT8_04_Overall(Platform& platform, Contest& contest);
  ~FT8_04_Overall() override;

 signals:
  // A build has run to its end.
  void Built(bool anyBandRanking);
  void Saved();

 private:
  struct CellBox {
    QLineEdit* Box;
    qsizetype Cell;  // its place in the overall line
    int Weight;
  };

  void Build();
  void ShowLastMerge();
  void Save();

  void ShowLine(int row);
  void ShowUnweighted();
  void ShowLog(int row);
  void CloseLog();

  void Exit(const QString& lineWords, const QString& tag);

  std::unique_ptr<Ui::FT8_04_Overall> ui_;
  void ShowLines();

  std::vector<CellBox> cells_;
  QString heading_;  // over cells of the narrowest width
  overall::OverallRanking ranking_;
  QString selectedLine_;
};

}  // namespace lumbo::ranking
