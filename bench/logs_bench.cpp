#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "generator/month.h"
#include "support/month_steps.h"

namespace lumbo::test {
namespace {

void FillInbox(Desk& desk, int logs) {
  generator::WriteInputs(generator::Generate(generator::LargeMonth(logs)), desk.Folders.ProgramDir());
  desk.Start();
  PrepareLogs(desk);
}

// One turbo run through this many logs of 100 QSOs. The counters give the cost of a log at either end of the run.
void InsertLargeMonth(benchmark::State& state) {
  constexpr qsizetype kSample = 100;
  const auto logs = static_cast<int>(state.range(0));
  Desk desk;
  FillInbox(desk, logs);

  QElapsedTimer clock;
  QList<qint64> storedAt;
  desk.Disk.BeforeChange = [&](const QString& path) {
    // A log is stored under its new name, and then its old one in the inbox goes.
    if (path.endsWith(".edi") && !path.contains(desk.Folders.InboxDir())) storedAt.append(clock.nsecsElapsed());
  };
  clock.start();
  for ([[maybe_unused]] auto iteration : state) InsertLogs(desk);
  if (storedAt.size() != logs) return state.SkipWithError("Not every log was inserted");

  const auto msPerLog = [&](qsizetype first) {
    return static_cast<double>(storedAt[first + kSample] - storedAt[first]) / kSample / 1e6;
  };
  state.counters["first_ms"] = msPerLog(0);
  state.counters["last_ms"] = msPerLog(logs - 1 - kSample);
}
BENCHMARK(InsertLargeMonth)->Arg(250)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The confirmed click that takes one log out of the large month.
void DeleteOneLog(benchmark::State& state) {
  Desk desk;
  FillInbox(desk, 1000);
  InsertLogs(desk);
  for (const char* control : {"controlla_locatori", "Option3", "Visualizza_solo_classifica", "Cancella_log"}) {
    desk.Click(control);
  }
  desk.Operator.StandingAnswer = Answer::Yes;
  for ([[maybe_unused]] auto iteration : state) desk.ClickRow("visualizza_classifica", 1);
  if (desk.List(desk.Folders.InboxDir()).size() != state.max_iterations) state.SkipWithError("A log was not deleted");
}
BENCHMARK(DeleteOneLog)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumbo::test
