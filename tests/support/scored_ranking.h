/*
 * Turns pairs of call and score into the fixed-width lines of a monthly ranking and puts them in
 * the deposit, where a test of the year can start from them.
 */
#pragma once

#include <QStringList>

#include <vector>

#include "common/ranking_row.h"
#include "ranking/annual/deposit.h"
#include "support/desk.h"

// Monthly rankings that hold only what the year needs of them: calls and final scores.
namespace lumbo::test {

using FinalScores = std::vector<std::pair<QString, int>>;

inline QStringList RankingOfScores(const FinalScores& scores) {
  QStringList lines{ranking_row::kHeader};
  for (const auto& [call, score] : scores) {
    // The row gets its full width first, because the score is then written into its own columns.
    QString row = Fit(call, ranking_row::kScoredWidth);
    PutField(row, ranking_row::kFinalScore, AlignRight(QString::number(score), ranking_row::kFinalScore.Width));
    lines.append(row);
  }
  return lines;
}

inline void DepositScores(Desk& desk, Category band, RankingKind kind, const QString& month,
                          const FinalScores& scores) {
  const QString name = ranking::MonthlyDepositName(desk.Folders.RankingFile(band, month, kind));
  // The deposit has a folder for each year, taken from the end of the label: "MARZO 2024" gives
  // "2024".
  desk.WriteLines(JoinPath(desk.Folders.DepositDir(month.right(4)), name), RankingOfScores(scores));
}

}  // namespace lumbo::test
