#include <benchmark/benchmark.h>

#include "generator/month.h"
#include "support/month_steps.h"

namespace lumbo::test {
namespace {

// The button "Calcola", with all its files, for this many logs of 100 QSOs.
void StatisticsOfLargeMonth(benchmark::State& state) {
  const auto logs = static_cast<int>(state.range(0));
  Desk desk;
  generator::WriteInputs(generator::Generate(generator::LargeMonth(logs)), desk.Folders.ProgramDir());
  desk.Start();
  PrepareLogs(desk);
  InsertLogs(desk);
  desk.Click("statistiche");
  for ([[maybe_unused]] auto iteration : state) desk.Click("calcola_qso");
  if (desk.Text("qso_144_tot").toInt() != logs * 100) state.SkipWithError("Not every QSO was counted");
}
BENCHMARK(StatisticsOfLargeMonth)->Arg(1000)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumbo::test
