/*
 * Lets the operator load a ranking, score its entrants row by row and save the result. The load
 * panel opens the general, HP and LP rankings of a band; Choose makes a new ranking_ and Load puts
 * its rows in the list. Selecting a row leads through ScoreSelectedRow to Score, which counts the
 * squares from the entrant's log and writes the row back. Save then marks the ranking done and
 * lights the next. ranking_ is empty until one is chosen, awaitsSave_ tells whether the loaded
 * ranking is still to be saved, and unsavedChanges_ makes Exit ask first.
 */
#include "ranking/ui/multiplier_window.h"

#include <QTimer>

#include "common/ranking_row.h"
#include "common/ui/controls.h"
#include "common/version.h"
#include "ui_multiplier_window.h"

namespace lumbo::ranking {
namespace {

constexpr auto kTag = "     MLT. Contatta l' autore del software_";
constexpr QColor kLightGrey{224, 224, 224};
constexpr int kBlinkMilliseconds = 400;
// Five ticks of 400 ms: the blinking lasts 2 seconds.
constexpr int kBlinkTicks = 5;

struct StatusTexts {
  const char* InProgress;
  const char* Done;
};

// In the order of RankingKind.
constexpr std::array kStatusTexts{StatusTexts{" Generale in corso", "Generale FATTO"},
                                  StatusTexts{" HP in corso", "HP  FATTO"}, StatusTexts{" LP in corso", "LP  FATTO"}};

QString Title(const QString& tail) { return "L U M B O  FT8 " + VersionLabel + ContestName + tail; }

QString ScoringFailureText(const RunError& error) {
  // A missing file has its own advice, because the operator can settle it. Other errors get the
  // general text with the tag.
  if (error.Number != kFileNotFound) return UnexpectedErrorText(error, kTag, kAtLineWords);
  return " Il log del call selezionato NON è stato trovato. \r"
         " Eliminalo dalla lista in formato testo se vuoi portare a termine  i Moltiplicatori.\r"
         " Tutti log dei call in classifica devono essere presenti per \r"
         " poter calcolare gli squares.";
}

}  // namespace

FT8_08_Moltiplier::FT8_08_Moltiplier(Platform& platform, Contest& contest)
    : Window(platform),
      contest_(contest),
      ui_(std::make_unique<Ui::FT8_08_Moltiplier>()),
      timer_(new QTimer(this)),
      logs_(platform.Disk, contest) {
  ui_->setupUi(this);
  setWindowTitle("L U M B O  FT8 - by Qx9vno   - G.M.V.  " + VersionLabel + "    calcolo Moltiplier");
  timer_->setObjectName("Timer1");
  timer_->setInterval(kBlinkMilliseconds);

  ConnectLoadPanel();
  handlers_.On(timer_, &QTimer::timeout, kTag, [this] { Blink(); });
  handlers_.On(ui_->listacall, &RowList::RowChosen, kTag, [this] { ScoreSelectedRow(); });
  // The panel's request scores the selected row again, by the same path as a new selection.
  handlers_.On(ui_->Frame_conteggi, &ScorePanel::RescoreRequested, kTag, [this] { ScoreSelectedRow(); });
  handlers_.OnClick(ui_->Ordina_salva_cla, kTag, [this] { Save(); });
  // This button gives the warnings about the band's rankings before leaving; the other exit button
  // goes straight to Exit.
  handlers_.OnClick(ui_->ESCi_moltiplicatori, kTag, [this] { WarnAndExit(); });
  handlers_.OnClick(ui_->esci_2, kTag, [this] { Exit(); });
  handlers_.OnClick(ui_->info_test, kTag, [this] {
    platform_.Operator.Tell(
        " Procedura :  \r Carica una classifica. \r Posizionati sul primo della lista. \r"
        " con il tasto 'freccia giù' fai scorrere tutta la classifica.\r Alla fine salva la nuova classifica.");
  });
  ui_->Carica_classold->setFocus();
}

FT8_08_Moltiplier::~FT8_08_Moltiplier() = default;

void FT8_08_Moltiplier::ConnectLoadPanel() {
  // The load buttons stand in the order of RankingKind, since LoadButton uses the kind as index.
  bands_[Category::Eu2] = {ui_->Option2, {ui_->Generale_2EU, ui_->HP2EU, ui_->LP2EU}};
  bands_[Category::Eu3] = {ui_->Option3, {ui_->Generale_3EU, ui_->HP3EU, ui_->LP3EU}};
  bands_[Category::Eu4] = {ui_->Option4, {ui_->Generale_4EU, ui_->HP4EU, ui_->LP4EU}};
  for (const Category category : kCategories) {
    handlers_.On(bands_[category].Option, &QPushButton::toggled, kTag, [this, category](bool chosen) {
      // The button switched off sends `toggled` too; only the one chosen counts.
      if (chosen) ChooseBand(category);
    });
    // The general ranking opens by its own path, because it must first be split by power.
    handlers_.OnClick(LoadButton(category, RankingKind::General), kTag, [this, category] { OpenGeneral(category); });
    for (const RankingKind kind : {RankingKind::Hp, RankingKind::Lp}) {
      handlers_.OnClick(LoadButton(category, kind), kTag, [this, category, kind] { OpenPowerClass(category, kind); });
    }
  }
  handlers_.OnClick(ui_->Carica_classold, kTag, [this] {
    // Once the panel is open, the blinking hint that points to loading has done its work.
    ui_->Frame_load_cat->show();
    StopBlink();
  });
  handlers_.OnClick(ui_->exit_frame_caricacla, kTag, [this] {
    ui_->Frame_load_cat->hide();
    ui_->Carica_classold->setEnabled(true);
  });
}

QPushButton* FT8_08_Moltiplier::LoadButton(Category category, RankingKind kind) const {
  return bands_[category].Load[static_cast<size_t>(kind)];
}

void FT8_08_Moltiplier::ShowStatus(RankingKind kind, bool done) {
  const auto place = static_cast<size_t>(kind);
  // Labels and texts are both indexed by the kind, so the two arrays must keep the order of
  // RankingKind.
  QLabel* const label = std::array{ui_->Lbl_GEN, ui_->Lbl_HP, ui_->Lbl_LP}[place];
  label->setText(done ? kStatusTexts[place].Done : kStatusTexts[place].InProgress);
  SetBackColor(label, done ? kGreen : kYellow);
}

void FT8_08_Moltiplier::ChooseBand(Category chosen) {
  for (const Category category : kCategories) {
    bands_[category].Option->setVisible(category == chosen);
    for (QPushButton* button : bands_[category].Load) button->setVisible(category == chosen);
  }
  ui_->Lbl_GEN->show();
  // For Eu4 only the general ranking's status label is shown.
  SetVisible({ui_->Lbl_HP, ui_->Lbl_LP}, chosen != Category::Eu4);
}

void FT8_08_Moltiplier::OpenGeneral(Category category) {
  // Closing the panel or saving enables it again, also after a split that fails and loads nothing.
  ui_->Carica_classold->setEnabled(false);
  Choose(category, RankingKind::General);
  if (!SplitByPower(platform_, contest_, category)) return;
  Load();
  ui_->Frame_conteggi->show();
}

void FT8_08_Moltiplier::OpenPowerClass(Category category, RankingKind kind) {
  Choose(category, kind);
  // The tests run from left to right: the count is asked only of a ranking that has loaded. One
  // with entrants is now in the list and ready for scoring, so the method ends here. What follows
  // deals with an empty ranking.
  if (!RankingIsPresent(platform_, contest_, category, kind) || !Load() || ranking_->EntrantCount() > 0) return;
  platform_.Operator.Tell(" Nessun Partecipante in questa categoria");
  // With no entrants there is no row to score, and so nothing that would bring up the save button.
  // The ranking is marked done at once, which opens the way to the next.
  MarkDone();
  // Replaces the empty ranking with a fresh one and clears the list. It must come before
  // AfterSaveReset, because Choose stops the blinking that AfterSaveReset starts.
  Choose(category, kind);
  AfterSaveReset();
  // LP is the last of the band, so there is no next ranking to load, and its button and the load
  // button are withdrawn.
  if (kind != RankingKind::Lp) return;
  LoadButton(category, kind)->setEnabled(false);
  ui_->Carica_classold->hide();
}

// Drops whatever was loaded.
void FT8_08_Moltiplier::Choose(Category category, RankingKind kind) {
  StopBlink();
  ranking_.emplace(platform_, contest_, category, kind);
  ui_->listacall->Clear();
}

// Whether the ranking is there to be scored.
bool FT8_08_Moltiplier::Load() {
  using State = FinalRanking::State;
  const CategoryInfo& band = Info(ranking_->Band());
  setWindowTitle(Title("       categoria : " + band.Code + "   " + Upper(contest_.ContestMonth)));
  ui_->Frame_Classifica_gene_banda->setTitle("Classifica Generale con Moltiplier  " +
                                             RankingCode(ranking_->Band(), ranking_->Kind()) + " - " + band.Band +
                                             " MHz");
  // The states end the method at different points. NotLoaded changes nothing more, Unchecked still
  // shows the number of entrants, and Corrupt shows the rows but not the number. Only Loaded
  // returns true.
  const State state = ranking_->LoadRanking();
  if (state == State::NotLoaded) return false;
  if (state != State::Corrupt) ui_->N_part->setText(QString::number(ranking_->EntrantCount()));
  if (state == State::Unchecked) return false;

  // The logs are prepared for the band before the list gets its rows, because a selected row is
  // scored from them.
  logs_.Prepare(ranking_->Band());
  awaitsSave_ = true;
  unsavedChanges_ = false;
  ClearScoreBoxes();
  setWindowTitle(Title(Blanks(13) + ranking_->FileName()));
  SetBackColor(ui_->Ordina_salva_cla, kLightGreen);
  SetBackColor(ui_->Carica_classold, kLightGrey);
  ui_->posiz_ione->clear();
  ui_->Frame_load_cat->hide();
  ui_->listacall->SetRows(ranking_->Lines());
  ui_->listacall->setFocus();
  return state == State::Loaded;
}

void FT8_08_Moltiplier::ScoreSelectedRow() {
  const int line = ui_->listacall->SelectedRow();
  // Without a selected row nothing is scored. This also guards the next line, which needs a
  // ranking_.
  if (line < 0) return;
  ShowStatus(ranking_->Kind(), false);
  // Should the scoring fail, no box may go on showing the entrant before.
  ClearScoreBoxes();
  if (line == 0) return;
  try {
    Score(line);
  } catch (const RunError& error) {
    platform_.Operator.Tell(ScoringFailureText(error));
  }
}

void FT8_08_Moltiplier::Score(int line) {
  ScorePanel& boxes = *ui_->Frame_conteggi;
  // Only the checked part of the row is taken. A score behind it from an earlier pass is cut off,
  // so scoring a row twice does not build on the old result.
  const QString row = ranking_->Lines()[line].left(ranking_row::kCheckedWidth);
  Entrant entrant = EntrantOf(row);
  // When the panel does not count errors, they are set to 0 before the entrant is shown and
  // scored, so that the display and the final score agree.
  if (!boxes.CountsErrors()) entrant.Errors = 0;
  unsavedChanges_ = false;
  ui_->evidenzia->setText(row);
  ui_->posiz_ione->setText(QString::number(line));
  boxes.ShowEntrant(entrant);

  const std::vector<WorkedQso> qsos = logs_.QsosOf(ranking_->Band(), entrant.Call);
  boxes.ShowCountries(CountCountries(qsos));
  // The penalised calls are looked up only if errors count and there are contacts to which they
  // could apply. Otherwise an empty set stands in and that lookup cannot fail.
  const bool needsReport = boxes.CountsErrors() && !qsos.empty();
  const SquareTally squares =
      CountSquares(qsos, needsReport ? logs_.PenalisedCallsOf(ranking_->Band(), entrant.Call) : QSet<QString>());
  const qint64 finalScore = FinalScore(entrant, squares);
  boxes.ShowScore(squares, finalScore);

  const QString scored = ScoredRow(row, squares.Valid.size(), finalScore);
  // If the row was not written back, the list keeps its old text and no change is recorded. The
  // boxes already show the new score.
  if (!ranking_->WriteBackRanking(line, scored)) return;
  unsavedChanges_ = true;
  ui_->evidenzia->setText(scored);
  ui_->listacall->SetRow(line, scored);
  if (!awaitsSave_ || line != ranking_->EntrantCount()) return;
  ui_->Ordina_salva_cla->show();
  ui_->Carica_classold->hide();
}

void FT8_08_Moltiplier::ClearScoreBoxes() {
  ui_->evidenzia->clear();
  ui_->Frame_conteggi->ClearScoreBoxes();
}

void FT8_08_Moltiplier::Save() {
  if (!ranking_) return platform_.Operator.Tell(kNothingToSave);
  // A save that fails leaves buttons and flags as they were, so it can be tried again.
  if (!ranking_->Save()) return;
  unsavedChanges_ = false;
  ui_->listacall->SetRows(ranking_->Lines());
  // The annual window refuses a band while this flag is set. Saving the general ranking clears it;
  // saving HP or LP does not touch it.
  if (ranking_->Kind() == RankingKind::General) contest_.RankingUnfinished[ranking_->Band()] = false;
  emit RankingSaved();
  // An empty ranking skips the marking and the reset, but the buttons below change all the same.
  if (ranking_->EntrantCount() > 0) {
    MarkDone();
    AfterSaveReset();
  }
  SetBackColor(ui_->Ordina_salva_cla, kLightGrey);
  ui_->Ordina_salva_cla->hide();
  SetBackColor(ui_->Carica_classold, kLightGreen);
  ui_->Carica_classold->setEnabled(true);
  ui_->Carica_classold->show();
  ui_->Carica_classold->setFocus();
}

// Moves the load panel on to the band's next ranking.
void FT8_08_Moltiplier::MarkDone() {
  const RankingKind kind = ranking_->Kind();
  progress_.MarkDone(kind);
  ShowStatus(kind, true);
  QPushButton* const done = LoadButton(ranking_->Band(), kind);
  SetBackColor(done, kWhite);
  // LP has no successor, and its button stays enabled here; OpenPowerClass disables it when the
  // ranking is empty.
  if (kind == RankingKind::Lp) return;
  // General leads to HP, and HP to LP.
  QPushButton* const next = LoadButton(ranking_->Band(), kind == RankingKind::Hp ? RankingKind::Lp : RankingKind::Hp);
  done->setEnabled(false);
  next->setEnabled(true);
  SetBackColor(next, kYellow);
}

void FT8_08_Moltiplier::AfterSaveReset() {
  awaitsSave_ = false;
  ClearScoreBoxes();
  ui_->posiz_ione->clear();
  ui_->N_part->clear();
  ui_->Button_carica_cla->show();
  // Counted from 0 again, so that a blinking cut short earlier does not shorten this one.
  blinkTicks_ = 0;
  timer_->start();
}

void FT8_08_Moltiplier::Blink() {
  // The hint starts out visible. Ticks 1, 3 and 5 hide it, 2 and 4 show it, and the fifth also
  // stops the timer.
  ui_->Button_carica_cla->setVisible(++blinkTicks_ % 2 == 0);
  if (blinkTicks_ == kBlinkTicks) StopBlink();
}

void FT8_08_Moltiplier::StopBlink() {
  timer_->stop();
  ui_->Button_carica_cla->hide();
}

void FT8_08_Moltiplier::WarnAndExit() {
  // The warnings belong to a band, so there are none before a ranking has been chosen.
  if (ranking_) {
    for (const QString& warning : progress_.Warnings(ranking_->Band())) platform_.Operator.Tell(warning);
  }
  Exit();
}

void FT8_08_Moltiplier::Exit() {
  if (unsavedChanges_) {
    const Answer answer =
        platform_.Operator.Show({.Text = " VUOI SALVARE ? ",
                                 .Title = " ATTENZIONE sono stati eseguiti dei cambiamenti ma non sono stati salvati.",
                                 .Choices = Buttons::YesNoCancel,
                                 .Sign = Icon::Question});
    // Cancel keeps the window open with everything as it was. No leaves without saving.
    if (answer == Answer::Cancel) return;
    if (answer == Answer::Yes) Save();
  }
  // The timer is stopped before leaving, so that no tick follows.
  StopBlink();
  Leave();
}

}  // namespace lumbo::ranking
