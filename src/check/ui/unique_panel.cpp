/*
 * Presents the unique calls of a log and later its missing QSOs in one panel, and passes the
 * operator's verdicts to the check. Arrange switches the widgets between the two stages. The
 * handlers do their work through the CommandRunner, which hands them the LogCheck; they change it
 * and then redraw from it, by Show as a whole or by one of the narrower functions. Between
 * commands the panel itself remembers just the call whose log is on offer and whether the digit
 * warning blinks.
 */
#include "check/ui/unique_panel.h"

#include <QEvent>

#include "common/failure.h"
#include "common/ui/controls.h"
#include "ui_unique_panel.h"

namespace lumbo::check {
namespace {

// Time between two toggles, so one full cycle of the warning takes two seconds.
constexpr int kBlinkMs = 1000;

QStringList NeighbourRows(const std::vector<Neighbour>& neighbours) {
  return RowsOf(neighbours, [](const Neighbour& neighbour) { return neighbour.Row; });
}

}  // namespace

// The window must already be able to hand out its run controls, searches and two-log view, since
// all three are used here.
UniquePanel::UniquePanel(Platform& platform, FT8_02_Controlli& window, const CommandRunner& run)
    : QGroupBox(window.RunControls().TopArea), ui_(std::make_unique<Ui::Frame_unici>()), window_(window) {
  ui_->setupUi(this);
  hide();
  ui_->internet->setText("cerca su " + window.Searches().DirectoryDomain());
  // Their neighbours must not jump when these come and go.
  for (QWidget* control : QWidgetList{ui_->messaggio_locatore, ui_->troppi_numeri, ui_->vis_err2}) {
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
  }

  blinker_.setObjectName("Timer1");
  blinker_.setInterval(kBlinkMs);
  // Toggles on isHidden, the label's own flag. isVisible would also be false whenever the panel
  // around it is hidden.
  connect(&blinker_, &QTimer::timeout, this,
          [warning = ui_->troppi_numeri] { warning->setVisible(warning->isHidden()); });
  // A QLabel has no clicked signal, so presses on these two are caught in eventFilter.
  ui_->Label4->installEventFilter(this);
  ui_->Label7->installEventFilter(this);
  connect(ui_->OM_UN_ok, &QPushButton::clicked, this, BeepTwice);
  // CompareLogs hides this button while the logs are compared. Closed is sent only when the
  // operator closes the view; after a Close from code, Arrange brings the button back.
  connect(&window.TwoLogs(), &TwoLogView::Closed, ui_->vis_err2, &QWidget::show);
  connect(&window, &FT8_02_Controlli::RankingSaved, this, [this] { SetBackColor(ui_->messaggio_locatore, kLightRed); });

  Handlers handlers(platform, this);
  // The handlers keep a copy of run, because they fire long after this constructor has returned
  // and its parameter is only a reference.
  handlers.OnClick(ui_->nasondi, AuthorTag("  31"), [run] { run([](LogCheck& check) { check.Skip(); }); });
  ConnectUniqueCalls(handlers, run);
  ConnectLookUps(handlers, run);
  ConnectNotInLog(handlers, run);
}

UniquePanel::~UniquePanel() = default;

QPushButton* UniquePanel::ErrorListButton() const { return ui_->vis_err2; }

bool UniquePanel::eventFilter(QObject* label, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) BeepTwice();
  // The beep does not consume the press; the base class decides, and the label still gets the
  // event.
  return QGroupBox::eventFilter(label, event);
}

