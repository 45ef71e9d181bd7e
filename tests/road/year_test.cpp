/*
 * Works whole contest months through the program and checks the yearly ranking made from the
 * deposits they leave. The first test sums the generator's expected scores per station as the
 * months are worked, then compares them with the published sheets of each band. The second changes
 * a month after its deposit and expects the yearly step to hold back until the month is deposited
 * again. The desks of a test share one deposit folder, so each month has to be deposited before
 * the year is asked for.
 */
#include "common/text.h"
#include "common/ui/controls.h"
#include "generator/month.h"
#include "support/check_steps.h"
#include "support/month_steps.h"
#include "support/read_back.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

// January, February and April, each worked in a program folder of its own, with one deposit.
struct Year : testing::Test {
  struct Station {
    bool HighPower = false;
    int Months = 0;
    int Points = 0;
  };

  void WorkMonth(Desk& desk, int number, int logs) {
    const generator::Month month = generator::Generate({.MonthNumber = number, .LogsPerBand = logs, .QsosPerLog = 14});
    generator::WriteInputs(month, desk.Folders.ProgramDir());
    desk.Start(month.Label);
    PrepareLogs(desk);
    InsertLogs(desk);
    for (const Category band : kCategories) CheckBand(desk, band);
    for (const Category band : kCategories) ScoreBand(desk, band);
    ExportMonth(desk);
    DepositMonth(desk);
    EXPECT_TRUE(desk.IsTicked("Carica_classifica"));

    for (const Category band : kCategories) {
      for (const generator::Log& log : month.Bands.at(static_cast<size_t>(band)).Logs) {
        Station& station = stations[band][log.Owner.Call];
        // Overwritten by each month, so the last month worked decides the power class, while
        // points and months add up.
        station.HighPower = log.Owner.IsHighPower();
        station.Points += generator::ExpectedResult(log).FinalScore;
        ++station.Months;
      }
    }
  }

  QMap<QString, int> ExpectedTotals(Category band, RankingKind kind) const {
    QMap<QString, int> totals;
    for (const auto& [call, station] : stations[band]) {
      if (kind != RankingKind::General && station.HighPower != (kind == RankingKind::Hp)) continue;
      // The sum of the points is multiplied by the number of months with a log: 300 and 200 points
      // in two months give 500 * 2 = 1000.
      totals[call] = station.Points * station.Months;
    }
    return totals;
  }

  // Outlives the desks of a test, which is how a later desk finds the months of the earlier ones.
  QTemporaryDir deposit;
  PerCategory<std::map<QString, Station>> stations;
};

QMap<QString, int> PublishedTotals(const SavedSheet& sheet) {
  QMap<QString, int> totals;
  QList<int> downwards;
  // The first four rows are skipped as they hold no station. Sections count from 0, so the call is
  // the second field and the total the seventeenth.
  for (const QString& row : sheet.Rows.mid(4)) {
    downwards.append(row.section('|', 16, 16).toInt());
    totals[row.section('|', 1, 1)] = downwards.last();
  }
  // Sorted when read from the end means that totals never rise down the sheet; equal neighbours
  // pass.
  EXPECT_TRUE(std::is_sorted(downwards.rbegin(), downwards.rend()));
  return totals;
}

TEST_F(Year, ThreeMonthsGiveThePublishedTotals) {
  for (const auto& [number, logs] : {std::pair(1, 5), std::pair(2, 7)}) {
    Desk earlier(deposit.path());
    WorkMonth(earlier, number, logs);
  }
  Desk desk(deposit.path());
  WorkMonth(desk, 4, 6);

  for (const Category band : kCategories) {
    BuildYear(desk, band, [&] {
      // March was not worked, so its control is red. May is white although it was not worked
      // either, as it comes after April.
      EXPECT_THAT((QList{desk.Color("Febbraio"), desk.Color("Marzo"), desk.Color("Aprile"), desk.Color("Maggio")}),
                  ElementsAre(kWhite, kRed, kWhite, kWhite));
    });
    const QString published = desk.Path(Info(band).Band + " Classifica Annuale a APRILE 2024");
    const SavedWorkbook workbook = ReadWorkbook(published + ".xlsx");
    for (const RankingKind kind : kRankingKinds) {
      EXPECT_EQ(PublishedTotals(workbook.Sheets.at(static_cast<int>(kind))), ExpectedTotals(band, kind));
    }
    EXPECT_THAT(ReadPdfPages(published + ".pdf"), SizeIs(band == Category::Eu4 ? 3 : 2));
  }
}

// A NOT IN LOG is confirmed after step 7, so that the month in its folder is no longer the month in the deposit.
TEST_F(Year, MonthChangedAfterItsDepositIsNamedBeforeTheYearIsSummed) {
  const generator::Month month = generator::Generate({.MonthNumber = 1,
                                                      .Bands = {generator::Band::Mhz144},
                                                      .LogsPerBand = 5,
                                                      .QsosPerLog = 14,
                                                      .Errors = {.NotInLog = 1}});
  Desk desk(deposit.path());
  generator::WriteInputs(month, desk.Folders.ProgramDir());
  desk.Start(month.Label);
  PrepareLogs(desk);
  InsertLogs(desk);
  CheckBand(desk, Category::Eu2);
  ScoreBand(desk, Category::Eu2);
  ExportMonth(desk);
  DepositMonth(desk);

  const QString owner = month.Bands.front().Errors.front().Owner;
  OpenBand(desk, Category::Eu2);
  const QStringList rows = desk.Rows("listacall_banda");
  desk.Operator.StandingAnswer = Answer::Yes;  // to begin, and to check it again
  // The call is fitted to the width of 12 used in the list, so a longer call that starts alike
  // does not match. A row must match, since first() needs a list that is not empty.
  desk.DoubleClickRow("listacall_banda", static_cast<int>(rows.indexOf(rows.filter(Fit(owner, 12)).first())));
  desk.Operator.StandingAnswer.reset();
  AnswerFindings(desk, PlantedIn(month.Bands.front()));
  desk.Click("torna_menu");
  ScoreBand(desk, Category::Eu2);
  ExportMonth(desk);
  // Empties the messages so that the next check sees just those of the yearly button.
  desk.TakeMessages();

  desk.Click("cla_singoli_anno");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("le classifiche di GENNAIO 2024: 2EU")));
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_01_input"));
  // The second deposit of January needs a Yes; after it the same button opens the yearly window
  // without a message.
  desk.Operator.StandingAnswer = Answer::Yes;
  DepositMonth(desk);
  desk.Operator.StandingAnswer.reset();
  desk.TakeMessages();
  desk.Click("cla_singoli_anno");
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_16_Excel_annuale"));
}

}  // namespace
}  // namespace lumbo::test
