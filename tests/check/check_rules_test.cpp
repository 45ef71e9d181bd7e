/*
 * Tests the rules of the check without opening its window: comparing calls, choosing the row to
 * offer, reading the call archive, searching it and the entrants, and building web addresses. The
 * rules that only compute get literal lists and have their result compared line by line. Those
 * that touch files, messages or the browser run on a Desk, which holds the settings and records
 * what was said and opened.
 */
#include "check/archive/call_archive.h"
#include "check/archive/online_pages.h"
#include "check/archive/searches.h"
#include "check/log_check/wildcard.h"
#include "check/ranking/band_ranking.h"
#include "check/view/call_comparison.h"
#include "check_fixtures.h"
#include "support/desk.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

using namespace check;

// Gives the logged calls the same time and record text, so that the rows of the result differ only
// in what the comparison makes of each call.
CallComparison Compared(const QString& examined, const QStringList& loggedCalls) {
  StationLog log;
  for (const QString& call : loggedCalls) log.push_back({.RecordAndCategory = "R", .Time = "1800", .Call = call});
  return CompareCalls(examined, "W", log);
}

TEST(CallComparison, Classes) {
  struct Case {
    QString Examined;
    QStringList Logged;
    // The end of each expected row, after the part that is the same for all. The order is that of
    // the log. A match without error ends the list: in the first case QX1AB follows the exact
    // QX1ABC and gets no row, though alone it would count as one error.
    QStringList Endings;
    QString CaptionEnd;
    QString Flags;  // one error, two missing, two misplaced
  };
  const Case cases[] = {
      {"QX1ABC", {"QX1ABZ", "QX1ABC", "QX1AB"}, {"(1 err.) QX1AB_", "(0 err.) QX1ABC"}, "0", "100"},
      {"QX1ABC", {"QX1ABC/P", "QX1AB"}, {"(0 err.) QX1ABC"}, "0", "000"},
      {"QX1AB", {"QX1ABB", "QX1AZ", "QX1AB"}, {"(1 err.) QX1A_", "(0 err.) QX1AB"}, "0", "100"},
      {"QX1ABC", {"QX1AB"}, {"(1 err.) QX1AB_"}, "2", "100"},
      {"QX1ABC", {"QX1ABZC"}, {"(1 err.) QX1AB_"}, "3", "100"},
      {"QX1ABC", {"QX1AYZ"}, {"(2 err.) QX1A__"}, "4", "010"},
      {"QX1ABC", {"QX1ACB"}, {"(2 err.) QX1A__"}, "", "001"},
      {"Q1AB", {"Q1BA"}, {}, "", "000"},
      {"QX1ABC", {"QX2ABC"}, {"(1 err.) QX_ABC", "(1 err.) QX_ABC"}, "5", "100"},
      {"Q1ABC", {"Q1ZABC", "DL9ZZZ"}, {"(1 err.) Q1ZABC"}, "6", "100"},
      {"HB9/QX1ACD/P", {"HB9/QX1ACD/P"}, {"(0 err.) HB9/QX1ACD/P"}, "0", "000"},
      {"HB9/QX1ACD/P", {"HB9/QX1ACD/M"}, {"(1 err.) HB9/QX1ACD/_"}, "2", "100"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(qPrintable(test.Logged.join(' ')));
    const CallComparison result = Compared(test.Examined, test.Logged);
    QStringList rows;
    // The common start comes from Compared: the W handed to CompareCalls, the time 1800 and the
    // record text R.
    for (const QString& ending : test.Endings) rows.append("W 1800;R        " + ending);
    EXPECT_EQ(result.Rows, rows);
    EXPECT_EQ(result.Caption.right(1), test.CaptionEnd);
    const Similarity found = result.Found;
    // The three flags print as 0 or 1 and are compared as one string: 010 means that only two
    // missing characters were found.
    EXPECT_EQ(QString::asprintf("%d%d%d", found.OneErrorFound, found.TwoMissingFound, found.TwoMisplacedFound),
              test.Flags);
  }
  // The wildcard may stand for more than one character: with the A of Q1AB left open, Q1 and B
  // remain as the ends and XYZ fills the gap.
  EXPECT_TRUE(MatchesWithOneWildcard(u"Q1AB", u"Q1XYZB"));
  EXPECT_FALSE(MatchesWithWildcardAt(u"AXA", 1, u"A"));  // the two ends may not share a character
}

TEST(BandRanking, OffersTheFirstUncheckedRowUnlessItIsAmongTheLastThree) {
  // Of six rows, an unchecked 1 or 3 is offered as it is. Row 4 is among the last three, so the
  // last row, 6, is offered instead. The pair 0, 0 leaves no row unchecked and expects no offer.
  for (const auto& [unchecked, offered] : {std::pair{1, 1}, {3, 3}, {4, 6}, {6, 6}, {0, 0}}) {
    QStringList lines{ranking_row::kHeader};
    // An empty line follows each row and must not be counted: row 3 is entry 5 of the list, yet 3
    // is the number expected.
    for (int row = 1; row <= 6; ++row) lines << RankingRow("Q1A", 5, row != unchecked) << "";
    EXPECT_EQ(BandRanking(Category::Eu2, {}, lines).LineToOffer(), offered) << unchecked;
  }
}

TEST(BandRanking, ResetAndSortByPercentage) {
  Desk desk;
  const Contest contest{.Folders = desk.Folders, .ContestMonth = "MARZO 2024"};
  const QString path = contest.RankingFile(Category::Eu3);
  QString worst = RankingRow("Q1B", 5, true);
  PutField(worst, ranking_row::kErrors, " 2");
  PutField(worst, ranking_row::kErrorPercent, " 7.5");
  desk.WriteLines(path, {ranking_row::kHeader, RankingRow("Q1A", 9), worst});

  // The reset runs over all the categories though only 3EU has a ranking; it must not create a
  // file for the others.
  for (const Category category : kCategories) ResetRanking(desk.Disk, contest, category);
  EXPECT_FALSE(desk.Exists(contest.RankingFile(Category::Eu2)));
  BandRanking(Category::Eu3, path, desk.ReadLines(path)).resort_ranking_file(desk.Disk);
  // The row with 7.5 percent of errors comes before the one with none, although it has fewer
  // points. Q1A, written unchecked, ends with zeros in its error columns, and the header is cut to
  // 122 characters.
  EXPECT_THAT(desk.ReadLines(path), ElementsAre(ranking_row::kHeader.left(122), worst, RankingRow("Q1A", 9, true)));
}

// The search tests name these records by index, so a change of order or a new record in between
// shifts their expectations.
const QStringList kRecords{ArchiveRecord("Q2ABC", "JN55AA"), ArchiveRecord("DL/Q1ABC", "JO31BB"),
                           ArchiveRecord("DL/Q3ABC", "JN45MA"), ArchiveRecord("Q1ABC", "JN45MM")};

TEST(CallArchive, IsUnscrambledOnceAndIndexed) {
  Desk desk;
  desk.Services.Config.CallArchiveOffset = 7;
  desk.WriteBytes(desk.Folders.CallArchiveFile(),
                  ArchiveFile(kRecords + QStringList{ArchiveRecord("Q2ABC", "JN56AA")}, 7));
  CallArchive archive(desk.Services, desk.Folders);
  archive.Load();
  // Blocked after the first load, the file can no longer serve a second one: the records must
  // still be there, and without any message.
  desk.Block(desk.Folders.CallArchiveFile());
  archive.LoadOnRequest();
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
  EXPECT_EQ(archive.Records().mid(0, 4), kRecords);
  // A call may have several records, and they come in file order.
  EXPECT_THAT(archive.RecordsOf("Q2ABC"), ElementsAre(HasText("JN55"), HasText("JN56")));
  EXPECT_TRUE(archive.Holds("Q2ABC", "JN56AA"));
  // Q2ABC and JN45MM both occur in the archive, but not in one record, and the start of a call
  // does not count as the call.
  EXPECT_FALSE(archive.Holds("Q2ABC", "JN45MM") || archive.HoldsCall("Q2AB"));
}

TEST(CallArchive, ABadFileLeavesNothingAndIsReportedOnceToTheChecks) {
  const QByteArray good = ArchiveFile(kRecords, 1);
  // In order: a record of 35 characters instead of 34, a last record one byte short, a single byte
  // where a length needs two, a length of 65535 with nothing behind it, and characters that fall
  // below zero when the offset of 1 is taken off.
  const std::pair<QByteArray, const char*> cases[] = {
      {good + ArchiveFile({QString(35, 'A')}), "NON è l' archivio call"},
      {good.chopped(1), " Archivio corrotto "},
      {good + '"', " Archivio corrotto "},
      {good + "\xff\xff", " Archivio corrotto "},
      {ArchiveFile({QString(34, QChar(0))}), " Archivio corrotto "}};
  for (const auto& [bytes, complaint] : cases) {
    Desk desk;
    desk.Services.Config.CallArchiveOffset = 1;
    CallArchive archive(desk.Services, desk.Folders);
    archive.Load();  // there is no file yet
    desk.WriteBytes(desk.Folders.CallArchiveFile(), bytes);
    archive.Load();
    archive.Load();
    // Three loads give one message: the absent file is passed over in silence, and the bad one is
    // reported at the first of its two loads.
    EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText(complaint)));
    EXPECT_FALSE(archive.IsLoaded());
    EXPECT_THAT(archive.Records(), IsEmpty());
  }
}

