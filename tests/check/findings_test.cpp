/*
 * Feeds small bands of invented logs to the searches behind the log check and compares what they
 * return, largely as rows of text. StoreLines turns a band into the lines of the stores, Examined
 * builds the indexes from them with the first log as the one under examination, and the remaining
 * logs act as witnesses. TimeRows and ExaminationAmong shorten the same path for one kind of
 * search. Blanks in the expected rows count, because the columns are part of what is tested; the
 * last test adds up a ranking row.
 */
#include "check/log_check/corrections.h"
#include "check/log_check/locator_doubts.h"
#include "check/log_check/not_in_log.h"
#include "check/log_check/tally.h"
#include "check/log_check/time_check.h"
#include "check/log_check/unique_calls.h"
#include "check/log_check/unique_examination.h"
#include "check/ui/check_panel.h"
#include "common/left_out_qsos.h"
#include "small_band.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

using namespace check;

// The first log of the band is the examined one.
ExaminedLog Examined(const std::vector<Log>& band, const QStringList& otherEntrants = {}) {
  // The band needs at least one log, because front() is read for the call and the locator. A QSO
  // given by its call alone has JN55MM and 100 km, and a log without a locator has JN45MM, as the
  // expected rows show; many cases lean on these values.
  const auto stores = StoreLines(band);
  return {{band.front().Call, band.front().Locator},
          std::make_shared<BandIndex>(stores[Store::QsoLibrary]),
          std::make_shared<EntrantIndex>(stores[Store::Entrants] + otherEntrants)};
}

// Gives an entrant outside the category of the band, to see which searches look beyond it: the
// doubts ignore such a line, while the list of unique calls hides SENT1 because of one.
QString EntrantOn432(const QString& call, const QString& locator) {
  return logs::entrants::Line({call, locator, Category::Eu3});
}

TEST(BandIndex, PassesOverShortAndStruckOutLines) {
  // The first line breaks off inside the locator, the second has ERROR as the worked call and the
  // third is marked DELETED. The fourth is kept and its row ends in 1, so lines passed over are
  // not numbered.
  const BandIndex band({"Q1AAA       Q2BBB       JN55M", "Q1AAA       ERROR       JN55MM 0",
                        "Q1AAA       Q2BBB       JN55MM 0 DELETED", "Q1AAA       Q3CCC       JN55MM 14448"});
  ASSERT_THAT(band.LogOf("Q1AAA"), SizeIs(1));
  EXPECT_EQ(QsoRow(*band.LogOf("Q1AAA").front()), "Q1AAA       Q3CCC       JN55MM 14448 1");
}

// A case says how many other logs agree with JN55MM, how many have JN56MM and what Q2BBB declared
// itself. Four to one raises no doubt, three to one does. A declared JN55MM settles even 0 to 2,
// while a declared JN56MM still leaves Confirmed as the suggestion at 4 to 9.
TEST(LocatorDoubts, FollowTheVoicesOfTheOtherLogs) {
  const struct {
    int Agreeing, Disagreeing;
    QString Declared;
    std::optional<Verdict> Suggestion;
  } cases[]{{0, 0, "", {}},
            {9, 0, "", {}},
            {4, 1, "", {}},
            {3, 1, "", Verdict::Confirmed},
            {1, 2, "", Verdict::Even},
            {0, 2, "", Verdict::Contradicted},
            {0, 2, "JN55MM", {}},
            {0, 0, "JN56MM", Verdict::HeardByNobody},
            {1, 0, "JN56MM", Verdict::Even},
            {4, 9, "JN56MM", Verdict::Confirmed}};
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.Agreeing << " to " << test.Disagreeing);
    // The examined log has Q2BBB twice, so a doubt about that call comes out as two. Q1AAA has to
    // stay in front while witnesses are added.
    auto band = WithWitnesses({{"Q1AAA", {{"Q2BBB"}, {"Q2BBB"}}}}, test.Agreeing, {"Q2BBB"});
    band = WithWitnesses(band, test.Disagreeing, {"Q2BBB", "JN56MM"});
    if (!test.Declared.isEmpty()) band.push_back({"Q2BBB", {}, test.Declared});
    // If this entrant counted, its JN55MM would weigh like a declaration of the logged locator,
    // which ends the doubt in the case of 0 to 2.
    const ExaminedLog log = Examined(band, {EntrantOn432("Q2BBB", "JN55MM")});  // another category has no say
    std::vector<Doubt> doubts = FindLocatorDoubts(log);
    // The declarations are searched only when the voices of the other logs gave no doubt.
    if (doubts.empty()) doubts = FindDeclarationDoubts(log);
    ASSERT_THAT(doubts, SizeIs(test.Suggestion ? 2 : 0));
    if (test.Suggestion) {
      EXPECT_EQ(ExamineDoubt(log, doubts.front()).Suggestion, test.Suggestion);
    }
  }
}

