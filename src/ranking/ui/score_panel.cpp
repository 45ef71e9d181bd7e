/*
 * Displays figures that the caller hands over and does no scoring itself. A click on the check box
 * or on the squares label emits RescoreRequested; the receiver can then read CountsErrors and fill
 * the boxes again through the Show methods.
 */
#include "ranking/ui/score_panel.h"

#include "common/text.h"
#include "ui_score_panel.h"

namespace lumbo::ranking {
namespace {

void ShowNumber(QLineEdit* box, qint64 number) { box->setText(QString::number(number)); }

}  // namespace

ScorePanel::ScorePanel(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::ScorePanel>()) {
  ui_->setupUi(this);
  // The clicked signal comes from the user's action and not from setChecked in code. The box
  // already has its new state when it arrives, so CountsErrors is up to date for whoever handles
  // the rescore.
  connect(ui_->Check_errore, &QCheckBox::clicked, this, [this](bool ticked) {
    ui_->Check_squares->setText(ticked ? "Squares totali validi" : "Squares totali");
    emit RescoreRequested();
  });
  connect(ui_->Check_squares, &ClickableLabel::Clicked, this, &ScorePanel::RescoreRequested);
}

ScorePanel::~ScorePanel() = default;

bool ScorePanel::CountsErrors() const { return ui_->Check_errore->isChecked(); }

// Four counters go back to 0 and the other boxes to empty. The check box and its label keep the
// operator's choice.
void ScorePanel::ClearScoreBoxes() {
  for (QLineEdit* box : {ui_->TOT_MOLT, ui_->squares_errore, ui_->squares, ui_->country}) ShowNumber(box, 0);
  for (QLineEdit* box : {ui_->nome_call, ui_->extra_totale, ui_->errore_sqr, ui_->Qso_totali, ui_->Moltipl,
                         ui_->P_parziale, ui_->T_qso, ui_->T_err, ui_->T_qso_validi, ui_->T_sqr_validi}) {
    box->clear();
  }
  ui_->Lista_squares->clear();
  ui_->List_country->clear();
}

void ScorePanel::ShowEntrant(const Entrant& entrant) {
  ui_->nome_call->setText(entrant.Call);
  ShowNumber(ui_->Qso_totali, entrant.Qsos);
  ShowNumber(ui_->Moltipl, entrant.DeclaredSquares);
  ShowNumber(ui_->P_parziale, entrant.DeclaredScore());
  ShowNumber(ui_->T_qso, entrant.Qsos);
  ShowNumber(ui_->T_err, entrant.Errors);
  ShowNumber(ui_->T_qso_validi, entrant.ValidQsos());
}

void ScorePanel::ShowCountries(const CountryTally& countries) {
  ShowNumber(ui_->country, countries.Labels.size());
  ui_->List_country->setPlainText(countries.ListText());
}

// With JN45 and JN55 valid and JN44 lost, the lists read "JN45-JN55-" and " JN44", the counts are
// 2 and 1, and TOT_MOLT shows 3.
void ScorePanel::ShowScore(const SquareTally& squares, qint64 finalScore) {
  QString valid;
  for (const QString& square : squares.Valid) valid += square + '-';
  QString lost;
  for (const QString& square : squares.LostToErrors) lost += ' ' + square;

  ShowNumber(ui_->squares, squares.Valid.size());
  ui_->Lista_squares->setPlainText(valid);
  ShowNumber(ui_->squares_errore, squares.LostToErrors.size());
  ui_->errore_sqr->setText(lost);
  ShowNumber(ui_->TOT_MOLT, squares.Valid.size() + squares.LostToErrors.size());
  ShowNumber(ui_->T_sqr_validi, squares.Valid.size());
  // A final score of 0 leaves the box empty, as ClearScoreBoxes does.
  ui_->extra_totale->setText(finalScore == 0 ? QString() : ItalianNumber(finalScore));
}

}  // namespace lumbo::ranking
