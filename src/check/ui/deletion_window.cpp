/*
 * Lists one ranking file and deletes from it the log of a row the operator clicks. ShowRankingOnly
 * sets the path that LoadRanking reads; LoadRanking keeps the full lines in lines_ while the list
 * gets shortened copies, so a row number must mean the same entry in both. OfferDeletion acts only
 * after the menu command has set deletionArmed_, then reloads the list. On the way out,
 * esci_da_cla reports through Exited whether a log was deleted.
 */
#include "check/ui/deletion_window.h"

#include <QDir>

#include "check/deletion/log_deletion.h"
#include "common/ranking_row.h"
#include "platform/platform.h"
#include "ui_deletion_window.h"

namespace lumbo::check {

FT8_09_Cancella_log::FT8_09_Cancella_log(Platform& platform, const Contest& contest)
    : Window(platform), ui_(std::make_unique<Ui::FT8_09_Cancella_log>()), contest_(contest) {
  ui_->setupUi(this);
  handlers_.OnClick(ui_->Cancella_log, " Cancella_log   ", [this] {
    platform_.Operator.Tell(" Cancellazione abilitata. Seleziona il log in classifica che vuoi cancellare");
    deletionArmed_ = true;
  });
  handlers_.On(ui_->visualizza_classifica, &RowList::RowChosen, " vis cla  ", [this](int row) { OfferDeletion(row); });
  handlers_.OnClick(ui_->esci_da_cla, " esci_da_cla   ", [this] { esci_da_cla(); });
}

FT8_09_Cancella_log::~FT8_09_Cancella_log() = default;

void FT8_09_Cancella_log::ShowRankingOnly(const QString& rankingPath) {
  rankingPath_ = rankingPath;
  // Drops only what follows the last dot, so "a.b.txt" is shown as "a.b".
  ui_->Text1->setText(NameOf(rankingPath).section(u'.', 0, -2));
  // Shown first: if the ranking cannot be read, this window's exit is the way back.
  Present();
  try {
    LoadRanking(Positions::Hidden);
  } catch (const RunError& error) {
    // Only a missing file is explained here and turned into ProgramEnd; other read errors go on to
    // the caller unchanged.
    if (!error.IsMissing()) throw;
    platform_.Operator.Tell(
        " ATTENZIONE. Il file della classifica è assente. \r"
        " Il file è stato spostato, rinominato o cancellato, \r"
        " è opportuno controllare. il file è fondamentale per il programma\r"
        "   \r"
        " il file mancante era in :" +
        QDir::toNativeSeparators(rankingPath) + "\r  \r IMPOSSIBILE PROSEGUIRE . PROGRAMMA TERMINATO");
    throw ProgramEnd();
  }
}

void FT8_09_Cancella_log::LoadRanking(Positions positions) {
  ui_->visualizza_classifica->Clear();
  lines_ = platform_.Disk.ReadLines(rankingPath_);
  // Empty lines go before the rows are copied, so that a clicked row number can index lines_
  // directly.
  lines_.removeAll(QString());
  QStringList rows = lines_;
  // Row 0 is left whole and unnumbered, and OfferDeletion refuses it too. With Positions::Shown,
  // row 1 gets "1" appended and row 2 gets "2".
  for (qsizetype position = 1; position < rows.size(); ++position) {
    rows[position].truncate(ranking_row::kCheckedWidth);
    if (positions == Positions::Shown) rows[position] += QString::number(position);
  }
  ui_->visualizza_classifica->SetRows(rows);
}

void FT8_09_Cancella_log::OfferDeletion(int row) {
  Prompts& prompts = platform_.Operator;
  // The tests short-circuit: an unarmed window or a click on row 0 asks nothing, and the first
  // refusal skips the remaining questions.
  if (!deletionArmed_ || row == 0 ||
      !prompts.Confirm(" ATTENZIONE sei sicuro di questa operazione ? ", " Cancellazione LOG selezionato",
                       Buttons::YesNoCancel) ||
      !prompts.Confirm(" PROCEDO ? ", " Il LOG sarà cancellato dalla classifica") ||
      !prompts.Confirm(" Cancello il LOG ?", " L U M B O  FT8")) {
    return;
  }
  // The category comes from the first three characters of the file name, so renaming a ranking
  // file can make its rows impossible to delete.
  const auto category = CategoryOfCode(NameOf(rankingPath_).left(3));
  if (!category) return prompts.Tell(" la classifica non esiste oppure è corrotta");

  handlers_.Run(" del_log   ", [&] {
    DeleteLogFromCategory(platform_, contest_, *category, TrimmedField(lines_.at(row), ranking_row::kCall));
    logDeleted_ = true;
    // The deletion has already told of a ranking that is gone.
    if (!platform_.Disk.Exists(rankingPath_)) return ui_->visualizza_classifica->Clear();
    LoadRanking(Positions::Shown);
  });
}

void FT8_09_Cancella_log::esci_da_cla() {
  hide();
  // After a deletion the menu command must be given again; leaving without one keeps the window
  // armed.
  if (logDeleted_) deletionArmed_ = false;
  emit Exited(std::exchange(logDeleted_, false));
}

}  // namespace lumbo::check