void UniquePanel::ConnectUniqueCalls(Handlers& handlers, const CommandRunner& run) {
  const auto onRow = [&](RowList* list, const std::function<void(LogCheck&, int)>& command) {
    // The widget's name serves as the tag in error reports, so renaming a list in the form changes
    // the message. The command is copied into the handler, as the parameter refers to a temporary.
    handlers.On(list, &RowList::RowChosen, ' ' + list->objectName() + "   ",
                [run, command](int row) { run([&](LogCheck& check) { command(check, row); }); });
  };
  onRow(ui_->Call_unici, [this](LogCheck& check, int row) {
    // Goes up before the examination starts; ShowEvidence, reached through Show, sets the READY
    // state again.
    ShowSearching(true);
    check.ChooseUniqueQso(row);
    Show(check);
    const UniqueQso* const qso = check.UniqueQsos().Chosen();
    // A two-log view that is open follows the new choice and fills both panes; a closed one stays
    // closed.
    if (qso && window_.TwoLogs().IsOpen()) window_.TwoLogs().ShowUniqueQso(qso->Worked);
  });
  onRow(ui_->lista_call_unici, [this](LogCheck& check, int row) {
    check.ChooseNeighbour(row);
    OfferLogOf(check.ExaminedUniqueQso().Neighbours.at(row).Call);
  });
  onRow(ui_->List2_unici, [this](LogCheck& check, int row) {
    check.ChooseRanked(row);
    OfferLogOf(check.ExaminedUniqueQso().Ranked.at(row).Call);
    ui_->Prob_call_corretto->setText(LiteralCaption(soughtCall_));
  });

  const auto answers = [&](QPushButton* button, const QString& tag, const std::function<bool(LogCheck&)>& answer) {
    handlers.OnClick(button, tag, [this, run, answer] {
      run([&](LogCheck& check) {
        Blink(false);
        // An answer that returns false leaves the same QSO on display, with only the blinking
        // stopped.
        if (answer(check)) ShowNext(check);
      });
    });
  };
  const auto confirming = [](Decision decision) {
    return [decision](LogCheck& check) { return check.Confirm(decision); };
  };
  answers(ui_->ok_call_unici, " ok_call_unici   ", &LogCheck::AcceptUniqueQso);
  answers(ui_->marca_unico, AuthorTag("   26"), confirming(Decision::UniqueMark));
  answers(ui_->error_call_unici, AuthorTag("  27"), confirming(Decision::UniqueCall));
  answers(ui_->Errore_locatore, " err_loc   ", confirming(Decision::UniqueLocator));
  answers(ui_->no_errore, " no_errore   ", &LogCheck::AcceptMissingQso);
  answers(ui_->NO_in_log, " no_in_log   ", confirming(Decision::NotInLog));
}

void UniquePanel::ConnectLookUps(Handlers& handlers, const CommandRunner& run) {
  // Every look-up works on the chosen unique QSO, and a click does nothing while there is none.
  const auto looksUp = [&](QPushButton* button, const std::function<void(LogCheck&, const UniqueQso&)>& lookUp) {
    handlers.OnClick(button, ' ' + button->objectName() + "   ", [run, lookUp] {
      run([&](LogCheck& check) {
        if (const UniqueQso* const qso = check.UniqueQsos().Chosen()) lookUp(check, *qso);
      });
    });
  };
  // These two must stay references. The handlers below capture them by reference and run after
  // this function has returned, when a local copy would be gone.
  LookUps& searches = window_.Searches();
  TwoLogView& twoLogs = window_.TwoLogs();
  looksUp(ui_->internet, [&](LogCheck&, const UniqueQso& qso) { searches.OpenCallPage(qso.Worked); });
  looksUp(ui_->SEARC_loc, [&](LogCheck&, const UniqueQso& qso) { searches.OpenMap(qso.Locator); });
  looksUp(ui_->CercaDtbIaru, [&](LogCheck&, const UniqueQso& qso) { searches.CercaDtbIaru(qso.Worked, qso.Locator); });
  looksUp(ui_->ric_in_quel_locatore,
          [&](LogCheck&, const UniqueQso& qso) { searches.ric_in_quel_locatore(qso.Worked, qso.Locator); });
  looksUp(ui_->Controlla_estero, [&](LogCheck&, const UniqueQso& qso) {
    // Appends to the rows on display, so a second click adds its results again.
    ui_->Lista_simili->SetRows(ui_->Lista_simili->Rows() + searches.Controlla_estero(qso.Worked));
  });
  looksUp(ui_->log_call, [&](LogCheck&, const UniqueQso& qso) { twoLogs.ShowUniqueQso(qso.Worked); });
  looksUp(ui_->log_calldacercare,
          [&](LogCheck&, const UniqueQso& qso) { twoLogs.SearchInLogOf(soughtCall_, qso.Worked); });
  looksUp(ui_->cerca_probabile, [this](LogCheck& check, const UniqueQso& qso) {
    check.ChooseRanked(check.ExaminedUniqueQso().ProbableRank);
    ShowSuggestion(qso, check.ExaminedUniqueQso());
  });
}

