/*
 * Checks the generator of test months against rules worked out afresh here and against the program
 * itself. Disagreements compares every log of a band with the others, and the tests expect it to
 * find nothing in a month without errors and exactly the planted ones otherwise. The remaining
 * tests cover expected scores, the calendar and a start of the program on generated files.
 */
#include <QHash>
#include <QSet>

#include "check/archive/call_archive.h"
#include "common/locator.h"
#include "common/month.h"
#include "generator/month.h"
#include "support/desk.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

using namespace generator;

// Every QSO that the other logs do not bear out, as "owner worked what".
QStringList Disagreements(const BandMonth& band) {
  // Both tables must be complete before any QSO is judged, since its other side may be in a log
  // further on.
  QHash<QString, const Log*> logOf;
  QHash<QString, int> presences;
  for (const Log& log : band.Logs) {
    logOf.insert(log.Owner.Call, &log);
    for (const Qso& qso : log.Qsos) ++presences[qso.Call];
  }
  QStringList found;
  for (const Log& log : band.Logs) {
    for (const Qso& qso : log.Qsos) {
      const auto note = [&](const char* what) { found.append(log.Owner.Call + ' ' + qso.Call + ' ' + what); };
      // QsoWith gives the first QSO with a call, so a second one with the same call has another
      // address.
      if (log.QsoWith(qso.Call) != &qso || qso.Call == log.Owner.Call) note("repeated");
      if (qso.Km != QrbPoints(SquareReduced(log.Owner.Locator), SquareReduced(qso.Square))) note("km");
      const Log* const other = logOf.value(qso.Call);
      if (!other) {
        // A station without a log can only be borne out by being heard often enough: three QSOs in
        // the band are too few, four will do.
        if (presences[qso.Call] < 4) note("rare");
        continue;
      }
      const Qso* const answer = other->QsoWith(log.Owner.Call);
      if (qso.Square != other->Owner.Square()) note("locator");
      if (!answer) note("missing");
      // The generator logs the two sides 15 seconds apart, which passes, while a planted error
      // moves the time by at least 20 minutes.
      if (answer && std::abs(answer->Time.secsTo(qso.Time)) > 60) note("time");
    }
  }
  found.sort();
  return found;
}

TEST(Generator, LogsAgreeUnlessErrorsArePlanted) {
  // Even and odd counts both matter. In an even ring the station opposite would be worked twice if
  // every log took its turn, as with 4 logs at distance 2, and that would show up as "repeated".
  for (const int logs : {1, 2, 4, 5, 12, 29, 30, 31, 120}) {
    for (const unsigned seed : {1U, 2U, 3U}) {
      for (const BandMonth& band : Generate({.Seed = seed, .LogsPerBand = logs}).Bands) {
        EXPECT_THAT(logs < 4 ? Disagreements(band).filter("missing") : Disagreements(band), IsEmpty())
            << logs << " logs, seed " << seed;
      }
    }
  }
}