TEST(LocatorDoubts, APortableEntrantDeclaresForItsCall) {
  // Q2BBB has JN55MM in one log and JN56MM in the other, and the entrant is listed with a suffix.
  // The note must still find it, and shows the entrant's own call padded to twelve columns.
  const ExaminedLog log =
      Examined({{"Q1AAA", {{"Q2BBB"}}}, {"Q3CCC", {{"Q2BBB", "JN56MM"}}}, {"Q2BBB/P", {}, "JN57MM"}});
  EXPECT_EQ(ExamineDoubt(log, FindLocatorDoubts(log).at(0)).DeclarationNote,
            "Locator dichiarato da : Q2BBB/P     JN57MM");
}

TEST(LocatorDoubts, WithoutAnyEvidenceTheQuestionCanStillBeCancelled) {
  ScriptedPrompts prompts;
  prompts.Inputs = {"", "*", "jn45kl"};
  // Both calls have to run, since each uses up one scripted answer. The second is reached only
  // because the first gives no value; the empty answer and the star both cancel.
  EXPECT_FALSE(CorrectDoubtLocator(prompts, {}, {}) || CorrectDoubtLocator(prompts, {}, {}));
  // The answer is put in upper case, its last two letters become MM and the result is padded to
  // twelve columns.
  EXPECT_EQ(CorrectDoubtLocator(prompts, {}, {}).value().Correct, "JN45MM      ");
  EXPECT_THAT(prompts.Said, Each(" Scrivi il LOCATORE esatto 2"));
}

QStringList TimeRows(const QString& own, const QStringList& others, const QString& worked = "Q2BBB") {
  std::vector<Log> band{{"Q1AAA", {{worked, "JN55MM", 523, own}}}, {worked, {}}};
  // Each time becomes a separate line with Q1AAA in the other log, so a single own QSO can give
  // several errors.
  for (const QString& time : others) band[1].Qsos.push_back({"Q1AAA", "JN45MM", 1, time});
  return RowsOf(CompareTimes(TimeIndex(StoreLines(band)[Store::QsoSum]), "Q1AAA").Errors,
                [](const TimeError& error) { return TimeErrorRow(error, "Q1AAA"); });
}

TEST(Times, MayDifferByTenMinutesOfTheSameDay) {
  // Ten minutes either way still pass. The eleventh does not, as 1841 against 1830 shows below.
  EXPECT_THAT(TimeRows("1830", {"1840", "1820", "1830"}), IsEmpty());
  EXPECT_THAT(TimeRows("1830", {"1841", "1755"}), ElementsAre("234 Q1AAA 1830 1841 Q2BBB       *11   523   ",
                                                              "234 Q1AAA 1830 1755 Q2BBB       *35   523   "));
  // Nothing wraps at midnight: 2358 is minute 1438 and 0003 is minute 3, which makes 1435 and not
  // 5.
  EXPECT_THAT(TimeRows("2358", {"0003"}), ElementsAre(HasText("*1435")));
  // Not a time of day, but equal entries differ by zero and give no error in this comparison.
  EXPECT_THAT(TimeRows("2575", {"2575"}), IsEmpty());
  // Three digits in the examined log stop the comparison, while in the other log they are read:
  // 123 becomes 12:23, minute 743, and 1830 is minute 1110, hence the 367 below.
  EXPECT_THROW(TimeRows("930", {"0930"}), RunError);
  // Three digits are read as their first two and last two, and keep the columns of the row.
  EXPECT_THAT(TimeRows("1830", {"123"}), ElementsAre("234 Q1AAA 1830 123  Q2BBB       *367  523   "));
  // The longest call keeps a blank before the minutes.
  EXPECT_THAT(TimeRows("2010", {"1950"}, "Q1/IZ9ABCDEF"), ElementsAre("234 Q1AAA 2010 1950 Q1/IZ9ABCDEF *20   523  "));
}

