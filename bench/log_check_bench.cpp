/*
 * Two benchmarks on the same large month: one calls the searches for findings directly for every
 * entrant of a band, the other clicks through the check window. InsertLargeMonth prepares both
 * outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "check/log_check/log_check.h"
#include "support/month_steps.h"

namespace lumbo::test {
namespace {

// A thousand logs of a hundred QSOs, inserted.
void InsertLargeMonth(Desk& desk) {
  generator::WriteInputs(generator::Generate(generator::LargeMonth()), desk.Folders.ProgramDir());
  desk.Start();
  PrepareLogs(desk);
  InsertLogs(desk);
}

// The band's stores are fetched once and shared by all entrants. The result is the sum of five
// searches per entrant, and the caller expects 0 because the generated logs agree.
size_t CountFindings(check::BandFiles& files, const check::CallArchive& archive) {
  const auto band = files.Library(Category::Eu2);
  const auto times = files.Times(Category::Eu2);
  const auto logged = files.TotalLibrary(Category::Eu2);
  const auto entrants = files.Entrants();
  size_t findings = 0;
  for (const check::Entrant& entrant : entrants->All()) {
    const check::ExaminedLog log({entrant.Call, entrant.Locator}, band, entrants);
    findings += FindLocatorDoubts(log).size() + FindDeclarationDoubts(log).size() +
                CompareTimes(*times, entrant.Call).Errors.size() + FindUniqueQsos(log, {}, archive).size() +
                SearchNotInLog(log, *logged, {}, true).size();
  }
  return findings;
}

// Reading and indexing the stores included.
void FindingsOfLargeMonth(benchmark::State& state) {
  Desk desk;
  InsertLargeMonth(desk);
  check::CallArchive archive(desk.Services, desk.Folders);
  archive.Load();
  for ([[maybe_unused]] auto iteration : state) {
    // Built anew in each iteration, so that no iteration profits from the objects of the one
    // before. The call archive is loaded once, above, and stays out of the time.
    logs::Roster roster(desk.Disk, desk.Folders);
    check::BandFiles files(desk.Disk, desk.Folders, roster);
    files.Prepare(Category::Eu2, [] {});
    if (CountFindings(files, archive) != 0) state.SkipWithError("The logs should all agree");
  }
}
// Processor time is taken for the whole process, so work done on other threads counts too.
BENCHMARK(FindingsOfLargeMonth)->MeasureProcessCPUTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// From the click on "prossimo" to the saved ranking, painted.
void CheckOneLogOfLargeMonth(benchmark::State& state) {
  Desk desk;
  InsertLargeMonth(desk);
  OpenBand(desk, Category::Eu2);
  desk.DoubleClickRow("listacall_banda", 1);
  for ([[maybe_unused]] auto iteration : state) {
    desk.Click("prossimo");
    QCoreApplication::processEvents();
  }
  if (!desk.IsVisible("prossimo")) state.SkipWithError("The last log was not saved");
}
// The count is fixed because the clicks work through the month's logs, of which there are a
// thousand.
BENCHMARK(CheckOneLogOfLargeMonth)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumbo::test
