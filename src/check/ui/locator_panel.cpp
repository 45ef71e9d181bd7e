/*
 * Presents the pending locator doubts of a log and turns the operator's answers into commands on
 * the LogCheck. Handlers reach the check through the CommandRunner; an answer that is taken leads
 * back to ShowDoubts, which redraws the list, clears the old evidence and shows that of the doubt
 * now chosen. The look-up buttons need a chosen doubt and mostly add information, though two of
 * them can also give the check a declared locator. The nested TimePanel is refreshed along with
 * the doubts.
 */
#include "check/ui/locator_panel.h"

#include <QApplication>

#include "check/log_check/log_check.h"
#include "common/failure.h"
#include "common/locator.h"
#include "common/ui/controls.h"
#include "ui_locator_panel.h"

namespace lumbo::check {
namespace {

constexpr QColor kCyan{0, 255, 255};

}  // namespace

LocatorPanel::LocatorPanel(Platform& platform, FT8_02_Controlli& window, const CommandRunner& run)
    : QGroupBox(window.RunControls().TopArea),
      ui_(std::make_unique<Ui::Frame_Controllo_locatori>()),
      window_(window),
      times_(new TimePanel(platform, window.TwoLogs(), run)) {
  ui_->setupUi(this);
  hide();
  // The time panel is created without a parent; adding it to the layout gives it one, and Qt then
  // deletes it with this panel.
  ui_->time_column->layout()->addWidget(times_);
  ui_->internet2->setToolTip("Si connette ad internet per ricerche su " + window.Searches().DirectoryDomain());
  connect(times_, &TimePanel::KmDeducted, this, &LocatorPanel::ShowDeductedKm);
  connect(ui_->infoloc, &QPushButton::clicked, this, BeepTwice);
  connect(ui_->text3, &QPushButton::clicked, this, QApplication::beep);

  Handlers handlers(platform, this);
  ConnectAnswers(handlers, run);
  ConnectLookUps(handlers, run);
}

LocatorPanel::~LocatorPanel() = default;

QPushButton* LocatorPanel::ErrorListButton() const { return ui_->vis_err; }

void LocatorPanel::ConnectAnswers(Handlers& handlers, const CommandRunner& run) {
  // The runner is copied into each handler, so the handlers do not depend on the caller's object
  // after the constructor returns.
  handlers.On(ui_->Lista_dubbi, &RowList::RowChosen, " Lista_dubbi   ", [this, run](int row) {
    run([&](LogCheck& check) {
      check.ChooseDoubt(row);
      ShowDoubts(check);
      ui_->Lista_dubbi->setFocus();  // the arrow keys go on through the list
    });
  });
  handlers.On(ui_->Lista_locatori, &RowList::RowChosen, " Lista_locatori   ", [this, run](int row) {
    run([&](LogCheck& check) {
      check.PointAtOtherLog();
      // The row indexes Others directly because ShowEvidence fills Lista_locatori from that same
      // sequence; sorting or filtering the list would point at the wrong log.
      OfferMap(check.ExaminedDoubt().Others.at(row)->Locator);
    });
  });
  handlers.OnClick(ui_->QSO_ok, " QSO_ok   ", [this, run] { run([this](LogCheck& check) { Accept(check); }); });

  // Binds a button to one Decision. The panel is redrawn only if Confirm returns true; otherwise
  // the same doubt stays on screen with its evidence.
  const auto decides = [&](QPushButton* button, const QString& tag, Decision decision) {
    handlers.OnClick(button, tag, [this, run, decision] {
      run([&](LogCheck& check) {
        if (check.Confirm(decision)) ShowDoubts(check);
      });
    });
  };
  decides(ui_->conferma_errore, " conf_err   ", Decision::DoubtLocator);
  decides(ui_->errore_call, " err_call   ", Decision::DoubtCall);
  decides(window_.RunControls().not_inlog, " not_log   ", Decision::DoubtNotInLog);
}

void LocatorPanel::ConnectLookUps(Handlers& handlers, const CommandRunner& run) {
  // Wraps a look-up so that it runs only while a doubt is chosen; without one the click does
  // nothing. The handler's tag is made from the button's object name, so "database" gives "
  // database   ".
  const auto looksUp = [&](QPushButton* button, const std::function<void(LogCheck&, const Doubt&)>& lookUp) {
    handlers.OnClick(button, ' ' + button->objectName() + "   ", [run, lookUp] {
      run([&](LogCheck& check) {
        if (const Doubt* const doubt = check.Doubts().Chosen()) lookUp(check, *doubt);
      });
    });
  };
  looksUp(ui_->database, [this](LogCheck& check, const Doubt& doubt) {
    const std::optional<EntrantNote> note = window_.Searches().database(doubt.Worked);
    // No note means that the caption and the declared locator stay as they are, which differs from
    // a note with an empty caption: that one clears the caption.
    if (!note) return;
    ShowDeclaration(note->Caption);
    if (!note->Locator.isEmpty()) check.SetDeclaredLocator(note->Locator);
  });
  looksUp(ui_->internet2, [this](LogCheck&, const Doubt& doubt) {
    window_.Searches().OpenCallPage(doubt.Worked);
    // One visit per showing of a doubt: the button comes back when ShowSuggestion next finds a
    // doubt undecided.
    ui_->internet2->setEnabled(false);
  });
  looksUp(ui_->Tutti_call, [this](LogCheck& check, const Doubt& doubt) {
    const EntrantNote note = window_.Searches().Tutti_call(doubt.Worked);
    ShowDeclaration(note.Caption);
    if (!note.Locator.isEmpty()) check.SetDeclaredLocator(note.Locator);
    ui_->database->setEnabled(true);
  });
  looksUp(ui_->Tutti_loc, [this](LogCheck&, const Doubt& doubt) {
    window_.Searches().Tutti_loc(doubt.Locator);
    ui_->database->setEnabled(true);
  });
  looksUp(ui_->vedi_locator, [this](LogCheck&, const Doubt&) { window_.Searches().OpenMap(mapLocator_); });
}

void LocatorPanel::Accept(LogCheck& check) {
  // Worked out before AcceptDoubt, since accepting can change which doubt is chosen. ExaminedDoubt
  // is read only when there is a chosen doubt.
  const bool asks = check.Doubts().Chosen() && check.ExaminedDoubt().Suggestion == Verdict::Contradicted;
  const bool accepted = check.AcceptDoubt();
  if (asks) times_->ShowMessage(accepted ? "6" : "7");  // the codes of yes and no
  if (accepted) ShowDoubts(check);
}

void LocatorPanel::Reset(const LogCheck& check) {
  const logs::Station& station = check.Station();
  ui_->Labelcall->setText(station.Call);
  ui_->call_in_esame->setText(station.Call);
  ui_->Labellocator->setText(station.Locator);
  ui_->loca_in_esame->setText(station.Locator);
  ui_->QRB_ufficioso->setText(QString::number(check.Totals().ScoreKm()));
  ShowTotals(check.Totals());
  // The time panel is reset before ShowDoubts, which calls its ShowErrors: that method picks the
  // buttons to enable from the stage flag cleared here.
  times_->Reset(station.Call);
  ShowDoubts(check);
}

void LocatorPanel::ShowTotals(const Tally& totals) {
  ui_->QRB_ufficiale_finale->setText(QString::number(totals.FinalScore()));
  ui_->indice_loc->setText(QString::number(totals.Records()));
}

void LocatorPanel::ShowDeductedKm(qint64 km) { ui_->qrb_error->setText(QString::number(km)); }

// Redraws everything that depends on the chosen doubt. With none chosen, the answer and look-up
// buttons are disabled and the evidence stays blank.
void LocatorPanel::ShowDoubts(const LogCheck& check) {
  const Pending<Doubt>& doubts = check.Doubts();
  const Doubt* const doubt = doubts.Chosen();
  ShowRows(ui_->Lista_dubbi, RowsOf(doubts.Items(), QsoRow), doubts.ChosenPlace());
  ui_->N_dubbi->setNum(doubts.Count());
  ui_->err_loc_log->setVisible(doubt && doubt->AgainstDeclaration);
  SetEnabled({ui_->QSO_ok, ui_->conferma_errore, ui_->errore_call, window_.RunControls().not_inlog, ui_->Tutti_call,
              ui_->Tutti_loc, ui_->vedi_locator},
             doubt);
  times_->ShowErrors(check);
  window_.TwoLogs().Close();
  // Old notices and evidence must go before ShowEvidence runs, because it may open a new notice
  // that a later hide would close again.
  window_.Searches().HideNotices();
  ClearEvidence();
  if (doubt) ShowEvidence(*doubt, check.ExaminedDoubt());
  // Comes last because ClearEvidence and OfferMap both set this caption; in the later stages this
  // text replaces theirs.
  if (check.CurrentStage() > Stage::LocatorAndTime) ui_->vedi_locator->setText("Trova Locatore :");
}

void LocatorPanel::ClearEvidence() {
  ui_->Lista_locatori->Clear();
  ui_->log_uguali->clear();
  ui_->log_diverso->clear();
  ui_->qrb_error->clear();
  ui_->infoloc->setText({});
  ui_->vedi_locator->setText("Visualizza sulla mappa il locatore : ");
  ShowDeclaration({});
  // These two start disabled for each doubt; ShowSuggestion enables them if the verdict leaves the
  // matter open.
  SetEnabled({ui_->database, ui_->internet2}, false);
  for (QPushButton* button : {ui_->infoloc, ui_->QSO_ok, ui_->conferma_errore, ui_->database, ui_->vedi_locator}) {
    SetBackColor(button, kButtonFace);
  }
}

void LocatorPanel::ShowEvidence(const Doubt& doubt, const DoubtExamination& examination) {
  ShowDeductedKm(doubt.Points);
  window_.SetLookupCall(doubt.Worked);
  OfferMap(doubt.Locator);
  SetBackColor(ui_->vedi_locator, kCyan);
  ui_->Lista_locatori->SetRows(
      RowsOf(examination.Others, [&](const BandQso* other) { return OtherLogRow(*other, doubt); }));
  ui_->log_uguali->setText(QString::number(examination.Agreeing));
  ui_->log_diverso->setText(QString::number(examination.Disagreeing));
  ShowDeclaration(examination.DeclarationNote);
  // With so little to go by, the archive is asked at once.
  if (examination.Others.size() < 2) window_.Searches().database(doubt.Worked);
  ShowSuggestion(examination.Suggestion);
}

// Colours the verdict and the button suggested next, and moves the focus to match. Confirmed leads
// to QSO_ok and Contradicted to conferma_errore; all other verdicts count as undecided, enable the
// two searches and leave the focus on the list.
void LocatorPanel::ShowSuggestion(Verdict verdict) {
  const auto suggest = [this](const QString& caption, QColor color, QPushButton* next, QColor nextColor) {
    ui_->infoloc->setText(caption);
    SetBackColor(ui_->infoloc, color);
    SetBackColor(next, nextColor);
  };
  if (verdict == Verdict::Confirmed) {
    suggest("Locator OK", kGreen, ui_->QSO_ok, kGreen);
    ui_->QSO_ok->setFocus();
  } else if (verdict == Verdict::Contradicted) {
    suggest(Blanks(10), kRed, ui_->conferma_errore, kLightRed);
    ui_->conferma_errore->setFocus();
  } else {
    suggest(verdict == Verdict::Even ? " ho un DUBBIO !! " : " DUBBIO ", kYellow, ui_->database, kYellow);
    SetEnabled({ui_->database, ui_->internet2}, true);
    ui_->Lista_dubbi->setFocus();
  }
}

void LocatorPanel::ShowDeclaration(const QString& note) {
  ui_->Locatore_in_log_arrivato->setText(note);
  SetBackColor(ui_->Locatore_in_log_arrivato, note.isEmpty() ? kButtonFace : kYellow);
}

void LocatorPanel::OfferMap(const QString& locator) {
  // The locator is kept even if it is not valid; only the caption depends on validity. The map
  // button therefore opens the last locator offered, be it the doubt's own or that of a clicked
  // log.
  mapLocator_ = locator;
  if (LocatorIsValid(locator)) ui_->vedi_locator->setText("Visualizza in mappa il locatore : " + locator);
}

}  // namespace lumbo::check