TEST(Times, OperatingTimeRunsFromTheFirstLineToTheLast) {
  const auto minutes = [](const QString& first, const QString& last, size_t qsos) {
    // The lines in between keep their default time; only the first and the last are set, and only
    // they may matter.
    Log log{"Q1AAA", std::vector<Qso>(qsos, {"Q2BBB"})};
    log.Qsos.front().Time = first;
    log.Qsos.back().Time = last;
    const OperatingTime time = OperatingTimeOf(TimeIndex(StoreLines({log})[Store::QsoSum]), "Q1AAA");
    return QString("%1:%2").arg(time.Hours).arg(time.Minutes);
  };
  EXPECT_EQ(minutes("1700", "2045", 3), "3:45");
  // Unlike in the comparison of two logs, an end before the start means the next day.
  EXPECT_EQ(minutes("2350", "0020", 2), "0:30");
  // Equal times could mean nothing or a whole day, and the number of QSOs decides: ten give 0
  // hours, eleven give 24.
  EXPECT_EQ(minutes("1900", "1900", 10), "0:0");
  EXPECT_EQ(minutes("1900", "1900", 11), "24:0");
}

TEST(UniqueCalls, AreListedByTheOptions) {
  Desk desk;
  // BOOK1 is archived with the locator it has in the log and is hidden by default; MOVED1 is
  // archived with another one and stays listed.
  desk.WriteBytes(desk.Folders.CallArchiveFile(),
                  ArchiveFile({ArchiveRecord("BOOK1", "JN55MM"), ArchiveRecord("MOVED1", "JN11MM")}));
  CallArchive archive(desk.Services, desk.Folders);
  archive.Load();
  // PORT1 and LATE1 are both in three other logs and both have a portable form. PORT1/P comes
  // ahead of the plain calls and F/LATE1 after two of them; only PORT1 is listed as a possible
  // portable.
  const ExaminedLog log =
      Examined({{"Q1AAA", {{"ONCE1"}, {"TWICE1"}, {"PORT1"}, {"LATE1"}, {"BOOK1"}, {"MOVED1"}, {"SENT1"}}},
                {"Q2BBB", {{"PORT1/P"}, {"PORT1"}, {"LATE1"}, {"ONCE1"}, {"TWICE1"}}},
                {"Q3CCC", {{"PORT1"}, {"LATE1"}, {"F/LATE1"}, {"TWICE1"}}},
                {"Q4DDD", {{"PORT1"}, {"LATE1"}}}},
               {EntrantOn432("SENT1", "JN55MM")});
  const auto listed = [&](const Options& options) {
    // Drops the owner's column. The number after the km is the place in the log: 3, 6 and 1 in the
    // first list, which therefore does not follow the order of the log.
    return RowsOf(FindUniqueQsos(log, options, archive), [](const UniqueQso& qso) { return UniqueRow(qso).mid(12); });
  };
  EXPECT_THAT(listed({}), ElementsAre("PORT1       JN55MM 100  3  / forse portatile ? ", "MOVED1      JN55MM 100  6",
                                      "ONCE1       JN55MM 100  1  <2 . questo call ha meno di 2 presenze"));
  // With both filters off, BOOK1 and SENT1 return. The limit is now 3 presences instead of 2,
  // which brings in TWICE1.
  EXPECT_THAT(listed({.HideInDatabaseOn = false, .HideIfLogSentOn = false, .HideOver4On = true}),
              ElementsAre(HasText("PORT1"), HasText("BOOK1"), HasText("MOVED1"), HasText("SENT1"), HasText("ONCE1"),
                          "TWICE1      JN55MM 100  2  <3. questo call ha meno di 3 presenze"));
}

