/*
 * Measures the commands of the check window one by one, each under its own pair of counters. A
 * large month is generated, prepared and inserted through the desk, then the window is opened and
 * a single iteration runs the commands in a fixed order. That order matters, because the band must
 * be loaded before its logs can be found, compared and saved. The check after the loop marks the
 * run as failed if the archive or the saving did not come through.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <ctime>

#include "check/ui/check_window.h"
#include "generator/month.h"
#include "support/month_steps.h"

namespace lumbo::test {
namespace {

// Times one click and the painting that follows it, in milliseconds of real and of processor time.
void TimeClick(benchmark::State& state, const std::string& name, const std::function<void()>& click) {
  // Both clocks start before the click and are read after processEvents, so the pending paint
  // events are part of the time. With CLOCKS_PER_SEC at 1000000, 2500 ticks are stored as 2.5 ms.
  QElapsedTimer real;
  real.start();
  const std::clock_t start = std::clock();
  click();
  QApplication::processEvents();
  state.counters[name] = static_cast<double>(real.nsecsElapsed()) / 1e6;
  state.counters[name + "_cpu"] = 1e3 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// The first, and so the slowest, use of each command of the check window, with the large month.
void CheckWindowClicks(benchmark::State& state) {
  const generator::Month month = generator::Generate(generator::LargeMonth());
  const generator::Log& log = month.Bands.front().Logs.back();
  const QString worked = log.Qsos.front().Call;
  const QString locator = log.Qsos.front().Square + "MM";
  Desk desk;
  generator::WriteInputs(month, desk.Folders.ProgramDir());
  desk.Start();
  PrepareLogs(desk);
  InsertLogs(desk);
  desk.Click("controlla_locatori");
  QApplication::processEvents();

  auto& window = *desk.Find<check::FT8_02_Controlli>("FT8_02_Controlli");
  QString row;
  // The null receiver drops every slot connected to this signal. From here on a request for a
  // check only stores its row, which ShowRow needs further down, and the usual handler no longer
  // answers it.
  QObject::disconnect(&window, &check::FT8_02_Controlli::CheckRequested, nullptr, nullptr);
  QObject::connect(&window, &check::FT8_02_Controlli::CheckRequested,
                   [&](Category, const QString& requested) { row = requested; });
  desk.Operator.Inputs = {locator.left(4)};

  for ([[maybe_unused]] auto iteration : state) {
    TimeClick(state, "load", [&] { desk.Click("Option3"); });
    desk.Type("sigla_call", log.Owner.Call);
    TimeClick(state, "find", [&] { desk.Click("vai_a_un_call"); });
    TimeClick(state, "archive_list", [&] { desk.Click("espandi_archivio"); });
    TimeClick(state, "archive_search", [&] { desk.Click("cerca"); });
    TimeClick(state, "start", [&] { desk.Press("listacall_banda", Qt::Key_Return); });
    TimeClick(state, "two_logs", [&] { window.TwoLogs().ShowTimeError(worked); });
    TimeClick(state, "other_log", [&] { desk.ClickRow("List_log_call_esame", 50); });
    TimeClick(state, "compare", [&] { window.TwoLogs().ShowNotInLog(worked); });
    TimeClick(state, "both_sides", [&] { window.TwoLogs().SearchInLogOf(worked, worked); });
    TimeClick(state, "database", [&] { window.Searches().database(worked); });
    TimeClick(state, "call_and_square", [&] { window.Searches().CercaDtbIaru(worked, locator); });
    TimeClick(state, "look_alikes", [&] { window.Searches().Tutti_call(worked); });
    TimeClick(state, "near_locator", [&] { window.Searches().Tutti_loc(locator); });
    TimeClick(state, "heard_in_locator", [&] { window.Searches().ric_in_quel_locatore(worked, locator); });
    // Left out of the timing: these two calls put the window in the state that saving starts from,
    // so that "save" covers UpdateRanking and its painting alone.
    window.BeginCheck();
    window.ShowRow({.Row = row, .UniqueStageReached = true});
    TimeClick(state, "save", [&] { window.UpdateRanking(); });
  }
  if (!desk.IsVisible("prossimo") || window.Archive().Records().size() != 30'000) {
    state.SkipWithError("The archive was not loaded, or the ranking not saved");
  }
}
// One iteration only, since a second would no longer be the first use and would overwrite the
// counters, which are kept by name.
BENCHMARK(CheckWindowClicks)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumbo::test
