/*
 * Shows the examined log beside a correspondent's and turns buttons, row choices and outside calls
 * into commands on one TwoLogs object. Nearly all of them pass through Run, which does nothing
 * until Examine has created that object, reports a RunError to the operator and then redraws both
 * panes. Commands therefore leave the lists and captions to that redraw. Attach has to come first:
 * Examine builds on the shelf it creates, and Run reports through the platform it stores.
 */
#include "check/ui/two_log_view.h"

#include "common/failure.h"
#include "common/text.h"
#include "common/ui/controls.h"
#include "common/ui/handlers.h"
#include "ui_two_log_view.h"

namespace lumbo::check {

struct TwoLogView::Complaint {
  QString Tag;
  QString LineWords = kAtLineWords;
  QString MissingFile;  // "%1" is the category
  // If set, the sentence about the missing file is the whole report; otherwise the general error
  // text follows it.
  bool MissingFileSuffices = false;

  static Complaint OfListing() {
    return {.Tag = AuthorTag("   41"), .MissingFile = " manca il file%1somma_qso.qso", .MissingFileSuffices = true};
  }
  static Complaint OfComparison() {
    return {.Tag = " search_qso2   ", .LineWords = kInWords, .MissingFile = "manca il file%1somma_qso.qso (codice 08)"};
  }
};

namespace {

void DrawPane(const LogPane& pane, QLabel* caption, RowList* list) {
  caption->setText(pane.Caption);
  // A click must not scroll its own list.
  if (list->Rows() == pane.Rows && list->SelectedRow() == pane.Selected) return;
  // The selection is a row number within the new rows, so they go in before it, and scrolling
  // comes last because it goes by the current index.
  list->SetRows(pane.Rows);
  list->Select(pane.Selected);
  list->scrollTo(list->currentIndex(), QAbstractItemView::PositionAtCenter);  // with the QSOs before and after it
}

}  // namespace

TwoLogView::TwoLogView(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TwoLogView>()) {
  ui_->setupUi(this);
}

TwoLogView::~TwoLogView() = default;

void TwoLogView::Attach(Platform& platform, const FolderTree& folders, BandFiles& indexes) {
  platform_ = &platform;
  shelf_.emplace(platform.Disk, folders, indexes);

  Handlers handlers(platform, this);
  handlers.On(ui_->List_log_call_esame, &RowList::RowChosen, " List_log_esa   ",
              [this](int row) { ShowCorrespondent(row); });
  handlers.OnClick(ui_->cerca_qso2, " search_qso2   ", [this] { cerca_qso2(); });
  handlers.OnClick(ui_->chiudi, " chiudi   ", [this] { chiudi(); });
  handlers.OnClick(ui_->cerca_primo_qso, " cerca_primo_qso   ", [this] { cerca_primo_qso(); });
  handlers.OnClick(ui_->cerca_qso, " cerca_qso   ", [this] {
    // Searches on the first four characters only, so "ABCDEF" is looked up as "ABCD", while
    // cerca_qso_rst below takes the whole text. Run catches a RunError, so cerca_primo_qso appears
    // even after a failed search.
    SearchAndCompare(timeSearchText_.left(4), TwoLogs::Detail::Record);
    ui_->cerca_primo_qso->show();
  });
  handlers.OnClick(ui_->cerca_qso_rst, " cerca_qso_rst   ",
                   [this] { SearchAndCompare(timeSearchText_, TwoLogs::Detail::RecordAndCategory); });
}

void TwoLogView::Examine(Category category, const QString& examinedCall) {
  // Replaces the TwoLogs of the previous station, so nothing listed for it carries over.
  Draw(logs_.emplace(*shelf_, category, examinedCall));
  timeSearchText_.clear();
  SetOpen(false);
}

void TwoLogView::ShowUniqueQso(const std::optional<QString>& uniqueCall) {
  Run(Complaint::OfListing(), [&](TwoLogs& logs) {
    logs.Clear();
    if (uniqueCall) {
      logs.ListExamined(*uniqueCall);
      // Here open_ still tells how things stood before this command. A first call on a closed view
      // lists only the examined log; a call while it is open fills the other pane too.
      if (open_ && logs.Examined.Selected >= 0) logs.ListCorrespondent(logs.Examined.Selected);
    } else {
      AskForSelection();
    }
    SetOpen(true);
  });
}

Similarity TwoLogView::ShowNotInLog(const std::optional<QString>& station) {
  // Stays without any finding if Run returns early or the listing fails.
  Similarity found;
  Run(Complaint::OfListing(), [&](TwoLogs& logs) {
    logs.Clear();
    if (!station) AskForSelection();
    found = logs.ListNotInLog(station);
    SetOpen(true);
  });
  return found;
}

void TwoLogView::SearchInLogOf(const QString& station, const QString& uniqueCall) {
  // Returns before Run, so the lists and the open state stay as they were.
  if (uniqueCall.isEmpty()) return AskForSelection();
  Run({.Tag = AuthorTag(" log calldacercare  25")}, [&](TwoLogs& logs) {
    SetOpen(true);
    logs.Clear();
    logs.ListBothSides(station, uniqueCall);
  });
}

void TwoLogView::ShowTimeError(const QString& correspondent) {
  Run(Complaint::OfListing(), [&](TwoLogs& logs) {
    // Opens before reading, so the view and the failure message appear together if a log can't be
    // read.
    SetOpen(true);
    // Has to follow SetOpen, which shows this button again.
    ui_->cerca_qso2->hide();
    logs.Clear();
    logs.ListExamined(correspondent);
    if (logs.Examined.Selected >= 0) logs.ListCorrespondent(logs.Examined.Selected);
  });
}

void TwoLogView::PrepareTimeError(const QString& correspondent) {
  timeSearchText_ = correspondent;
  Close();
  SetVisible({ui_->cerca_qso, ui_->cerca_qso_rst, ui_->cerca_primo_qso}, false);
}

void TwoLogView::cerca_primo_qso() {
  Run({.Tag = " cerca_primo_qso   "}, [&](TwoLogs& logs) {
    if (logs.KeepExaminedRowsWith(timeSearchText_)) return;
    platform_->Operator.Tell(" NON risultano altri qso in log con " + Upper(timeSearchText_));
  });
}

void TwoLogView::Close() {
  ForgetMissingQso();
  SetOpen(false);
}

void TwoLogView::ForgetMissingQso() {
  if (logs_) logs_->ForgetMissingQso();
}

void TwoLogView::ShowCorrespondent(int examinedRow) {
  Run({.Tag = " List_log_esa   ", .LineWords = kInWords}, [&](TwoLogs& logs) { logs.ListCorrespondent(examinedRow); });
}

void TwoLogView::cerca_qso2() {
  Run(Complaint::OfComparison(), [](TwoLogs& logs) { logs.Compare(); });
}

void TwoLogView::SearchAndCompare(const QString& call, TwoLogs::Detail detail) {
  Run(Complaint::OfComparison(), [&](TwoLogs& logs) {
    logs.Clear();
    logs.ListExamined(call, detail);
    logs.Compare();
    // Brings back the button that ShowTimeError hid, but only once the comparison has succeeded.
    ui_->cerca_qso2->show();
  });
}

void TwoLogView::chiudi() {
  // This command bypasses Run, so it checks for a log and draws by itself.
  if (logs_) {
    logs_->ForgetComparison();
    logs_->CompareCaption = "Clicca per vedere eventuale errore nel call";
    Draw(*logs_);
  }
  ui_->cerca_qso->hide();
  SetOpen(false);
  emit Closed();
}

void TwoLogView::Run(const Complaint& complaint, const std::function<void(TwoLogs&)>& command) {
  if (!logs_) return;
  try {
    command(*logs_);
  } catch (const RunError& error) {
    // A missing file under OfListing gives one message, under OfComparison two; any other error
    // gives just the general text.
    const bool named = error.IsMissing() && !complaint.MissingFile.isEmpty();
    if (named) platform_->Operator.Tell(complaint.MissingFile.arg(logs_->CategoryCode()));
    if (!named || !complaint.MissingFileSuffices) {
      platform_->Operator.Tell(UnexpectedErrorText(error, complaint.Tag, complaint.LineWords));
    }
  }
  // Also after a failure, since the command may have cleared or filled a pane before it threw.
  Draw(*logs_);
}

void TwoLogView::AskForSelection() {
  platform_->Operator.Show({.Text = " Seleziona un qso ", .Title = "Visualizza LOG"});
}

void TwoLogView::SetOpen(bool open) {
  open_ = open;
  ui_->cerca_qso2->show();  // only the view of a time error does without it
  // Never beside the ranking, not even for a moment: both would scroll their lists for half the height.
  if (!open) hide();
  // Sent even if the state is unchanged. On opening it precedes setVisible, so that listeners can
  // make room first.
  emit OpenChanged(open);
  setVisible(open);
}

void TwoLogView::Draw(const TwoLogs& logs) {
  DrawPane(logs.Examined, ui_->Label16, ui_->List_log_call_esame);
  DrawPane(logs.Correspondent, ui_->Label17, ui_->List_log_corrispondente);
  ui_->Label_simile->setText(logs.SimilarCaption);
  ui_->Label_info_errati->setVisible(logs.LegendShown);
  ui_->cerca_qso2->setText(LiteralCaption(logs.CompareCaption));
}

}  // namespace lumbo::check