TEST(SimilarCalls, TheFirstSearchThatFindsAnythingWins) {
  // Each is found by one search later than the one before it.
  std::vector<Qso> others{{"F/QK1ABC", "JO00MM"}, {"QK1/IZ9ABXBC"}, {"ZZ9ABC"}, {"YY9ABC", "JO00MM"}, {"ZK1AZZ"}};
  // Captures others by reference, so the calls erased in the loop below are gone at the next
  // search.
  const auto similar = [&](const QStringList& archive = {}) {
    const ExaminedLog log = Examined({{"Q1AAA", {{"QK1ABC"}}}, {"Q2BBB", others}});
    return ExamineUniqueQso(log, *log.Qsos().front(), archive, {}).SimilarRows;
  };
  const QString record = ArchiveRecord("QK1ABC/P", "JN11MM");
  EXPECT_THAT(similar({record}), ElementsAre(record, "---------------------------- Lumbo Book ->"));
  for (const char* row : {"Q2BBB       F/QK1ABC    JO00MM 100", "Q2BBB       QK1/IZ9ABXBC JN55MM 100",
                          "Q2BBB       ZZ9ABC      JN55MM 100", " Q2BBB       YY9ABC      JO00MM 100",
                          "Q2BBB       ZK1AZZ      JN55MM 100"}) {
    // A single row means that weaker matches were left out: ZZ9ABC, which has the locator of the
    // examined QSO, keeps YY9ABC with the same ending but JO00MM from showing until it is erased.
    EXPECT_THAT(similar(), ElementsAre(row));
    others.erase(others.begin());
  }
  const QString alike = ArchiveRecord("ZZ9ABC", "JN11MM");
  EXPECT_THAT(similar({alike}), ElementsAre(" call simile   loc.  Date      Band ", alike + " <-- Book"));
}

UniqueExamination ExaminationAmong(const QStringList& calls, const QString& unique = "Q1ABC") {
  // The examined log holds just the unique call. The calls go into the log of Q2BBB, which takes
  // part and declares JO00MM even when the list is empty.
  std::vector<Log> band{{"Q9ZZZ", {{unique}}}, {"Q2BBB", {}, "JO00MM"}};
  for (const QString& call : calls) band[1].Qsos.push_back({call});
  const ExaminedLog log = Examined(band);
  return ExamineUniqueQso(log, *log.Qsos().front(), {}, {});
}

TEST(SimilarCalls, NeighboursAreRankedAndOneIsProposed) {
  // Higher counts come first, but ties are not alphabetical: A, B and C once each come out as B,
  // C, A. Rank is an index into that order, 2 for Q1AABC in third place. A call can be proposed
  // with rank -1, as Q1ABD is beside Z, so the rank must be tested before it is used.
  const struct {
    QStringList Calls;
    QString Ranking, Probable;
    int Rank;
  } cases[]{{{}, "", "", -1},
            {{"C", "A", "B", "A", "B"}, "B2 A2 C1", "", -1},
            {{"A", "B", "C"}, "B1 C1 A1", "", -1},
            {{"Q1AABC", "Q1BC", "Z"}, "Q1BC1 Z1 Q1AABC1", "Q1AABC", 2},
            {{"Q1ABD", "A"}, "Q1ABD1 A1", "Q1ABD", 0},
            {{"Q1ABD", "Z"}, "Z1 Q1ABD1", "Q1ABD", -1},
            {{"Q1ABC", "Q1ABD"}, "Q1ABD1 Q1ABC1", "", -1}};
  for (const auto& test : cases) {
    const UniqueExamination examination = ExaminationAmong(test.Calls);
    // The count starts after ten columns of locator, twelve of call and nine of "presenze ", which
    // makes 31.
    const auto brief = [](const Neighbour& ranked) { return ranked.Call + ranked.Row.mid(31); };
    EXPECT_EQ(RowsOf(examination.Ranked, brief).join(' '), test.Ranking);
    EXPECT_EQ(examination.ProbableCall, test.Probable);
    EXPECT_EQ(examination.ProbableRank, test.Rank) << qPrintable(test.Ranking);
  }
}

