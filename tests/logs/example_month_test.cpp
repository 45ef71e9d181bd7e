/*
 * Inserts one generated month twice, log by log by hand and then in a turbo run on a second desk,
 * and requires both ways to leave identical files. The turbo desk is then compared, band by band,
 * with the results that the generator expects. Both desks get the same preparation, because their
 * snapshots are compared whole.
 */
#include "common/ranking_row.h"
#include "generator/month.h"
#include "support/desk.h"
#include "support/month_steps.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

void Prepare(Desk& desk, const generator::Month& month) {
  generator::WriteInputs(month, desk.Folders.ProgramDir());
  desk.Start(month.Label);
  PrepareLogs(desk);
}

// Both comparisons ignore the order of the lines. A library line holds the two calls at 12 columns
// each, then the square completed with MM, then the km.
void ExpectBandIsStored(Desk& desk, const generator::BandMonth& band, const QString& month) {
  const Category category = CategoryOfCode(band.Category).value();
  QStringList library;
  QStringList rows;
  for (const generator::Log& log : band.Logs) {
    const generator::Result result = generator::ExpectedResult(log);
    rows.append(QString("%1 %2 %3 %4").arg(log.Owner.Call).arg(log.Owner.Watts).arg(result.Qsos).arg(result.Km));
    for (const generator::Qso& qso : log.Qsos) {
      library.append(Fit(log.Owner.Call, 12) + Fit(qso.Call, 12) + qso.Square + "MM " + QString::number(qso.Km));
    }
  }
  QStringList ranked;
  for (const QString& row : desk.ReadLines(desk.Folders.RankingFile(category, month)).mid(1)) {
    EXPECT_EQ(row.size(), ranking_row::kCheckedWidth);
    ranked.append(ranking_row::CallOf(row) + ' ' + TrimmedField(row, ranking_row::kPower) + ' ' +
                  TrimmedField(row, ranking_row::kQsos) + ' ' + TrimmedField(row, ranking_row::kScore));
  }
  EXPECT_THAT(ranked, testing::UnorderedElementsAreArray(rows));
  EXPECT_THAT(desk.ReadLines(desk.Folders.StoreFile(category, Store::QsoLibrary)),
              testing::UnorderedElementsAreArray(library));
}

TEST(ExampleMonth, GoesInAlikeByHandAndByTurbo) {
  const generator::Month month = generator::Generate(generator::ExampleMonth());
  QMap<QString, QByteArray> byHand;
  {
    Desk desk;
    Prepare(desk, month);
    desk.Click("Ins_auto");
    // The count is read once, since the list shrinks as logs go in. With 20 waiting, the
    // screenshot catches a log that is loaded and not yet inserted.
    for (qsizetype waiting = desk.Rows("Lista_file_log").size(); waiting > 0; --waiting) {
      desk.Click("caricaedi");
      if (waiting == 20) desk.Screenshot("FT8_01_input", "example_log");
      desk.Click("Marcafile");
    }
    byHand = desk.Snapshot();
  }

  Desk desk;
  Prepare(desk, month);
  InsertLogs(desk);
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
  EXPECT_TRUE(desk.IsTicked("Inserire_log"));
  EXPECT_EQ(desk.Snapshot(), byHand);
  for (const generator::BandMonth& band : month.Bands) ExpectBandIsStored(desk, band, month.Label);
}

}  // namespace
}  // namespace lumbo::test