void UniquePanel::ConnectNotInLog(Handlers& handlers, const CommandRunner& run) {
  // ShowMissingQsos fills both lists from the same QSOs in the same order, so a row number means
  // the same QSO in either.
  for (RowList* list : {ui_->Lista_simili, ui_->lista_notlog}) {
    handlers.On(list, &RowList::RowChosen, " Lista_simili   ", [this, run](int row) {
      run([&](LogCheck& check) {
        // In the unique stage Lista_simili holds similar calls, whose row numbers mean nothing
        // among the missing QSOs.
        if (check.CurrentStage() != Stage::NotInLog) return;
        check.ChooseMissingQso(row);
        ShowMissingQsos(check);
      });
    });
  }
  handlers.OnClick(ui_->vedi_log2, " vedi_log2   ",
                   [this, run] { run([this](LogCheck& check) { CompareLogs(check); }); });
}

void UniquePanel::Show(const LogCheck& check) {
  const Stage stage = check.CurrentStage();
  if (stage != Stage::Unique && stage != Stage::NotInLog) return PutAway();
  ui_->nome_del_log->setText(check.Station().Call);
  ui_->Label_cate->setText(Info(check.Station().Band).Code);
  ui_->Label_loc->setText(check.Station().Locator);
  window_.Searches().HideNotices();
  // Comes before show, so that the panel never appears with the widgets of the other stage.
  Arrange(stage);
  show();
  if (stage == Stage::Unique) return ShowUniqueQsos(check);
  ShowMissingQsos(check);
}

void UniquePanel::PutAway() {
  // Otherwise the timer would go on toggling the warning in a hidden panel.
  Blink(false);
  hide();
}

void UniquePanel::ShowTotals(const Tally& totals) {
  ui_->indice_cal->setText(QString::number(totals.Records()));
  ui_->unici_call->setText(QString::number(totals.Uniques()));
}

void UniquePanel::FocusCallError() { ui_->error_call_unici->setFocus(); }

void UniquePanel::Arrange(Stage stage) {
  const bool unique = stage == Stage::Unique;
  setTitle(unique ? "  Unici / Errati  " : " NOT in LOG ");
  // Widgets in neither list, such as Lista_simili and num_unici, serve both stages and are
  // refilled by each.
  SetVisible({ui_->unique_column, ui_->neighbour_column, ui_->notices, ui_->look_ups, ui_->Label_simili, ui_->stato,
              ui_->Label14, ui_->unici_call, ui_->Label18, ui_->indice_cal},
             unique);
  SetVisible({ui_->Label_info_not, ui_->lista_notlog, ui_->not_in_log_answers}, !unique);
  ui_->vis_err2->show();
}

void UniquePanel::ShowNext(const LogCheck& check) {
  // The view still shows the logs for the QSO just answered, so it closes before the next one is
  // drawn.
  window_.TwoLogs().Close();
  Show(check);
  // The answer may have ended the unique stage. If not, the focus set below replaces the one
  // ShowSuggestion chose: the error button if there are neighbours, ok_call_unici if not.
  if (check.CurrentStage() != Stage::Unique) return;
  (check.ExaminedUniqueQso().Neighbours.empty() ? ui_->ok_call_unici : ui_->error_call_unici)->setFocus();
}

// Unique calls.

