/*
 * Connects the window's controls to ranking_, which holds the entries and the overall lines and
 * does the building, saving and log reading. Build fills both lists from it and makes saving
 * possible. Choosing an overall line fills the boxes and remembers the line in selectedLine_,
 * which the unweighted view then reads; choosing an entry opens its log instead. Positions inside
 * a line come from ranking_.Layout(), asked for at each use because the cells have no fixed width.
 */
#include "ranking/ui/overall_window.h"

#include "common/ui/controls.h"
#include "common/ui/look.h"
#include "common/version.h"
#include "ui_overall_window.h"

namespace lumbo::ranking {
namespace {

constexpr auto kTag = "  mod over   ";

}  // namespace

FT8_04_Overall::FT8_04_Overall(Platform& platform, Contest& contest)
    : Window(platform), ui_(std::make_unique<Ui::FT8_04_Overall>()), ranking_(platform, contest) {
  ui_->setupUi(this);
  setWindowTitle("Lumbo FT8 " + VersionLabel + ContestName + "   " + Upper(contest.ContestMonth));
  ui_->Picture1->setPixmap(DrawEmblem(ui_->Picture1->height()));
  ui_->Label3->setText(contest.ContestYear);
  ui_->Label_nomecontest->setText(ContestName);

  // The first two boxes have fixed cells and weight 1. The other six take theirs from
  // overall::kBands by position, so bandBoxes must stay in the order of that table.
  cells_ = {{ui_->P432, 0, 1}, {ui_->P1k3, 1, 1}};
  const std::array bandBoxes{ui_->P2k3, ui_->P5k7, ui_->P10G, ui_->P24G, ui_->P47G, ui_->P76G};
  for (size_t band = 0; band < bandBoxes.size(); ++band) {
    cells_.push_back({bandBoxes[band], overall::kBands[band].Cell, overall::kBands[band].Weight});
  }
  // Kept as the form delivers it, because ShowLines overwrites Text1. Each spreading then starts
  // from the narrow heading and not from one already widened.
  heading_ = ui_->Text1->text();

  handlers_.OnClick(ui_->classifica_singolo, kTag, [this] { Build(); });
  handlers_.OnClick(ui_->ordina_pun_cla, kTag, [this] { Save(); });
  handlers_.On(ui_->class_over, &RowList::RowChosen, kTag, [this](int row) { ShowLine(row); });
  handlers_.OnClick(ui_->punteggi_orig, kTag, [this] { ShowUnweighted(); });
  handlers_.On(ui_->Lista_over, &RowList::RowChosen, kTag, [this](int row) { ShowLog(row); });
  handlers_.On(ui_->log_over, &RowList::RowChosen, kTag, [this] {
    CloseLog();
    ui_->class_over->setFocus();
  });
  handlers_.OnClick(ui_->no_log, kTag, [this] { CloseLog(); });
  handlers_.OnClick(ui_->esc, kTag, [this] { Exit("in ", kTag); });
  handlers_.OnClick(ui_->uscita, kTag, [this] { Exit(" in  ", "  esci   "); });
  ui_->classifica_singolo->setFocus();
}

// Defined here, where the Ui class is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
FT8_04_Overall::~FT8_04_Overall() = default;

void FT8_04_Overall::Build() {
  using Result = overall::OverallRanking::BuildResult;
  ui_->log_over->hide();
  const Result result = ranking_.Build();
  // Both lists are refreshed before the result is looked at, so they show what ranking_ holds even
  // after a stopped build. The buttons then stay as they were.
  ui_->Lista_over->SetRows(ranking_.Entries());
  ShowLines();
  if (result == Result::Stopped) return;

  ui_->Text2->setText(QString::number(ranking_.Entries().size()));
  ShowLastMerge();
  ui_->ordina_pun_cla->setEnabled(true);
  SetBackColor(ui_->ordina_pun_cla, kYellow);
  SetBackColor(ui_->classifica_singolo, kButtonFace);
  ui_->classifica_singolo->hide();
  ui_->punteggi_orig->setEnabled(false);
  // Sent for a build that found no band ranking too, with false, and before the operator is told.
  // A stopped build sends nothing.
  emit Built(result == Result::Built);
  if (result == Result::Built) return;
  platform_.Operator.Tell(" NON c'è nemmeno una classifica !!. esci");
  ui_->ordina_pun_cla->hide();
}

// The lines under their column heads, which follow the width of the cells.
void FT8_04_Overall::ShowLines() {
  ui_->class_over->SetRows(ranking_.Lines());
  ui_->Text1->setText(ranking_.Layout().Spread(heading_, overall::kCall.Width + 1));
  ui_->Text1->setCursorPosition(0);  // its start over the list's
}

// The call and total of the last line; also its cell, if it consists of the last entry alone.
void FT8_04_Overall::ShowLastMerge() {
  if (ranking_.Lines().isEmpty()) return;
  const QString& line = ranking_.Lines().last();
  ui_->Pcall->setText(Field(line, overall::kCall));
  const overall::OverallLayout layout = ranking_.Layout();
  ui_->Ptotale->setText(TrimmedField(line, layout.Total()));
  // The comparison fails when the call of the line has more than one entry. With two entries the
  // left side has two rows against one on the right, so all cell boxes are emptied and just the
  // call and total remain.
  const bool alone = overall::LinesOfCalls(ranking_.Entries(), {line}) == ranking_.Entries().last(1);
  for (const CellBox& cell : cells_) {
    const QString text = Field(line, layout.Cell(cell.Cell));
    cell.Box->setText(alone && !IsBlank(text) ? text : QString());
  }
}

void FT8_04_Overall::Save() {
  ui_->log_over->hide();
  // Disabled before the attempt and not enabled again here, even if the save fails. The save
  // button is left alone on failure, so the operator can try again.
  SetEnabled({ui_->classifica_singolo, ui_->punteggi_orig}, false);
  const bool saved = ranking_.Save();
  ShowLines();
  if (!saved) return;
  SetBackColor(ui_->ordina_pun_cla, kButtonFace);
  ui_->ordina_pun_cla->setEnabled(false);
  emit Saved();
}

void FT8_04_Overall::ShowLine(int row) {
  // A row outside the list gives an empty line, not a failed access.
  selectedLine_ = ranking_.Lines().value(row);
  ui_->Pcall->setText(Field(selectedLine_, overall::kCall));
  const overall::OverallLayout layout = ranking_.Layout();
  for (const CellBox& cell : cells_) cell.Box->setText(Field(selectedLine_, layout.Cell(cell.Cell)));
  ui_->Ptotale->setText(Field(selectedLine_, layout.Total()));
  ui_->punteggi_orig->setEnabled(true);
}

void FT8_04_Overall::ShowUnweighted() {
  ui_->log_over->hide();
  ui_->Pcall->setText(Field(selectedLine_, overall::kCall));
  const overall::OverallLayout layout = ranking_.Layout();
  for (const CellBox& cell : cells_) {
    // Each cell is converted with its own weight. The total is cleared below because the one in
    // the line belongs to the weighted figures.
    cell.Box->setText(overall::UnweightedText(selectedLine_, layout.Cell(cell.Cell), cell.Weight));
  }
  ui_->Ptotale->clear();
}

void FT8_04_Overall::ShowLog(int row) {
  ui_->punteggi_orig->setEnabled(false);
  const std::optional<QStringList> log = ranking_.LogOf(ranking_.Entries().value(row));
  // Without a log the list is emptied and hidden, so no earlier log stays in view. A log that
  // exists but has no lines is still shown.
  ui_->log_over->SetRows(log.value_or(QStringList()));
  ui_->log_over->setVisible(log.has_value());
}

void FT8_04_Overall::CloseLog() {
  ui_->log_over->hide();
  ui_->punteggi_orig->setEnabled(true);
}

void FT8_04_Overall::Exit(const QString& lineWords, const QString& tag) {
  // The clean-up uses ranking_, so it is handed over before the window is left. Both exit buttons
  // come through here and differ only in the words they pass.
  const auto cleanUp = [this] { ranking_.RemoveWorkFiles(); };
  Attempt(platform_.Operator, tag, cleanUp, lineWords);
  Leave();
}

}  // namespace lumbo::ranking
