/*
 * Works out an entrant's score from a ranking row, the worked QSOs and the penalised calls, and
 * writes it back into the row. CountSquares supplies the number of valid squares, which FinalScore
 * multiplies by the QSOs without errors and ScoredRow puts in its columns.
 */
#include "ranking/multipliers/final_score.h"

#include <QHash>

#include "common/locator.h"
#include "common/ranking_row.h"
#include "logs/error_report.h"
#include "platform/run_error.h"

namespace lumbo::ranking {
namespace {

// The limit itself is still low power: 100 W is Lp, 101 W is Hp.
constexpr qint64 kMostLowPowerWatts = 100;

// Refuses a number that is too wide, so that a cut score never gets into a ranking.
QString Digits(qint64 number, Column column) {
  QString digits = QString::number(number);
  if (digits.size() > column.Width) throw RunError(kOverflow);
  return digits;
}

}  // namespace

Entrant EntrantOf(QStringView row) {
  return {.Call = ranking_row::CallOf(row),
          .Qsos = NumberField(row, ranking_row::kQsos),
          .DeclaredSquares = NumberField(row, ranking_row::kSquares),
          .Errors = NumberField(row, ranking_row::kErrors)};
}

RankingKind PowerClassOf(QStringView row) {
  return NumberField(row, ranking_row::kPower) > kMostLowPowerWatts ? RankingKind::Hp : RankingKind::Lp;
}

QStringList RowsOfPowerClass(const QStringList& rows, RankingKind powerClass) {
  QStringList chosen;
  for (const QString& row : rows) {
    if (IsBlank(FieldView(row, ranking_row::kSubCategory)) && PowerClassOf(row) == powerClass) chosen.append(row);
  }
  return chosen;
}

QSet<QString> PenalisedCalls(const QStringList& errorReport) {
  QSet<QString> calls;
  for (const QString& line : errorReport) {
    if (logs::error_report::ExcludesQso(line)) calls.insert(Upper(logs::error_report::CallOf(line)));
  }
  return calls;
}

SquareTally CountSquares(std::span<const WorkedQso> qsos, const QSet<QString>& penalisedCalls) {
  // Counts all QSOs first, penalised ones included, because a square is lost only if nobody else
  // was worked in it. With one penalised and one good QSO a square is valid; with two penalised
  // ones it is in neither list.
  QHash<QString, qsizetype> qsosInSquare;
  for (const WorkedQso& qso : qsos) ++qsosInSquare[SquareOf(qso.Locator)];

  SquareTally tally;
  for (const WorkedQso& qso : qsos) {
    const QString square = SquareOf(qso.Locator);
    if (penalisedCalls.contains(Upper(qso.Call))) {
      if (qsosInSquare.value(square) == 1) tally.LostToErrors.append(square);
    } else if (LocatorIsValid(qso.Locator)) {
      tally.Valid.append(square);
    }
  }
  // Keeps the first of equal squares, and with it the order of working.
  tally.Valid.removeDuplicates();
  return tally;
}

QString ScoredRow(const QString& row, qint64 validSquares, qint64 finalScore) {
  using namespace ranking_row;
  // Old results are cut off before the row is padded to full width, so scoring a row again
  // replaces them.
  QString scored = Fit(row.left(kCheckedWidth), kScoredWidth);
  PutField(scored, kMultiplier, Digits(validSquares, kMultiplier));
  PutField(scored, kFinalScore, AlignRight(Digits(finalScore, kFinalScore), kFinalScore.Width));
  PutField(scored, kPowerClass, PowerClassOf(row) == RankingKind::Hp ? "H" : "L");
  return scored;
}

}  // namespace lumbo::ranking
