/*
 * Displays a band's ranking and passes the operator's choice of a line on as signals; it does no
 * checking itself. A double click and Enter raise the same LineActivated signal, so both ways of
 * choosing a log behave alike.
 */
#include "check/ui/ranking_panel.h"

#include "common/ui/controls.h"
#include "ui_ranking_panel.h"

namespace lumbo::check {

RankingPanel::RankingPanel(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::RankingPanel>()) {
  ui_->setupUi(this);
  connect(ui_->listacall_banda, &RowList::RowDoubleClicked, this, &RankingPanel::LineActivated);
  connect(ui_->listacall_banda, &RowList::EnterPressed, this, &RankingPanel::LineActivated);
  connect(ui_->primo_dacontrollare, &QPushButton::clicked, this, &RankingPanel::FirstUncheckedRequested);
}

RankingPanel::~RankingPanel() = default;

void RankingPanel::ShowBand(std::optional<Category> band) {
  // Without a band the general title stands alone, so a band shown earlier does not linger in it.
  QString caption = "Classifica generale di banda";
  if (band) caption += "  " + Info(*band).Code + " - " + Info(*band).Band + " MHz";
  ui_->Frame_Classifica_gene_banda->setTitle(caption);
}

void RankingPanel::ShowRanking(const BandRanking& ranking) {
  ui_->listacall_banda->SetRows(ranking.ListedLines());
  ui_->n_cla->setText(QString::number(ranking.EntrantCount()));
}

void RankingPanel::Clear() {
  ui_->listacall_banda->Clear();
  ui_->n_cla->clear();
  // An empty row with the default flag also takes away the red left by a changed row.
  ShowExaminedRow({});
}

void RankingPanel::ShowExaminedRow(const QString& row, bool changed) {
  ui_->evidenzia->setText(row);
  SetTextColor(ui_->evidenzia, changed ? kRed : kBlack);
  SetBackColor(ui_->evidenzia, changed ? QColor(224, 224, 224) : QColor(192, 192, 192));
}

void RankingPanel::Select(int line) {
  RowList* const list = ui_->listacall_banda;
  list->Select(std::min(line + 3, list->Count() - 1));
  list->Select(line);
}

// The button is locked with the list, since it is another way to ask for a different log.
void RankingPanel::SetLocked(bool locked) { SetEnabled({ui_->listacall_banda, ui_->primo_dacontrollare}, !locked); }

void RankingPanel::FocusFirstUnchecked() { ui_->primo_dacontrollare->setFocus(); }

// The list belongs to this panel's form, but its rows and visibility are left to whoever takes the
// pointer.
RowList* RankingPanel::ErrorList() const { return ui_->List_errori; }

}  // namespace lumbo::check