// No archive is supplied, and a program without one is told nothing.
TEST(CallArchive, OnlyAnArchiveThatHasGoneIsMissed) {
  Desk desk;
  // This archive is made before the file exists and the next one after it. By the time they load,
  // the file is gone for both, so only what each saw when it was made can tell them apart.
  CallArchive without(desk.Services, desk.Folders);
  desk.WriteBytes(desk.Folders.CallArchiveFile(), ArchiveFile(kRecords, 0));
  CallArchive withOne(desk.Services, desk.Folders);
  desk.Disk.Remove(desk.Folders.CallArchiveFile());
  for (int check = 0; check < 2; ++check) {
    without.Load();
    withOne.Load();
  }
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(" ARCHIVIO ASSENTE "));
  EXPECT_FALSE(withOne.IsLoaded());
}

TEST(Searches, InTheArchive) {
  const QString rule(44, '=');
  // The call is sought by its ending ABC and the locator by its first four characters, so JN45XX
  // finds the JN45 records. DL/Q3ABC is expected only in the second list.
  EXPECT_THAT(
      CallAndSquareNotice(kRecords, "Q1ABC", "JN45XX"),
      ElementsAre(rule, " Ricerca call con 'ABC' con dati confermati", " ", kRecords[0], kRecords[1], kRecords[3], rule,
                  " Ricerca call in JN45 con dati confermati", " ", kRecords[2], kRecords[3]));
  // With no match for the call the notice ends there, although the archive has records in JN45.
  EXPECT_THAT(CallAndSquareNotice(kRecords, "Q1XYZ", "JN45MM"),
              ElementsAre(QString(46, '='), HasText("Archivio"), " ", "  NESSUN RISCONTRO con il call -> Q1XYZ", " "));
  EXPECT_THAT(LookAlikeNotice(kRecords, "Q1ABC").mid(2), ElementsAre(kRecords[1], kRecords[0], kRecords[3]));

  const ForeignBook foreign{{"OE1ABC", Fit("OE1ABC JN45MB", 40)}, {"OE2ABC", "OE2ABC JN45AB"}};
  // Five characters of the locator count: JN45MX finds JN45MA, JN45MM and the foreign JN45MB, but
  // not JN45AB. The foreign line is 40 wide and is shown in 36.
  EXPECT_THAT(NearLocatorNotice(kRecords, foreign, "JN45MX"),
              ElementsAre(HasText("archivio di JN45M*"), kRecords[2], kRecords[3], QString(41, '-'),
                          HasText("esteri di JN45M*"), Fit("OE1ABC JN45MB", 36), " ", HasText("terminata")));
  EXPECT_THAT(ForeignLookAlikes(foreign, "OE2AZZ"), ElementsAre("OE2ABC JN45AB"));
}

