#include <benchmark/benchmark.h>

#include "common/ranking_row.h"
#include "generator/month.h"
#include "support/month_steps.h"

namespace lumbo::test {
namespace {

constexpr int kLogs = 1000;

// Its logs all agree, so writing "no errors" into every row stands in for the check.
void LoadLargeRanking(Desk& desk) {
  generator::WriteInputs(generator::Generate(generator::LargeMonth(kLogs)), desk.Folders.ProgramDir());
  desk.Start();
  PrepareLogs(desk);
  InsertLogs(desk);
  const QString path = desk.Folders.RankingFile(Category::Eu2, "MARZO 2024");
  QStringList lines = desk.ReadLines(path);
  for (qsizetype row = 1; row < lines.size(); ++row) PutField(lines[row], ranking_row::kErrors, SignColumn(0));
  desk.WriteLines(path, lines);
  for (const char* control : {"CalcoloBonus", "Carica_classold", "Option2", "Generale_2EU"}) desk.Click(control);
  desk.ClickRow("listacall", 0);
}

// One entrant scored and written back with the Down key: the mean of the whole ranking, with the indexing of the QSOs
// for the first and the sort after the last.
void ScoreOneEntrant(benchmark::State& state) {
  Desk desk;
  LoadLargeRanking(desk);
  for ([[maybe_unused]] auto iteration : state) desk.Press("listacall", Qt::Key_Down);
  if (!desk.IsVisible("Ordina_salva_cla")) state.SkipWithError("The last entrant was not scored");
}
BENCHMARK(ScoreOneEntrant)->Iterations(kLogs)->Unit(benchmark::kMillisecond);

// Once every row is scored, each write-back sorts the file as well.
void ScoreOneEntrantAgain(benchmark::State& state) {
  Desk desk;
  LoadLargeRanking(desk);
  for (int row = 0; row < kLogs; ++row) desk.Press("listacall", Qt::Key_Down);
  for ([[maybe_unused]] auto iteration : state) desk.Press("listacall", Qt::Key_Up);
  if (!desk.IsVisible("Ordina_salva_cla")) state.SkipWithError("The last entrant was not scored");
}
BENCHMARK(ScoreOneEntrantAgain)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumbo::test
