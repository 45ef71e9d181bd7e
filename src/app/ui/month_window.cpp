/*
 * Offers a month and a year and reports the pair through MonthChosen when OK is clicked. Propose
 * fills the form, and monthIndex_ remembers the proposed month so that typing in the month box can
 * be undone.
 */
#include "app/ui/month_window.h"

#include <QLineEdit>

#include "common/month.h"
#include "platform/platform.h"
#include "ui_month_window.h"

namespace lumbo::app {

FT8_00_Mese::FT8_00_Mese(Platform& platform) : Window(platform), ui_(std::make_unique<Ui::FT8_00_Mese>()) {
  ui_->setupUi(this);
  // The month can be chosen from the list, never typed.
  ui_->Combo_mese->setCompleter(nullptr);
  // textEdited is emitted for the operator's typing but not for text set by the program, so the
  // slot can rewrite the field without calling itself.
  connect(ui_->Combo_mese->lineEdit(), &QLineEdit::textEdited, this, &FT8_00_Mese::SelectProposedMonth);
  connect(ui_->OK_mese, &QPushButton::clicked, this,
          [this] { emit MonthChosen(ui_->Combo_mese->currentText(), ui_->Combo_anno->currentText()); });
  ui_->OK_mese->setFocus();
}

FT8_00_Mese::~FT8_00_Mese() = default;

void FT8_00_Mese::Propose(const QString& monthToCheck) {
  const QString month = monthToCheck.isEmpty() ? MonthLabel(platform_.Time.Today()) : monthToCheck;
  // The list counts from 0: month 3 gives index 2. A label without a readable month falls back to
  // index 0.
  monthIndex_ = MonthOfLabel(month).value_or(1) - 1;
  SelectProposedMonth();
  ui_->Combo_anno->setCurrentText(YearOfLabel(month));
  setWindowTitle(" FT8 " + YearOfLabel(monthToCheck));
}

void FT8_00_Mese::SelectProposedMonth() {
  ui_->Combo_mese->setCurrentIndex(monthIndex_);
  ui_->Combo_mese->setEditText(ui_->Combo_mese->itemText(monthIndex_));
}

}  // namespace lumbo::app