TEST(Searches, AmongEntrantsAndTheirQsos) {
  const QStringList entrants{"Q1AB        JN45MM 2EU 144M", "Q1AB        JN46MM 3EU 432M",
                             "Q1ABC       JN45MN 3EU 432M"};
  // Q1AB is entered twice, and the category decides which line is taken.
  EXPECT_EQ(EntrantOfCategory(entrants, "Q1AB", Category::Eu2).Caption, "Locator in log arrivato : Q1AB        JN45MM");
  EXPECT_EQ(EntrantOfCategory(entrants, "Q1ABC", Category::Eu2).Locator, "");
  // Q1AB is also the start of Q1ABC, whose line is the last of the three and supplies the locator.
  EXPECT_EQ(EntrantHolding(entrants, "Q1AB").Locator, "JN45MN");

  const QStringList library{"Q2X         DL1AA       JN45MM 2EU 120", "Q2X         OE1AA       JN45MM 2EU 120",
                            "Q2X         DL1BB       JO31MM 2EU 500"};
  // A station counts when both the prefix DL and the locator agree, which leaves out OE1AA and
  // DL1BB. The line is cut after the category, at 34 characters, so the distance is not shown.
  EXPECT_THAT(HeardInLocatorNotice(library, entrants, "DL9ZZ", "JN45MM").mid(3),
              ElementsAre(library[0].left(34), QString(44, '='), " Partecipanti dal locatore JN45MM",
                          " call       locat. cat", entrants[0]));
  EXPECT_EQ(HeardInLocatorNotice(library, entrants, "DL9ZZ", "JO31MM").last(), " Nessun OM dal locatore JO31MM");
}

