#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <ctime>
#include <numeric>

#include "generator/month.h"
#include "support/month_steps.h"

namespace lumbo::test {
namespace {

// These may take their time. Opening step 4 reads the total libraries of all bands. The nameless action is the
// program's start, and leaving one of steps 0 to 2 deletes all the files that its run has used up.
const QStringList kLoadsABand{"step4 controlla_locatori", "step4 Option3", "step5 Generale_2EU", "step5 HP2EU",
                              "step5 LP2EU"};
const QStringList kRunsABatch{"start ",           "step0 rinomina",   "step0 torna_menu",
                              "step1 rinomina",   "step1 torna_menu", "step2 rinomina",
                              "step2 torna_menu", "step3 caricaedi",  "step6 crea_cla_band_xls_01"};

// What the operator waited for: one start, click or key, until the windows were painted.
struct Wait {
  QString Control;  // after its step's name
  double RealMs = 0;
  double CpuMs = 0;
  double PaintingMs = 0;  // a part of RealMs
};
using Waits = std::vector<Wait>;

// The desk's own work between the actions, such as its search for controls, is left out.
Waits TimeActions(Desk& desk, const QString& step, const std::function<void()>& work) {
  Waits waits;
  QElapsedTimer real;
  std::clock_t cpu = 0;
  desk.BeforeAction = [&](const QString& control) {
    waits.push_back({step + ' ' + control});
    cpu = std::clock();
    real.start();
  };
  desk.AfterAction = [&] {
    const qint64 handled = real.nsecsElapsed();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    waits.back().RealMs = static_cast<double>(real.nsecsElapsed()) / 1e6;
    waits.back().PaintingMs = static_cast<double>(real.nsecsElapsed() - handled) / 1e6;
    waits.back().CpuMs = 1e3 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
  };
  work();
  desk.BeforeAction = [](const QString&) {};
  desk.AfterAction = [] {};
  return waits;
}

double Seconds(const Waits& waits, double Wait::*time) {
  return std::transform_reduce(waits.begin(), waits.end(), 0.0, std::plus(), std::mem_fn(time)) / 1e3;
}

Wait Longest(const Waits& waits, double Wait::*time, const std::function<bool(const QString&)>& counts) {
  Wait longest;
  for (const Wait& wait : waits) {
    if (counts(wait.Control) && wait.*time > longest.*time) longest = wait;
  }
  return longest;
}

bool LoadsABand(const QString& control) { return kLoadsABand.contains(control); }

bool IsPlainClick(const QString& control) { return !LoadsABand(control) && !kRunsABatch.contains(control); }

// The most that this process has held so far, so run each size in a process of its own. 0 where Linux does not tell.
double PeakMegabytes() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  return QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0).toDouble() * 1024 / 1e6;
}

// The large month, with one error of each kind for every ten logs.
void WriteMonth(Desk& desk, int logs) {
  generator::Recipe recipe = generator::LargeMonth(logs);
  recipe.Errors = {logs / 10, logs / 10, logs / 10, logs / 10};
  generator::WriteInputs(generator::Generate(recipe), desk.Folders.ProgramDir());
}

void ReportTotals(benchmark::State& state, const Waits& road) {
  const Wait click = Longest(road, &Wait::RealMs, IsPlainClick);
  state.SetIterationTime(Seconds(road, &Wait::RealMs));
  state.SetLabel("slowest click: " + click.Control.toStdString());
  state.counters["total_cpu_s"] = Seconds(road, &Wait::CpuMs);
  state.counters["painting_s"] = Seconds(road, &Wait::PaintingMs);
  state.counters["clicks_above_50_ms"] = static_cast<double>(std::count_if(
      road.begin(), road.end(), [](const Wait& wait) { return IsPlainClick(wait.Control) && wait.RealMs > 50; }));
  state.counters["actions"] = static_cast<double>(road.size());
  state.counters["slowest_click_ms"] = click.RealMs;
  state.counters["slowest_click_cpu_ms"] = Longest(road, &Wait::CpuMs, IsPlainClick).CpuMs;
  state.counters["slowest_load_ms"] = Longest(road, &Wait::RealMs, LoadsABand).RealMs;
  state.counters["peak_mb"] = PeakMegabytes();
}

// From the program's start through steps 0 to 6, with every finding accepted.
void Road(benchmark::State& state) {
  Desk desk;
  WriteMonth(desk, static_cast<int>(state.range(0)));
  size_t findings = 0;
  const std::vector<std::pair<std::string, std::function<void()>>> steps{
      {"start", [&] { desk.Start(); }},
      {"step0", [&] { WorkPreparation(desk, "Converti_adif"); }},
      {"step1", [&] { WorkPreparation(desk, "restore_1KM"); }},
      {"step2", [&] { WorkPreparation(desk, "Rinomina_ita"); }},
      {"step3", [&] { InsertLogs(desk); }},
      {"step4", [&] { findings = CheckBand(desk, Category::Eu2).size(); }},
      {"step5", [&] { ScoreBand(desk, Category::Eu2); }},
      {"step6", [&] { ExportMonth(desk); }}};

  for ([[maybe_unused]] auto iteration : state) {
    Waits road;
    for (const auto& [name, work] : steps) {
      const Waits waits = TimeActions(desk, QString::fromStdString(name), work);
      state.counters[name + "_s"] = Seconds(waits, &Wait::RealMs);
      road.insert(road.end(), waits.begin(), waits.end());
    }
    ReportTotals(state, road);
  }
  state.counters["findings"] = static_cast<double>(findings);
  if (!desk.LastMessage().contains("terminata correttamente")) state.SkipWithError("The month was not exported");
}
BENCHMARK(Road)->Arg(100)->Arg(300)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace lumbo::test