TEST(Generator, TheLargeMonthHasEqualLogsAndAFullArchive) {
  const Month month = Generate(LargeMonth(150));
  ASSERT_THAT(month.Bands, SizeIs(1));
  // The ring gives each log 80 QSOs, 40 distances on either side. The other 20 come from 300
  // stations without a log, each heard in 10 logs.
  EXPECT_THAT(month.Bands[0].Logs, testing::AllOf(SizeIs(150), Each(testing::Field(&Log::Qsos, SizeIs(100)))));
  EXPECT_THAT(Disagreements(month.Bands[0]), IsEmpty());
  EXPECT_EQ(ArchiveBytes(month.Archive).size(), 30'000 * 36);
}

TEST(Generator, ListsExactlyTheErrorsThatItPlanted) {
  for (const BandMonth& band : Generate({.Errors = {3, 3, 3, 3}}).Bands) {
    QStringList expected;
    for (const Log& log : band.Logs) {
      for (const PlantedError& finding : FindingsOf(band, log.Owner.Call)) {
        // Indexed by the kind, so the order must be that of ErrorKind. A wrong locator brings no "
        // km" with it, because planting it also recomputes the distance.
        const char* const seenAs[] = {" locator", " time", " rare", " missing"};
        expected.append(finding.Owner + ' ' + finding.WorkedCall + seenAs[static_cast<int>(finding.Kind)]);
        // A miscopied call shows twice: the wrong call is heard only once, and the station really
        // worked finds no answer in this log.
        if (finding.Kind == ErrorKind::MiscopiedCall)
          expected.append(finding.Correct + ' ' + finding.Owner + " missing");
      }
    }
    expected.sort();
    EXPECT_THAT(band.Errors, SizeIs(12));
    EXPECT_EQ(Disagreements(band), expected);
  }
  // Three logs make at most three pairs, and a pair takes only one error, so the fourth finds no
  // place.
  EXPECT_THROW(Generate({.LogsPerBand = 3, .Errors = {.WrongTimes = 4}}), std::invalid_argument);
}

TEST(Generator, APenaltyCostsTheSquareUnlessTheQsoIsOnlyMissingFromTheOtherLog) {
  const Log log{.Qsos = {{.Call = "A", .Square = "JN45", .Km = 1},
                         {.Call = "B", .Square = "JN55", .Km = 156},
                         {.Call = "C", .Square = "JN46", .Km = 111},
                         {.Call = "D", .Square = "JN45", .Km = 1}}};
  const Result result = ExpectedResult(
      log, {{.Kind = ErrorKind::WrongTime, .WorkedCall = "B"}, {.Kind = ErrorKind::NotInLog, .WorkedCall = "C"}});
  // Both QSOs lose their distance: 156 + 111.
  EXPECT_EQ(result.DeductedKm, 267);
  // A and D remain as QSOs. The squares are JN45 and JN46, which C keeps because it is only
  // missing from the other log; JN55 goes with B.
  EXPECT_EQ(result.FinalScore, 2 * 2);
}

TEST(Generator, MonthsOfOneSeedShareTheirStationsAndFollowTheCalendar) {
  const Station first = Generate({}).Bands[0].Logs[0].Owner;
  for (int number = 0; number < 24; ++number) {
    // Runs through 2023 and 2024, so it meets the months of 2023 that were held a week later.
    // Number 14 is March 2024.
    const Month month = Generate({.Year = 2023 + number / 12, .MonthNumber = 1 + number % 12, .LogsPerBand = 4});
    // LogOf throws if the station has no log in that month, so this checks its presence as well as
    // its locator.
    EXPECT_EQ(month.Bands[0].LogOf(first.Call).Owner.Locator, first.Locator);
    for (const BandMonth& band : month.Bands) {
      // For MARZO 2024 and 2EU this is "2EU 240306", the first Wednesday.
      EXPECT_EQ(band.Category + band.Day.toString(" yyMMdd"),
                leggi_date_FT8(*CategoryOfCode(band.Category), month.Label));
    }
  }
}

TEST(Generator, TheExampleStartsWithTwoClicksAndNoComplaint) {
  Desk desk;
  const Month month = Generate(ExampleMonth());
  // The files have to be in place before the launch.
  WriteInputs(month, desk.Folders.ProgramDir());
  WriteWorkFolder(month, desk.Folders.ProgramDir());
  desk.Launch();
  desk.Click("OK_mese");
  desk.Click("OK_config");
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
  EXPECT_THAT(desk.Text("FT8_01_input"), HasText("MARZO 2024"));
  EXPECT_TRUE(desk.IsEnabled("Converti_adif"));
  EXPECT_THAT(desk.List("00 Log ADIF", "*.adi"), SizeIs(36));

  check::CallArchive archive(desk.Services, desk.Folders);
  archive.Load();
  // A station that sent no log, from the end of the last band's list, to show that the archive
  // also covers those that were only heard.
  const Station& heard = month.Bands.back().WithoutLog.back();
  EXPECT_TRUE(archive.Holds(heard.Call, heard.Square() + "MM"));
}

}  // namespace
}  // namespace lumbo::test
