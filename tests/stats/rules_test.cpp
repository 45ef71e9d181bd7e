/*
 * Checks the rules behind the statistics without using the window: the area and country of a call,
 * which calls count as one, the distance classes, the report lines and the hourly chart. Small
 * lists of QSO lines go straight into the computing functions, and the expected values sit on both
 * sides of each limit. The areas also depend on a table of club stations, which is read from a
 * settings file written for the test.
 */
#include <QTemporaryDir>

#include "stats/band_statistics.h"
#include "stats/hourly_chart.h"
#include "stats/report.h"
#include "stats/statistics_desk.h"

namespace lumbo::test {
namespace {

using namespace stats;

// The dash keeps a call without an area apart from every real label.
QString LabelOf(std::optional<Area> area) { return area ? AreaLabel(*area) : "-"; }

// value() throws when a band has no activity, so a test fails there instead of going on with empty
// figures.
BandActivity ActivityOf(Category category, const QStringList& library, const QStringList& entrants = {}) {
  return ComputeBand(category, {.QsoLibrary = library, .Entrants = entrants}, {}).Activity.value();
}

TEST(CallAreas, FollowPortableFormThenPrefixThenDigit) {
  const QTemporaryDir folder;
  // The second call is in small letters and still has to match IQ3QB below. The table gives
  // stations with the same IQ3 prefix different areas.
  Files().WriteLines(folder.filePath("settings.ini"), {"ClubStationsIN3=IQ3QA, iq3qb", "ClubStationsIS0=IQ0QA",
                                                       "ClubStationsIV3=IQ3QV", "ClubStationsI3=IQ3QI"});
  const ClubStations clubs = ReadSettings(folder.path()).ClubStationTable;
  // Entrant repeats OnAir unless a case gives both. They differ where the two functions disagree:
  // IQ3QZ is in no club list, so it has no area on the air but counts as I 3 when it enters.
  const struct {
    QString Call, OnAir, Entrant = OnAir;
  } cases[] = {
      {"IK2QQA", "I 2"},     {"IK2QQA/P", "I 2"},     {"IK2QQA/3", "I 3"}, {"IK2QQA/IN3", "IN3"}, {"IK2QQA/IM0", "IS0"},
      {"IN3QQA/IT9", "I 9"}, {"IX1QQA/P", "IX1"},     {"IV3QQA/5", "IV3"}, {"IK7QQA/91", "I 1"},  {"I5Q/P", "I 5"},
      {"IW3AQQ", "IN3"},     {"IW3DQQ", "IN3"},       {"IW3EQQ", "I 3"},   {"IW3PQQ", "I 3"},     {"IW3QQQ", "IV3"},
      {"IW0TQQ", "I 0"},     {"IW0UQQ", "IS0"},       {"IM0QQA", "IS0"},   {"IT9QQA", "I 9"},     {"IZ3QQA", "I 3"},
      {"I3QQA", "I 3"},      {"IQ3QB", "IN3"},        {"IQ0QA/P", "IS0"},  {"IQ3QV", "IV3"},      {"IQ3QI", "I 3"},
      {"IQ3QZ", "-", "I 3"}, {"I31QQ", "I 3", "I 1"}, {"DL1QQA", "-"},     {"IW3", "-", "I 3"},   {"", "-"}};
  for (const auto& each : cases) {
    EXPECT_EQ(LabelOf(AreaOnAir(each.Call, clubs)), each.OnAir) << qPrintable(each.Call);
    EXPECT_EQ(LabelOf(AreaOfEntrant(each.Call, clubs)), each.Entrant) << qPrintable(each.Call);
  }
}

TEST(Countries, TheLongestPrefixDecides) {
  // HB0 and EA9 have rows of their own beside HB9 and EA6, so the longer prefix must win. Several
  // prefixes may share a row, as FG and TK do with 7.
  const QMap<QString, int> rows{{"HB0QQ", 39}, {"HB9QQ", 8},  {"EH8QQ", 47}, {"EA9QQ", 53}, {"EA6QQ", 6},
                                {"CT9QQ", 41}, {"GM4QQ", 40}, {"MI0QQ", 52}, {"MM0QQ", 27}, {"GD4QQ", 27},
                                {"FG5QQ", 7},  {"TK5QQ", 7},  {"R2QQ", 28},  {"SK6QQ", 32}, {"SN2QQ", 11}};
  for (const QString& call : rows.keys()) EXPECT_EQ(CountryRowOf(call), rows[call]) << qPrintable(call);

  // Four calls are foreign with a country: two from DL, one from GW and one from ZB. Those in
  // OtherCalls are not part of that total, but together they add one country. Small letters make
  // dl1qq an unknown call.
  const CallClasses classes = ClassifyCalls(
      {"DL1QQ/P", "DK2QQ", "HV0QQ", "1A0QQ", "2D0QQ", "UB3QQ", "dl1qq", "IQ3QZ", "IK2QQ/P", "GW4QQ", "ZB2QQ"}, {});
  EXPECT_THAT(classes.OtherCalls, ElementsAre("2D0QQ", "UB3QQ", "dl1qq", "IQ3QZ"));
  EXPECT_EQ(classes.PortableOnAirCount, 2);
  EXPECT_EQ(classes.ForeignCallTotal(), 4);
  EXPECT_EQ(classes.CountryCount(), 5);  // DL, GW, ZB, the others and Italy
  // The older count gives one call and two countries fewer for the same input, and that difference
  // is kept on purpose by this check.
  EXPECT_EQ(CountCountriesOld(classes).ForeignCallTotal, 3);
  EXPECT_EQ(CountCountriesOld(classes).CountryCount, 3);
}

TEST(Countries, SummaryStandsInZones) {
  const QStringList lines = CountrySummaryLines(ClassifyCalls({"IT9QQ", "DL1QQ/P", "EA9QQ", "T94QQ", "4X1QQ"}, {}));
  ASSERT_THAT(lines, SizeIs(38));
  EXPECT_EQ(lines[12], "IT9   1 ");
  // The 3 foreign calls are DL, EA9 and T9. 4X1QQ has no entry of its own and stands apart under
  // Altri.
  EXPECT_EQ(lines[14], "TOT ITALIA   1              TOT ESTERO     3            PORTATILI      1             ");
  EXPECT_EQ(lines[19], "CT  : 0       ct9 :         DL  : 1       EA  : 0       EA8 : 0 ");
  EXPECT_THAT(lines.mid(35),
              ElementsAre("Z3  : 0       ZA  : 0       ZB  : 0       GI  : 0       EA9  : 1 ", "  ", "Altri 1 "));
  // T94QQ is part of the foreign total above although no entry shows it. The ct9 entry has no
  // number, so it does not match either pattern.
  EXPECT_EQ(lines.join(' ').count(": 0") + lines.join(' ').count(": 1"), 47);  // all but T9
}

TEST(BandStatistics, CallsAreOneOnlyWhenTheyDifferInAPortableSuffix) {
  QStringList library;
  for (const char* call : {"IK2QQB", "IK2QQA/P", "IK2QQA", "I2Q/IS0", "I2Q", "DL/IK2QQA/P", "DL/IK2QQA", "DL/IK2QQB",
                           "ERROR", "DELETED", ""}) {
    library << QsoLine("I1OWN", call, "JN45MM", 10);
  }
  const QStringList entrants{logs::entrants::Line({"I1MUTE", "JN45MM"})};
  // The portable form merges with the plain call, but DL/IK2QQA stays apart from IK2QQA. ERROR,
  // DELETED and the empty call are dropped. Eu2 adds the entrant who made no QSO and Eu3 adds the
  // owner of the QSOs, so each list has one call that the other lacks.
  EXPECT_THAT(ActivityOf(Category::Eu2, library, entrants).OnAirCalls,
              ElementsAre("DL/IK2QQA", "DL/IK2QQB", "I1MUTE", "I2Q", "IK2QQA", "IK2QQB"));
  EXPECT_THAT(ActivityOf(Category::Eu3, library, entrants).OnAirCalls,
              ElementsAre("DL/IK2QQA", "DL/IK2QQB", "I1OWN", "I2Q", "IK2QQA", "IK2QQB"));
}

TEST(BandStatistics, EveryQsoWithPointsIsInOneDistanceClass) {
  QStringList library;
  // The values lie on both sides of each limit, so a limit that is off by one moves a count. The 0
  // falls in no class.
  for (const int km : {0, 1, 100, 101, 300, 301, 500, 501, 700, 701, 900, 901, 999, 1000, 12345}) {
    library << QsoLine("I1OWN", "I2QQA", "JN45MM", km);
  }
  // Equals the longest distance but comes later, so the first owner must keep the DX.
  library << QsoLine("I1LATE", "I2QQA", "JN45MM", 12345);
  EXPECT_THAT(ActivityOf(Category::Eu2, library).QrbClassCount, ElementsAre(2, 2, 2, 2, 2, 2, 3));
  const BandActivity activity = ActivityOf(Category::Eu4, library);
  // Eu4 has six classes. Its last one holds 901, 999, 1000 and 12345 twice, which are two classes
  // in Eu2.
  EXPECT_THAT(activity.QrbClassCount, ElementsAre(2, 2, 2, 2, 2, 5));
  EXPECT_EQ(activity.Dx.Points, 12345);
  EXPECT_EQ(activity.Dx.Owner, "I1OWN");
}

TEST(BandStatistics, ABandWithoutQsosReportsZeros) {
  // The stores are there but empty, and the ranking has just its header. The report is then
  // written in full with zeros, and the DX line stays blank.
  const BandStores stores{.Ranking = {{ranking_row::kHeader}}, .QsoLibrary = QStringList(), .Entrants = QStringList()};
  EXPECT_THAT(ReportLines(ComputeBand(Category::Eu4, stores, {}), "MARZO 2024"),
              ElementsAre("Categoria 4EU - 1296 MHz MARZO 2024", "  ", "Log totali     0 ", "Qso totali     0 ",
                          "QRB DX         0 ", "QSO DX           ", "QRB Totale     0 ", "Call in aria   0 ",
                          "Call esteri    0 ", "Call ita       0 ", "Paesi esteri   0 ", "Paesi totali   0 ", "  ",
                          "Locatori       0 ", "SQR. tot       0 ", "Field          0 ", QString(27, '-')));
}

QStringList SumLines(std::initializer_list<std::pair<const char*, int>> qsosAtTimes) {
  QStringList lines;
  // Makes one line for each QSO; a count of 0 adds none.
  for (const auto& [time, count] : qsosAtTimes) lines += QStringList(count, QString("240306;") + time + ";I2QQA");
  return lines;
}

TEST(HourlyChart, SlotsAreUnevenAndLateQsosOnlyCount) {
  // The 9 QSOs at 15:59 and the 9 without a time fall in no slot. The first slot has 5 + 7 = 12,
  // and the fourth has 1 + 3 = 4.
  const HourlyChart chart = ComputeHourlyChart(SumLines({{"1559", 9},
                                                         {"1600", 5},
                                                         {"1759", 7},
                                                         {"1800", 3},
                                                         {"2000", 1},
                                                         {"2104", 3},
                                                         {"2105", 30},
                                                         {"2159", 30},
                                                         {"2200", 100},
                                                         {"2359", 1},
                                                         {"", 9}}),
                                               6);
  QStringList rows;
  for (const auto& row : chart.Rows) rows << QString("%1 %2 %3").arg(row.Qsos).arg(row.Bar).arg(row.Average);
  // With 6 entrants the averages are 12 / 6 = 2 and 4 / 6 = ,67, without a leading zero. The last
  // slot counts all 161, but its bar and average stop before 22:00: 30 + 30 = 60, and 60 / 6 = 10.
  EXPECT_THAT(rows, ElementsAre("12 12 2,", "3 3 ,5", "0 0 ,", "4 4 ,67", "161 60 10,"));
  // The late QSOs are part of the total: 12 + 3 + 0 + 4 + 161 = 180.
  EXPECT_EQ(chart.ChartTotal, 180);
  EXPECT_EQ(chart.ChartScale, 500);
}

TEST(HourlyChart, ScaleHoldsTheLargestSlotAndNoBarIsCut) {
  // A slot equal to a step still fits it, and one QSO more moves to the next: 500 stays at 500,
  // 501 needs 1000.
  for (const auto& [qsos, scale] :
       {std::pair(0, 100), {100, 100}, {500, 500}, {501, 1000}, {20000, 20000}, {20001, 30000}, {40000, 40000}}) {
    // With 0 entrants there is nothing to divide by, so the average stays empty.
    const HourlyChart chart = ComputeHourlyChart(SumLines({{"1900", qsos}}), 0);
    EXPECT_EQ(chart.ChartScale, scale);
    EXPECT_EQ(chart.Rows[2].Bar, qsos);
    EXPECT_EQ(chart.Rows[2].Average, "");
  }
}

}  // namespace
}  // namespace lumbo::test