TEST(SimilarCalls, TheMostPressingNoticeIsShown) {
  EXPECT_EQ(ExaminationAmong({"X1X"}).Notice, "");
  EXPECT_EQ(ExaminationAmong({"X1X"}, "EA8/Q2BBB").Notice, "Partecipante:   Q2BBB       JO00MM       2EU");
  EXPECT_EQ(ExaminationAmong({}).Notice, "Nessun altro ha collegato Q1ABC in questa cat.");
  // The empty list would by itself give the notice that nobody else worked the call. A declaration
  // goes ahead of it, and so does a letter O in place of a zero.
  EXPECT_THAT(ExaminationAmong({}, "Q2BBB").Notice, HasText(" Q2BBB       ha dichiarato: JO00MM\r"));
  EXPECT_EQ(ExaminationAmong({}, "QOABC").Notice, "  controlla lo ZERO(0) con lettera 'O'");

  const UniqueExamination witnessed = ExaminationAmong({"Q1ABC"});
  EXPECT_EQ(witnessed.Notice, "I call con UNA presenza, sono SEMPRE visualizzati");
  EXPECT_TRUE(witnessed.HasOneWitness);
  EXPECT_THAT(RowsOf(witnessed.Neighbours, [](const Neighbour& neighbour) { return neighbour.Row; }),
              ElementsAre("JN55MM    Q1ABC       presenze 1", "JN55MM    Q1ABC       Q2BBB      *"));

  // The longest call keeps a blank before the next column; the others keep their columns.
  const UniqueExamination longest = ExaminationAmong({"QA1AAAA/QRPP"}, "QA1AAAA/QRPP");
  EXPECT_THAT(RowsOf(longest.Neighbours, [](const Neighbour& neighbour) { return neighbour.Row; }),
              ElementsAre("JN55MM    QA1AAAA/QRPP presenze 1", "JN55MM    QA1AAAA/QRPP Q2BBB      *"));
  // Here the owner of the other log is the long call. Its column is eleven wide, so the star moves
  // from the twelfth place to the fourteenth.
  std::vector<Log> band{{"Q9ZZZ", {{"Q1ABC"}}}, {"Q2/IZ9ABCDEF", {{"Q1ABC"}}, "JO00MM"}};
  const ExaminedLog withLongOwner = Examined(band);
  EXPECT_THAT(RowsOf(ExamineUniqueQso(withLongOwner, *withLongOwner.Qsos().front(), {}, {}).Neighbours,
                     [](const Neighbour& neighbour) { return neighbour.Row; }),
              Contains("JN55MM    Q1ABC       Q2/IZ9ABCDEF *"));
  const UniqueExamination mixed = ExaminationAmong({"B", "QA1AAAA/QRPP", "QA1AAAA/QRPP"});
  EXPECT_THAT(RowsOf(mixed.Ranked, [](const Neighbour& ranked) { return ranked.Row; }),
              ElementsAre("JN55MM    QA1AAAA/QRPP presenze 2", "JN55MM    B           presenze 1"));
}

TEST(SimilarCalls, ALonelyCallIsSoughtOnTheOtherBands) {
  const ExaminedLog log = Examined({{"Q1AAA", {{"Q2BBB"}}}});
  QStringList allBands{*logs::total_library::Line({"Q1AAA"}, {"Q2BBB", "JN55MM"})};
  // The one line is the examined log's own QSO, which is no evidence that others heard the call.
  EXPECT_FALSE(ExamineUniqueQso(log, *log.Qsos().front(), {}, allBands).HeardOnOtherBands);
  allBands += QStringList(12, *logs::total_library::Line({"Q3CCC", {}, Category::Eu3}, {"Q2BBB", "JN56MM"}));
  const UniqueExamination examination = ExamineUniqueQso(log, *log.Qsos().front(), {}, allBands);
  // Twelve lines were added, but the list stops at eight.
  ASSERT_THAT(examination.Neighbours, SizeIs(8));
  EXPECT_EQ(examination.Neighbours.front().Row, "JN56MM    Q2BBB       3EU");
  EXPECT_THAT(examination.Ranked, IsEmpty());
}