TEST(OnlinePages, OnlyEncodedWebAddressesOpen) {
  Desk desk;
  Settings& settings = desk.Services.Config;
  settings.CallDirectoryUrl = "https://www.calls.example/";
  settings.GridMapUrl = "http://map.example/";
  OpenCallDirectory(desk.Services, "DL/Q1A?x=#%41 ");
  OpenCallDirectory(desk.Services, "../../X?Y#Z");
  // Encoding leaves dots as they are, and two dots alone would mean the parent directory in an
  // address; the directory page is opened without a call instead.
  OpenCallDirectory(desk.Services, "..");
  OpenGridMap(desk.Services, "JN45&A");
  EXPECT_EQ(DomainOf(settings.CallDirectoryUrl), "calls.example");

  desk.Internet.Connection.Connected = false;
  // Without a connection the map is not opened and the one message is given; the request to the
  // call directory that follows still opens its page.
  OpenGridMap(desk.Services, "JN45MM");
  OpenCallDirectory(desk.Services, "");
  // A service address with the file scheme opens nothing and gives no message.
  for (const char* service : {"", "file:///usr/bin/"}) {
    settings.CallDirectoryUrl = service;
    OpenCallDirectory(desk.Services, "Q1A");
  }
  EXPECT_THAT(desk.Internet.Opened,
              ElementsAre("https://www.calls.example/db/DL%2FQ1A%3Fx%3D%23%2541%20",
                          "https://www.calls.example/db/..%2F..%2FX%3FY%23Z", "https://www.calls.example/db/",
                          "http://map.example/grid/?qth=JN45%26A&t=n", "https://www.calls.example/db/"));
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(" Spiacente ma non c'è un collegamento a internet attivo."));
}

}  // namespace
}  // namespace lumbo::test
