#include <benchmark/benchmark.h>

#include "support/month_steps.h"
#include "support/scored_rankings.h"

namespace lumbo::test {
namespace {

// Step 6 on one band of a thousand entrants. The export reads only the rankings, so their logs need not be there.
void ExportLargeMonth(benchmark::State& state) {
  Desk desk;
  PutScoredRankings(desk, Category::Eu2, 300, 700);
  desk.Start();
  for ([[maybe_unused]] auto iteration : state) {
    ExportMonth(desk);
    if (!desk.LastMessage().contains("terminata correttamente")) state.SkipWithError("the export failed");
  }
}
BENCHMARK(ExportLargeMonth)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace lumbo::test
