/*
 * Splits a general ranking into its HP and LP files and carries one of these through scoring, row
 * by row, to a sorted final ranking. A FinalRanking must be loaded before rows are written back,
 * and all rows must be scored before Save accepts them. The lines in memory change only after the
 * file was written, so a failed write leaves them as they were. File failures are turned into
 * messages to the operator and a result that tells the caller to stop.
 */
#include "ranking/multipliers/final_ranking.h"

#include <algorithm>

#include "common/failure.h"
#include "common/ranking_row.h"
#include "common/ranking_sort.h"
#include "platform/transaction.h"
#include "ranking/multipliers/final_score.h"

namespace lumbo::ranking {
namespace {

// AtLine stamps these numbers on an error that passes through it. BackUpAndRead relies on this to
// tell a failed copy from a failed read.
enum Step : int { kSplitRead = 10, kSplitWrite = 20, kBackUp = 30, kRead = 40, kWriteBack = 300, kSave = 400 };

QString LoadFailureText(const RunError& error) {
  return UnversionedErrorText(error, "  576 new carico Moltiplier.  Contatta il fornitore del software");
}

// False, after a message, if the lines are not a ranking. A hand edit may have shifted the header's columns.
bool IsRanking(Prompts& prompts, const QStringList& lines) {
  // An empty file is refused as well: value(0) then gives an empty string instead of failing.
  if (lines.value(0).contains(" Pwr  Qso Squar ")) return true;
  prompts.Tell(" file clssifica corrotto o non valido ");
  return false;
}

// Without the header, and without the blank lines that a hand edit may leave.
QStringList EntrantRows(const QStringList& lines) {
  QStringList rows = lines.mid(1);
  rows.removeIf(IsBlank);
  return rows;
}

// The check fills in the columns that begin with the error count, so a row where all eight are
// blank has not been through it.
bool AwaitsCheck(const QString& row) {
  constexpr Column kCheckColumns{ranking_row::kErrors.First, 8};
  return row.size() >= kCheckColumns.Last() && IsBlank(FieldView(row, kCheckColumns));
}

// The test for an empty list must come first, since begin() + 1 would otherwise lie beyond the
// end. A header without rows counts as scored.
bool EveryRowIsScored(const QStringList& lines) {
  return lines.isEmpty() || std::all_of(lines.begin() + 1, lines.end(), ranking_row::IsScored);
}

// Needs at least the header, which stays on top and is not sorted.
QStringList SortedByFinalScore(const QStringList& lines) {
  return lines.first(1) + SortRankingRows(lines.sliced(1), ranking_row::kFinalScore);
}

}  // namespace

bool RankingIsPresent(Platform& platform, const Contest& contest, Category category, RankingKind kind) {
  if (platform.Disk.Exists(contest.RankingFile(category, kind))) return true;
  platform.Operator.Tell(" Classifica " + RankingCode(category, kind) + " non presente.");
  return false;
}

bool SplitByPower(Platform& platform, const Contest& contest, Category category) {
  if (!RankingIsPresent(platform, contest, category, RankingKind::General)) return false;
  try {
    const QStringList lines =
        AtLine(kSplitRead, [&] { return platform.Disk.ReadLines(contest.RankingFile(category)); });
    if (!IsRanking(platform.Operator, lines)) return false;
    // Both files belong to one transaction. If the second cannot be written, the exception skips
    // the commit and the first is not replaced either.
    Transaction change(platform.Disk);
    for (const RankingKind powerClass : {RankingKind::Hp, RankingKind::Lp}) {
      const QStringList ranking = lines.first(1) + RowsOfPowerClass(EntrantRows(lines), powerClass);
      AtLine(kSplitWrite, [&] { change.WriteLines(contest.RankingFile(category, powerClass), ranking); });
    }
    change.Commit();
    return true;
  } catch (const RunError& error) {
    platform.Operator.Tell(LoadFailureText(error));
    return false;
  }
}

FinalRanking::FinalRanking(Platform& platform, const Contest& contest, Category category, RankingKind kind)
    : platform_(platform),
      category_(category),
      kind_(kind),
      path_(contest.RankingFile(category, kind)),
      backupPath_(JoinPath(contest.Folders.WorkDir(), RankingName(category, contest.ContestMonth, kind) + ".org")) {}

// The lines are stored only after every check has passed. The entrant count is set earlier, so
// that it is known for an unchecked ranking too. If the file cannot be copied or read, the state
// stays what it was before the call.
FinalRanking::State FinalRanking::LoadRanking() {
  const std::optional<QStringList> lines = BackUpAndRead();
  if (!lines) return state_;
  if (!IsRanking(platform_.Operator, *lines)) return state_ = State::Corrupt;

  QStringList rows = EntrantRows(*lines);
  entrantCount_ = rows.size();
  if (std::any_of(rows.begin(), rows.end(), AwaitsCheck)) {
    platform_.Operator.Tell(
        " Il controllo di questa classifica non è terminato.\r"
        " Il punteggio finale risulterebbe alterato.\r"
        " Esci e termina i controlli.",
        Icon::Critical);
    return state_ = State::Unchecked;
  }
  // Cutting the rows removes an earlier multiplier, final score and power class. Each row must
  // then be scored again before EveryRowIsScored lets the ranking be saved. The file itself keeps
  // the old values until the first write.
  for (QString& row : rows) row.truncate(ranking_row::kCheckedWidth);
  lines_ = lines->first(1) + rows;
  return state_ = State::Loaded;
}

std::optional<QStringList> FinalRanking::BackUpAndRead() {
  try {
    AtLine(kBackUp, [&] { platform_.Disk.Copy(path_, backupPath_); });
    return AtLine(kRead, [&] { return platform_.Disk.ReadLines(path_); });
  } catch (const RunError& error) {
    const QString missing = error.Line == kBackUp ? " non è stata trova la classifica selezionata"
                                                  : " non è stata trova la classifica nella posizione indicata";
    platform_.Operator.Tell(error.Number == kFileNotFound ? missing : LoadFailureText(error));
    return std::nullopt;
  }
}

bool FinalRanking::WriteBackRanking(int line, const QString& scoredRow) {
  if (lines_.isEmpty()) {
    platform_.Operator.Tell(" è necessario caricare una classifica");
    return false;
  }
  QStringList lines = lines_;
  lines[line] = scoredRow;
  // The later steps take a file whose rows are all scored for final, so it must be in order even if it is never saved.
  const QStringList fileLines = EveryRowIsScored(lines) ? SortedByFinalScore(lines) : lines;
  if (!Write(fileLines, kWriteBack, "     Contatta l' autore del software_")) return false;
  // Memory keeps the unsorted order even when the file was just written sorted, so the line
  // numbers that the caller holds remain good until Save.
  lines_ = std::move(lines);
  return true;
}

bool FinalRanking::Save() {
  if (const QString refusal = ReasonNotToSave(); !refusal.isEmpty()) {
    platform_.Operator.Tell(refusal);
    return false;
  }
  QStringList sorted = SortedByFinalScore(lines_);
  if (!Write(sorted, kSave, "  salva Moltiplier 076  Contatta l' autore del software_")) return false;
  // From here on the lines are in their final order, and a line number taken before the save may
  // point to another entrant.
  lines_ = std::move(sorted);
  return true;
}

// The unchecked state is tested first, because a ranking refused on its first load has no lines
// either and would get the less helpful message about loading one.
QString FinalRanking::ReasonNotToSave() const {
  if (state_ == State::Unchecked) return " Devi terminare i controlli (Opz. 4 menu), prima di salvare";
  if (lines_.isEmpty()) return kNothingToSave;
  if (EveryRowIsScored(lines_)) return {};
  return " NON HAI TERMINATO IL CALCOLO DEI MOLTIPLICATORI.\r NON è possibile salvare se prima non termini i conteggi.";
}

bool FinalRanking::Write(const QStringList& lines, int step, const QString& tag) {
  return Attempt(platform_.Operator, tag, [&] { AtLine(step, [&] { platform_.Disk.WriteLines(path_, lines); }); });
}

}  // namespace lumbo::ranking
