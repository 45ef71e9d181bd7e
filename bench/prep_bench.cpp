#include <benchmark/benchmark.h>

#include "generator/month.h"
#include "support/month_steps.h"

namespace lumbo::test {
namespace {

// Steps 0 to 2 through their windows, for this many logs of 100 QSOs.
void PrepareLargeMonth(benchmark::State& state) {
  const auto logs = static_cast<int>(state.range(0));
  Desk desk;
  generator::WriteInputs(generator::Generate(generator::LargeMonth(logs)), desk.Folders.ProgramDir());
  desk.Start();
  for ([[maybe_unused]] auto iteration : state) PrepareLogs(desk);
  if (desk.List(desk.Folders.InboxDir()).size() != logs) state.SkipWithError("Not every log reached the inbox");
}
BENCHMARK(PrepareLargeMonth)->Arg(250)->Arg(500)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumbo::test