TEST(NotInLog, TellsAMissingQsoFromTheOtherStationsTypingError) {
  const auto explained = [](const Qso& theirs, bool hideOthersErrors = false) {
    // ON432 is an entrant in another category only. It must not be reported, and the matchers
    // below accept rows for Q2BBB alone.
    const std::vector<Log> band{{"Q1ABC", {{"Q2BBB"}, {"ON432"}}}, {"Q2BBB", {theirs}}};
    const LoggedCalls logged(StoreLines(band)[Store::TotalLibrary], Category::Eu2);
    return RowsOf(SearchNotInLog(Examined(band, {EntrantOn432("ON432", "JN55MM")}), logged, {}, hideOthersErrors),
                  [](const MissingQso& qso) { return MissingQsoRow(qso) + '|' + qso.Explanation; });
  };
  const auto missing = ElementsAre(
      "Q2BBB       100   NOT in log|"
      "Nel log di Q2BBB   non risulta il qso con Q1ABC.  Visualizza il log e confronta con l' orario.");
  // The call alone settles it: locator, km and time all differ and the QSO still counts as
  // present.
  EXPECT_THAT(explained({"Q1ABC", "JO00MM", 1, "0100"}), IsEmpty());
  // Two wrong letters are too many, and in the next case one wrong letter fails because JN46MM is
  // not the locator of Q1ABC. Hiding the errors of others does not hide a missing QSO.
  EXPECT_THAT(explained({"Q1XYC", "JN45MM"}, true), missing);
  EXPECT_THAT(explained({"Q1ABD", "JN46MM"}), missing);
  EXPECT_THAT(explained({"Q1ABD", "JN45MM"}),
              ElementsAre("Q2BBB       100   NO errore di questo log.|"
                          "Q2BBB     Ha scritto  Q1ABD  al posto di  Q1ABC   L' errore è di Q2BBB"));
  EXPECT_THAT(explained({"Q1BAC", "JN45MM"}), ElementsAre(HasText("ha scritto  Q1BAC")));
  EXPECT_THAT(explained({"Q1ABD", "JN45MM"}, true), IsEmpty());
}

TEST(NotInLog, ALongCallIsRecognisedByOneWrongPlaceOnly) {
  const auto isExcused = [](const QString& call, const QString& written) {
    const std::vector<Log> band{{call, {{"Q2BBB"}}}, {"Q2BBB", {{written, "JN45MM"}}}};
    const LoggedCalls logged(StoreLines(band)[Store::TotalLibrary], Category::Eu2);
    return SearchNotInLog(Examined(band), logged, {}, false).at(0).Mistyped;
  };
  // Swapped letters are excused in a call of ten characters but not in one of eleven; a single
  // wrong character still is at twelve.
  EXPECT_TRUE(isExcused("DL/Q1ABC/P", "DL/Q1BAC/P"));
  EXPECT_FALSE(isExcused("EA8/Q1ABC/P", "EA8/Q1BAC/P"));
  EXPECT_TRUE(isExcused("DL/Q1ABC/QRP", "DL/Q1ABC/QRO"));
}

