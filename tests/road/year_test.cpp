#include "common/ui/controls.h"
#include "generator/month.h"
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
    DepositMonth(desk);
    EXPECT_TRUE(desk.IsTicked("Carica_classifica"));

    for (const Category band : kCategories) {
      for (const generator::Log& log : month.Bands.at(static_cast<size_t>(band)).Logs) {
        Station& station = stations[band][log.Owner.Call];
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
      totals[call] = station.Points * station.Months;
    }
    return totals;
  }

  QTemporaryDir deposit;
  PerCategory<std::map<QString, Station>> stations;
};

QMap<QString, int> PublishedTotals(const SavedSheet& sheet) {
  QMap<QString, int> totals;
  QList<int> downwards;
  for (const QString& row : sheet.Rows.mid(4)) {
    downwards.append(row.section('|', 16, 16).toInt());
    totals[row.section('|', 1, 1)] = downwards.last();
  }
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

}  // namespace
}  // namespace lumbo::test