void UniquePanel::ShowUniqueQsos(const LogCheck& check) {
  const Pending<UniqueQso>& qsos = check.UniqueQsos();
  ShowRows(ui_->Call_unici, RowsOf(qsos.Items(), UniqueRow), qsos.ChosenPlace());
  ui_->num_unici->setText(QString::number(qsos.Count()));
  const UniqueQso* const qso = qsos.Chosen();
  if (!qso) return;
  // ShowEvidence has to precede ShowSuggestion. It fills List2_unici, in which the latter selects
  // a row, and it offers the log of the worked call, which a probable call then replaces.
  ShowEvidence(*qso, check.ExaminedUniqueQso());
  ShowNotices(check.ExaminedUniqueQso());
  ShowSuggestion(*qso, check.ExaminedUniqueQso());
}

void UniquePanel::ShowEvidence(const UniqueQso& qso, const UniqueExamination& examination) {
  const bool hasArchive = window_.Archive().IsLoaded();
  window_.SetLookupCall(qso.Worked);
  OfferLogOf(qso.Worked);
  ui_->internet->setText(LiteralCaption("cerca " + qso.Worked + " su QRZ"));
  ui_->SEARC_loc->setText(LiteralCaption("Mappa " + qso.Locator));
  // Only the first four characters are named, so "JN45AB" gives "cerca in JN45".
  ui_->ric_in_quel_locatore->setText(LiteralCaption("cerca in " + qso.Locator.left(4)));
  SetEnabled({ui_->ric_in_quel_locatore, ui_->CercaDtbIaru, ui_->Controlla_estero}, hasArchive);
  ui_->OM_UN_ok->setText(QString::number(qso.Points));

  ui_->Label_simili->setText("Il call ' UNICO ' è molto simile a quello/i  elencati  sotto.");
  // The search abroad runs unasked only where the archive is loaded and gave no neighbours. With
  // neighbours it is left to the Controlla_estero button.
  const bool asksAbroad = hasArchive && examination.Neighbours.empty();
  ui_->Lista_simili->SetRows(examination.SimilarRows +
                             (asksAbroad ? window_.Searches().Controlla_estero(qso.Worked) : QStringList()));
  ui_->Label12->setText(examination.HeardOnOtherBands ? " Questo call era presente anche in altre bande."
                                                      : " nel locator     era presente       collegato da:");
  ui_->lista_call_unici->SetRows(NeighbourRows(examination.Neighbours));
  ui_->List2_unici->SetRows(NeighbourRows(examination.Ranked));

  ui_->nome_call->setText(qso.Worked);
  ui_->pre_senze->setText(QString::number(examination.Presences));
  // The warning appears for 0 or 1 presences and goes away from 2 on.
  SetVisible({ui_->nome_call, ui_->pre_senze, ui_->Avviso}, examination.Presences < 2);
  // Stands last because the search above is still part of the work.
  ShowSearching(false);
}

void UniquePanel::ShowNotices(const UniqueExamination& examination) {
  ui_->messaggio_unici->setText(LiteralCaption(examination.Notice).replace('\r', '\n'));
  SetBackColor(ui_->messaggio_unici, examination.NoticeIsUrgent ? kYellow : kButtonFace);
  ui_->messaggio_locatore->setText(examination.LocatorNotice);
  ui_->messaggio_locatore->setVisible(!examination.LocatorNotice.isEmpty());
  // Also ends the blinking left from the previous QSO when this one has its digit.
  Blink(examination.LacksDigit);
}

