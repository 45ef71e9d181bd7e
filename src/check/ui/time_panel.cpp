/*
 * Lists the pending time errors of the log under check and takes the operator's decision on each.
 * Clicks reach the LogCheck through the CommandRunner; after a choice or an answer, ShowChosen
 * redraws the list and brings the two-log view in line with the error now chosen. The panel serves
 * two stages with the same list: inReportStage_ decides which confirm button may be used, and
 * Reset returns it to the first stage.
 */
#include "check/ui/time_panel.h"

#include <algorithm>
#include <array>

#include "check/log_check/log_check.h"
#include "common/failure.h"
#include "common/ui/controls.h"
#include "common/ui/handlers.h"
#include "ui_time_panel.h"

namespace lumbo::check {
namespace {

// The columns of a row move with the length of the examined call.
QString ColumnTitles(const QString& call) {
  constexpr qsizetype kShortest = 4;
  constexpr std::array kTitles{
      "QSO      Log di      TIME     orario nel log di:                  Time error     qrb",
      "QSO      Log di        TIME     orario nel log di:                Time error     qrb",
      "QSO      Log di           TIME    orario nel log di:                Time error     qrb",
      "QSO      Log di            TIME      orario nel log di:                Time error     qrb",
      "QSO      Log di                TIME     orario nel log di:               Time error     qrb"};
  // Picks the titles by call length and clamps at both ends: 4 characters or fewer take the first,
  // 6 take the third, and 8 or more take the last.
  return kTitles[std::clamp<qsizetype>(call.size() - kShortest, 0, std::ssize(kTitles) - 1)];
}

}  // namespace

TimePanel::TimePanel(Platform& platform, TwoLogView& twoLogs, const CommandRunner& run)
    : ui_(std::make_unique<Ui::TimePanel>()), twoLogs_(twoLogs) {
  ui_->setupUi(this);
  Handlers handlers(platform, this);
  // Both the runner and the command are copied into the handler, as these references end with the
  // constructor.
  const auto onClick = [&](QPushButton* button, const QString& tag, const CheckCommand& command) {
    handlers.OnClick(button, tag, [run, command] { run(command); });
  };

  handlers.On(ui_->Lista_err_orario, &RowList::RowChosen, AuthorTag("   34"), [this, run](int row) {
    run([&](LogCheck& check) {
      check.ChooseTimeError(row);
      ShowChosen(check);
    });
  });
  onClick(ui_->conf_err_time, AuthorTag("   35"), [this](LogCheck& check) { Confirm(check, Decision::Time); });
  onClick(ui_->conf_err_RST, " err_RST   ", [this](LogCheck& check) { Confirm(check, Decision::ReceivedNumber); });
  onClick(ui_->convalida_qso_time, AuthorTag("  37"), [this](LogCheck& check) {
    // A refused acceptance changes nothing on screen.
    if (check.AcceptTimeError()) ShowAnswered(check);
  });
  onClick(ui_->vis_log, AuthorTag("   41"), [this](LogCheck& check) {
    if (const TimeError* const error = check.TimeErrors().Chosen()) twoLogs_.ShowTimeError(error->Worked);
  });
}

TimePanel::~TimePanel() = default;

void TimePanel::Reset(const QString& call) {
  inReportStage_ = false;
  ui_->Label25->setText(" Errori di orario");
  ui_->Label11->setText(ColumnTitles(call));
  ui_->conf_err_time->setText(" conf. errore Time a : " + LiteralCaption(call));
  ui_->conf_err_RST->setText(" Conf. errore RST a : " + LiteralCaption(call));
  ui_->Lista_err_orario->Clear();
  ui_->n_errori_time->clear();
  ui_->messaggio->clear();
  ui_->kmerr->setText({});
  SetBackColor(ui_->kmerr, kButtonFace);
  // Nothing is chosen yet; ShowErrors enables the buttons again once an error is.
  SetEnabled({ui_->vis_log, ui_->convalida_qso_time, ui_->conf_err_time, ui_->conf_err_RST}, false);
}

void TimePanel::ShowResult(const LogCheck& check) {
  const std::optional<TimeComparison>& times = check.ComparedTimes();
  // Until the times have been compared there is no result to colour or describe.
  if (!times) return;
  SetBackColor(ui_->kmerr, times->Errors.empty() ? kGreen : kRed);
  if (!times->Errors.empty()) return;
  // Zero errors can mean two things, so the case where no contact was found in other logs gets its
  // own message.
  ShowMessage(times->Pairs == 0 ? "nessun qso trovato in altri log" : " gli orari rientrano nella regola 10 m.");
}

void TimePanel::ShowErrors(const LogCheck& check) {
  const Pending<TimeError>& errors = check.TimeErrors();
  const auto format = [&](const TimeError& error) { return TimeErrorRow(error, check.Station().Call); };
  ShowRows(ui_->Lista_err_orario, RowsOf(errors.Items(), format), errors.ChosenPlace());
  // The count stays blank until a comparison exists, so that a zero means compared and none
  // pending.
  if (check.ComparedTimes()) ui_->n_errori_time->setNum(errors.Count());

  const TimeError* const chosen = errors.Chosen();
  ui_->kmerr->setText(chosen ? QString::number(chosen->Points) : QString());
  SetEnabled({ui_->vis_log, ui_->convalida_qso_time}, chosen);
  // Of the two confirm buttons at most one is enabled: time errors in the first stage, received
  // numbers in the report stage.
  ui_->conf_err_time->setEnabled(chosen && !inReportStage_);
  ui_->conf_err_RST->setEnabled(chosen && inReportStage_);
}

void TimePanel::ShowMessage(const QString& text) { ui_->messaggio->setText(text); }

void TimePanel::ShowReportStage(const LogCheck& check) {
  // Set before ShowErrors below, which reads it to choose the confirm button.
  inReportStage_ = true;
  ui_->Label25->setText(" Errori di RAPPORTO");
  const std::optional<TimeComparison>& times = check.ComparedTimes();
  ShowMessage(times && !times->Errors.empty() ? " i rapporti risultano corretti"
                                              : " Non si trasmettono i progressivi nello FT8. Procedura saltata");
  SetBackColor(ui_->kmerr, check.TimeErrors().IsEmpty() ? kButtonFace : kRed);
  ShowErrors(check);
}

void TimePanel::Confirm(LogCheck& check, Decision decision) {
  // Taken before Confirm so that the signal carries only this decision's share: a total going from
  // 120 to 350 emits 230. If Confirm returns false, nothing is emitted and the error stays as
  // shown.
  const qint64 before = check.Totals().DeductedKm();
  if (!check.Confirm(decision)) return;
  emit KmDeducted(check.Totals().DeductedKm() - before);
  ShowAnswered(check);
}

void TimePanel::ShowAnswered(const LogCheck& check) {
  // An answer clears the red or green of the result, which a mere change of row leaves alone.
  SetBackColor(ui_->kmerr, kButtonFace);
  ShowChosen(check);
}

void TimePanel::ShowChosen(const LogCheck& check) {
  ShowErrors(check);
  const TimeError* const chosen = check.TimeErrors().Chosen();
  ShowMessage(chosen ? " corrispondente=" + chosen->Worked : QString());
  // The view is prepared for the chosen error here, while the vis_log button calls ShowTimeError.
  // With no error left, the message is emptied and the view closed.
  if (chosen) return twoLogs_.PrepareTimeError(chosen->Worked);
  twoLogs_.Close();
}

}  // namespace lumbo::check