TEST(NotInLog, TheExplanationShowsALongCallWholeAndABlankAfterIt) {
  const std::vector<Log> band{{"Q1ABC", {{"DL/Q2BBB/P"}, {"DL/Q3CCC/P"}, {"Q1/IZ9ABCDEF"}, {"Q2/IZ9ABCDEF"}}},
                              {"DL/Q2BBB/P", {{"Q9ZZZ"}}},
                              {"DL/Q3CCC/P", {{"Q1ABD", "JN45MM"}}},
                              {"Q1/IZ9ABCDEF", {{"Q9ZZZ"}}},
                              {"Q2/IZ9ABCDEF", {{"Q1ABD", "JN45MM"}}}};
  const LoggedCalls logged(StoreLines(band)[Store::TotalLibrary], Category::Eu2);
  EXPECT_THAT(
      RowsOf(SearchNotInLog(Examined(band), logged, {}, false), [](const MissingQso& qso) { return qso.Explanation; }),
      ElementsAre(
          HasText("Nel log di DL/Q2BBB/P non risulta il qso con Q1ABC."), HasText("DL/Q3CCC/P Ha scritto  Q1ABD"),
          HasText("Nel log di Q1/IZ9ABCDEF non risulta il qso con Q1ABC."), HasText("Q2/IZ9ABCDEF Ha scritto  Q1ABD")));
}

// The other station's QSO was in its ADIF file, without a grid: the manager is told before deciding.
TEST(NotInLog, RecallsAQsoThatStepZeroLeftOut) {
  const std::vector<Log> band{{"Q1ABC", {{"Q2BBB"}, {"Q3CCC"}}}, {"Q2BBB", {{"Q9ZZZ"}}}, {"Q3CCC", {{"Q9ZZZ"}}}};
  const LoggedCalls logged(StoreLines(band)[Store::TotalLibrary], Category::Eu2);
  // The suffix of Q2BBB/P does not prevent the match, but the worked call must be the examined
  // one: Q1ABD gets no tolerance for a wrong letter here.
  const QStringList leftOut{left_out_qsos::Line("Q2BBB/P", "Q1ABC", "manca il locatore"),
                            left_out_qsos::Line("Q3CCC", "Q1ABD", "manca il locatore")};
  EXPECT_THAT(RowsOf(SearchNotInLog(Examined(band), logged, leftOut, false),
                     [](const MissingQso& qso) { return qso.Explanation; }),
              ElementsAre("Nel log di Q2BBB   non risulta il qso con Q1ABC: escluso dal passo 0 (manca il locatore).  "
                          "Visualizza il log e confronta con l' orario.",
                          "Nel log di Q3CCC   non risulta il qso con Q1ABC.  Visualizza il log e confronta con l' "
                          "orario."));
}

TEST(Tally, RebuildsTheColumnsOfTheCheck) {
  // The percentage is cut, not rounded: 2 of 3 gives 66.6. Below one it loses its leading zero and
  // shows two decimals. A count of 123 unique calls leaves its field blank, and the km may go
  // below zero: 9230 less 100 times 100 is -770.
  const struct {
    int Qsos, Errors, Uniques;
    QString Columns;  // 92 to 122
  } cases[]{{250, 0, 0, " 0    0       9230     0.0   0 "}, {250, 0, 10, " 0    0       9230     0.0  10 "},
            {250, 3, 5, " 3    300     8930      1.2  5 "}, {7, 1, 0, " 1    100     9130     14.2  0 "},
            {3, 2, 0, " 2    200     9030     66.6  0 "},   {10, 1, 0, " 1    100     9130     10.0  0 "},
            {1, 1, 0, " 1    100     9130     100   0 "},   {400, 1, 123, " 1    100     9130      .25    "},
            {20, 1, 0, " 1    100     9130      5.0  0 "},  {40000, 100, 0, " 100  10000  -770       .25  0 "}};
  for (const auto& test : cases) {
    QString row = RankingRow("Q1AAA", 9230);
    PutField(row, ranking_row::kQsos, QString::number(test.Qsos));
    // Taken before the star is set. The expected row has no star, so Tally has to remove it.
    const QString kept = row.left(91);
    PutField(row, ranking_row::kMark, "*");
    Tally tally(row);
    for (int unique = 0; unique < test.Uniques; ++unique) tally.MarkUnique();
    for (int error = 0; error < test.Errors; ++error) tally.Penalise(100);
    EXPECT_EQ(tally.Row(), kept + test.Columns);
  }
}

}  // namespace
}  // namespace lumbo::test