void UniquePanel::ShowSuggestion(const UniqueQso& qso, const UniqueExamination& examination) {
  // A negative rank means that no ranked call is suggested; otherwise the rank is also the row in
  // List2_unici.
  const bool miscopied = examination.ProbableRank >= 0;
  ui_->Prob_call_corretto->setText(LiteralCaption(examination.ProbableCall));
  ui_->call_scorretto->setText(examination.ProbableCall.isEmpty() ? QString() : qso.Worked);
  ui_->List2_unici->Select(examination.ProbableRank);
  if (miscopied) OfferLogOf(examination.ProbableCall);

  SetBackColor(ui_->error_call_unici, miscopied ? kRed : kButtonFace);
  // With rank 0 error_call_unici turns red and this one stays plain. With rank -1 this one turns
  // yellow, unless there is one witness: then CercaDtbIaru takes the yellow and the focus goes to
  // the list.
  SetBackColor(ui_->marca_unico, miscopied || examination.HasOneWitness ? kButtonFace : kYellow);
  SetBackColor(ui_->CercaDtbIaru, examination.HasOneWitness ? kYellow : kButtonFace);
  if (examination.HasOneWitness) return ui_->Call_unici->setFocus();
  (examination.Neighbours.empty() ? ui_->marca_unico : ui_->error_call_unici)->setFocus();
}

void UniquePanel::ShowSearching(bool searching) {
  ui_->stato->setText(searching ? " --> lettura in corso <--" : " -->  READY  <--");
  SetBackColor(ui_->stato, searching ? kRed : kGreen);
  // Paints at once, since an ordinary update would wait for the event loop, which is held up until
  // the command ends.
  if (searching) ui_->stato->repaint();
}

void UniquePanel::OfferLogOf(const QString& call) {
  // The call and the caption change together, so the button names the log it will open.
  soughtCall_ = call;
  ui_->log_calldacercare->setText(LiteralCaption("cerca  sul log di " + call));
}

void UniquePanel::Blink(bool on) {
  ui_->troppi_numeri->setVisible(on);
  // The warning has already been shown or hidden above, so it appears without waiting for the
  // first tick, and stopping leaves it hidden in whichever phase it was.
  if (!on) return blinker_.stop();
  ui_->troppi_numeri->setText("! ATTENZIONE ! MANCA IL NUMERO NEL CALL");
  blinker_.start();
}

// NOT IN LOG.

void UniquePanel::ShowMissingQsos(const LogCheck& check) {
  const Pending<MissingQso>& qsos = check.MissingQsos();
  const auto explanation = [](const MissingQso& qso) { return qso.Explanation; };
  ShowRows(ui_->Lista_simili, RowsOf(qsos.Items(), MissingQsoRow), qsos.ChosenPlace());
  ShowRows(ui_->lista_notlog, RowsOf(qsos.Items(), explanation), qsos.ChosenPlace());
  ui_->num_unici->setText(QString::number(qsos.Count()));
  // Undoes the caption that CompareLogs may have set for another QSO.
  ui_->no_errore->setText("NO error");
  // A QSO marked as mistyped gets the no-error suggestion, any other the penalty.
  if (qsos.Chosen()) SuggestPenalty(!qsos.Chosen()->Mistyped);
  ui_->Lista_simili->setFocus();
  window_.TwoLogs().ForgetMissingQso();
}

void UniquePanel::SuggestPenalty(bool penalty) {
  // Exactly one of the two answers is coloured. It is only a hint: both buttons keep working.
  SetBackColor(ui_->NO_in_log, penalty ? kLightRed : kButtonFace);
  SetBackColor(ui_->no_errore, penalty ? kButtonFace : kLightGreen);
}

void UniquePanel::CompareLogs(const LogCheck& check) {
  const MissingQso* const qso = check.MissingQsos().Chosen();
  if (!qso) return;
  ui_->vis_err2->hide();
  const Similarity found = window_.TwoLogs().ShowNotInLog(qso->Worked);
  // One error moves the suggestion to no_errore and changes its caption. Two misplaced characters
  // change the caption alone, and two missing ones change neither. After a failed reading all
  // flags are false and the earlier suggestion stands.
  if (found.OneErrorFound) SuggestPenalty(false);
  if (found.OneErrorFound || found.TwoMisplacedFound) {
    ui_->no_errore->setText(LiteralCaption("NO ERROR di " + check.Station().Call));
  }
}

}  // namespace lumbo::check
