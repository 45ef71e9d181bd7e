/*
 * Makes up rankings whose columns agree with each other and writes them where the program keeps a
 * month's rankings. ScoredRows computes the rows of one power class, and PutScoredRankings joins
 * both classes for the general ranking. With no entrants a file holds just the header.
 */
#include "support/scored_rankings.h"

#include "common/ranking_row.h"

namespace lumbo::test {
namespace {

QStringList ScoredRows(int count, const QString& powerClass, int watts) {
  using namespace ranking_row;
  QStringList rows;
  for (int place = 1; place <= count; ++place) {
    // QSOs fall by one from place to place, so the rows are already in order of score. With three
    // entrants there are 12, 11 and 10 QSOs in 4, 3 and 3 squares, which score 44, 30 and 27.
    const qint64 qsos = 10 + count - place;
    const qint64 squares = 3 + qsos / 12;
    QString row = Blanks(kScoredWidth);
    PutField(row, kCall, QString("Q%1%2").arg(place).arg(powerClass));
    PutField(row, kLocator, "JN45AB");
    PutField(row, kPower, SignColumn(watts));
    PutField(row, kQsos, SignColumn(qsos));
    PutField(row, kSquares, SignColumn(squares));
    PutField(row, kDeclared, SignColumn(qsos * 300));
    PutField(row, kMultiplier, QString::number(squares));
    PutField(row, kErrors, SignColumn(1));
    // One QSO is lost to the single error above, and the final score below leaves it out too.
    PutField(row, kPoints, SignColumn((qsos - 1) * 300));
    PutField(row, kUniques, " 2");
    PutField(row, kFinalScore, AlignRight(QString::number(squares * (qsos - 1)), kFinalScore.Width));
    PutField(row, kPowerClass, powerClass.left(1));
    rows.append(row);
  }
  return rows;
}

}  // namespace

void PutScoredRankings(Desk& desk, Category category, int hpEntrants, int lpEntrants, const QString& month) {
  const auto put = [&](RankingKind kind, const QStringList& rows) {
    desk.WriteLines(desk.Folders.RankingFile(category, month, kind), QStringList(ranking_row::kHeader) + rows);
  };
  const QStringList hp = ScoredRows(hpEntrants, "HP", 500);
  const QStringList lp = ScoredRows(lpEntrants, "LP", 50);
  put(RankingKind::General, hp + lp);
  put(RankingKind::Hp, hp);
  put(RankingKind::Lp, lp);
}

}  // namespace lumbo::test
