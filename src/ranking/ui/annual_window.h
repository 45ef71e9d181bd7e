#pragma once

#include <QColor>

#include <memory>

#include "common/ui/window.h"
#include "ranking/annual/annual_ranking.h"
#include "ranking/annual/export_request.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace Ui {
class FT8_16_Excel_annuale;
}

namespace lumbo::ranking {

// Step 8. The operator chooses a band and works along its row of buttons, of which only the next is lit: build and
// sort the general, the HP and the LP ranking, then export the three.
class FT8_16_Excel_annuale : public Window {
  Q_OBJECT

 public:
  FT8_16_Excel_annuale(Platform& platform, Contest& contest);
  ~FT8_16_Excel_annuale() override;

 signals:
  // The export is done, or has failed, when the signal returns.
  void ExportRequested(const lumbo::ranking::AnnualExportRequest& request);

 private:
  struct BandRow {
    QRadioButton* Option = nullptr;
    // A build and a sort for each kind of ranking, then the export.
    std::array<QPushButton*, 2 * kRankingKinds.size() + 1> Chain{};
    QCheckBox* Pdf = nullptr;
    QColor Color;
    QString Caption;

    void SetVisible(bool visible) const;
    void Unselect() const;
    void Light(size_t link) const;
    void PutOut(size_t link) const;
  };

  void Connect(Category band);

  void ChooseBand(Category band);
  void Build(AnnualRanking ranking, size_t link);
  void Sort(AnnualRanking ranking, size_t link);
  void Export(Category band);

  void MoveOn(Category band, size_t doneLink);
  void ShowRows(const QStringList& rows, const QString& status);
  void ShowMissingMonths(const PerMonth<bool>& missing);
  void ClearMonthBoxes() { ShowMissingMonths({}); }
  void ResetAnnualForm();

  const Contest& contest_;
  std::unique_ptr<Ui::FT8_16_Excel_annuale> ui_;
  PerCategory<BandRow> rows_;
};

}  // namespace lumbo::ranking
