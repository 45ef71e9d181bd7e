/*
 * Shows the category that a reading found and lets the operator choose another. ShowLog clears the
 * fields and fills in only what the reading reached; MarkAsWrong then turns them red, and
 * ShowCorrection turns them white again. The row rewrites no log itself: a click on Aggiorna only
 * emits CorrectionRequested, and the receiver fetches the code through ChosenCategory.
 */
#include "logs/ui/category_row.h"

#include "common/ui/controls.h"
#include "ui_category_row.h"

namespace lumbo::logs {

CategoryRow::CategoryRow(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::CategoryRow>()) {
  ui_->setupUi(this);
  ui_->newcate->setCompleter(nullptr);  // the list holds older codes, which must not complete "2E" to "2EC"
  connect(ui_->Aggiorna, &QPushButton::clicked, this, &CategoryRow::CorrectionRequested);
}

CategoryRow::~CategoryRow() = default;

void CategoryRow::ShowLog(const Reading& log, const QString& month) {
  for (QLineEdit* field : {ui_->codicecategoria, ui_->Banda, ui_->descrizione}) field->clear();
  ColorFields(kWhite);
  SetBackColor(ui_->Label60, kButtonFace);
  if (log.Stage >= Reached::Totals) ui_->newcate->setEditText(log.Header.CurrentCategory());
  if (log.Stage >= Reached::Category) ShowCategory(log.Owner.Band, month);
}

void CategoryRow::ShowQsoCount(Category category, qsizetype count) {
  ui_->Lbl_cat->setText(Info(category).Code);
  ui_->perc_mem->setText(QString::number(count));
}

void CategoryRow::MarkAsWrong() { ColorFields(kRed); }

void CategoryRow::ShowCorrection(const QString& category, const QString& month) {
  ui_->codicecategoria->setText(category);
  // A code that CategoryOfCode does not know is still shown, but Banda and descrizione then keep
  // their text.
  if (const auto known = CategoryOfCode(category)) ShowCategory(*known, month);
  ColorFields(kWhite);
  SetBackColor(ui_->Label60, kGreen);
  SetBackColor(ui_->Aggiorna, kWhite);
}

void CategoryRow::ShowInserted() { SetBackColor(ui_->Aggiorna, QColor(255, 128, 0)); }

void CategoryRow::AllowCorrection(bool allowed) { ui_->Aggiorna->setEnabled(allowed); }

QString CategoryRow::ChosenCategory() const { return ui_->newcate->currentText(); }

void CategoryRow::ShowCategory(Category category, const QString& month) {
  const CategoryInfo& info = Info(category);
  ui_->codicecategoria->setText(info.Code);
  ui_->Banda->setText(info.BandCode);
  // Cuts off as many leading characters as the code has, since codicecategoria shows the code
  // already: after a code of three characters the text starts at the fourth.
  ui_->descrizione->setText(RankingName(category, month).mid(info.Code.size()));
}

void CategoryRow::ColorFields(QColor color) {
  for (QLineEdit* field : {ui_->codicecategoria, ui_->Banda, ui_->descrizione}) SetBackColor(field, color);
}

}  // namespace lumbo::logs
