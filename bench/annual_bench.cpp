/*
 * Times BuildYear on one category, with twelve months of invented scores. DepositYear must run
 * before the desk starts, so the loop covers only the yearly build and the check of its closing
 * message.
 */
#include <benchmark/benchmark.h>

#include "common/month.h"
#include "support/month_steps.h"
#include "support/scored_ranking.h"

namespace lumbo::test {
namespace {

void DepositYear(Desk& desk, Category band, int entrants) {
  int turn = 0;
  for (const QString& month : MonthNames()) {
    FinalScores scores;
    for (int entrant = 0; entrant < entrants; ++entrant) {
      // 7919 and 9000 share no factor, so a month of up to 9000 entrants has no ties. The scores
      // run 7919, 6838, 5757 and so on, wrapping from 352 to 8271, which leaves the sort real
      // work.
      scores.emplace_back(QString("Q%1AAA").arg(entrant), ++turn * 7919 % 9000);
    }
    const auto half = scores.begin() + entrants / 2;
    DepositScores(desk, band, RankingKind::General, month + " 2024", scores);
    DepositScores(desk, band, RankingKind::Hp, month + " 2024", {scores.begin(), half});
    DepositScores(desk, band, RankingKind::Lp, month + " 2024", {half, scores.end()});
  }
}

// Twelve months merged, sorted and exported. At 1296 MHz the PDF file holds all three rankings.
void AnnualRanking(benchmark::State& state) {
  Desk desk;
  DepositYear(desk, Category::Eu4, static_cast<int>(state.range(0)));
  desk.Start("DICEMBRE 2024");
  while (state.KeepRunning()) {
    BuildYear(desk, Category::Eu4);
    if (!desk.LastMessage().contains("terminata correttamente")) state.SkipWithError("the export failed");
  }
}
BENCHMARK(AnnualRanking)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumbo::test
