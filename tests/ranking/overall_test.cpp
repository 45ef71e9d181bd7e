/*
 * Tests how the monthly rankings of single bands become one overall ranking, both through the
 * window and on the line functions directly. Ranking files go into the band folders;
 * classifica_singolo turns their rows into weighted entries and merges the entries of a call into
 * one line; ordina_pun_cla orders the lines by total and writes the text and the deposit files. So
 * a save needs a finished build, and after a successful save the window is reopened before the
 * next. The last test skips the window and pins the column arithmetic with plain strings.
 */
#include <QDir>

#include "common/ranking_row.h"
#include "platform/text_order.h"
#include "ranking/overall/overall_lines.h"
#include "support/desk.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

// The call takes 121 columns, the mark one and the score ten, so a row cut to 122 columns keeps
// its call and mark but has no score. The test of unfinished builds relies on this.
QString ScoredRow(const QString& call, qint64 score, QChar mark = u' ') {
  return Fit(call, 121) + mark + AlignRight(QString::number(score), 10) + "   L      ";
}

// The total in plain digits from column 77, the position from column 85.
const QString kLineA = "Q1AAA                        2000                    1000                   3000    ";
// The cells hold weighted points: 100 in 5K7 counts three times and 7 in 76G five times, so 300 +
// 35 = 335.
const QString kLineB = "QB/Q1BBB                             300                             35     335     ";
const QString kLineC = "Q1CCC                                        123456                         123456  ";
const QString kLineD = "Q1DDD                                                                500    500     ";

struct Overall : testing::Test {
  Overall() {
    // Every folder is made, even 47G, which gets no ranking in these tests: a band without a
    // ranking is passed over, but a missing folder stops the build.
    for (const char* folder : {"2K3", "5K7", "10G", "24G", "47G", "76G", "5IT"}) {
      desk.Disk.MakeFolder(desk.Path(JoinPath("Velbo_FT8", folder)));
    }
    desk.Start();
    desk.ClickHidden("overall");
  }

  void PutRanking(const QString& band, const QStringList& rows) {
    // One arg() call fills every %1, so the band names the folder and both places in the file
    // name.
    desk.WriteLines(QString("Velbo_FT8/%1/%1 Classifica Mensile %1 MARZO 2024.cla").arg(band),
                    QStringList{ranking_row::kHeader} + rows);
  }

  void Build() {
    PutRanking("2K3", {ScoredRow("Q1AAA", 1000, u'N')});
    PutRanking("5K7", {ScoredRow("QB/Q1BBB", 100, u'P')});
    PutRanking("10G", {ScoredRow("Q1CCC", 123456, u'N')});
    PutRanking("24G", {ScoredRow("Q1AAA", 200, u'N')});
    // The mark N counts for Q1DDD in neither Newbie file, as it stands in 76G alone. One P, in
    // 5K7, is enough to bring the whole line of QB/Q1BBB into Portatile, its 76G points included.
    PutRanking("76G", {ScoredRow("Q1DDD", 100, u'N'), ScoredRow("QB/Q1BBB", 7)});
    desk.Click("classifica_singolo");
  }

  void Reopen() {
    desk.Click("uscita");
    desk.ClickHidden("overall");
  }

  QString Deposited(const QString& name) {
    return JoinPath(desk.Folders.DepositDir("2024"), "5IT classifica mensile " + name + " MARZO 2024 x annuale.txt");
  }

  Desk desk;
};

TEST_F(Overall, BandRankingsBecomeTheRankingAndItsThreeDepositFiles) {
  Build();
  EXPECT_THAT(desk.Rows("class_over"), ElementsAre(kLineA, kLineB, kLineC, kLineD));
  // The weight is already applied, 200 x 5 = 1000. 24G comes before the 2K3 entry of the same call
  // because entries are sorted as text, and '4' precedes 'K'.
  EXPECT_EQ(desk.Rows("Lista_over").first(), "Q1AAA       24G 1000   ");
  // Entries are counted, not entrants: six rows were put in, which merge into four lines.
  EXPECT_EQ(desk.Text("Text2"), "6");
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/5IT/5IT file con Newbie di all band.txt"),
              ElementsAre(HasText("Q1AAA"), HasText("Q1CCC")));
  EXPECT_THAT(desk.List("Velbo_FT8", "Overall*.clx"), SizeIs(3));

  desk.Click("ordina_pun_cla");
  // Each line is exactly 84 columns long, so the appended digit lands in column 85.
  EXPECT_THAT(desk.Rows("class_over"), ElementsAre(kLineC + '1', kLineA + '2', kLineD + '3', kLineB + '4'));
  const QStringList text = desk.ReadLines("Velbo_FT8/5IT/5IT Classifica Mensile 5IT MARZO 2024.txt");
  // Six lines of heading, four entrants and two lines after them; the first entrant is therefore
  // at index 6.
  ASSERT_THAT(text, SizeIs(12));
  EXPECT_EQ(text[6], " 1     " + kLineC);
  EXPECT_THAT(desk.ReadLines(Deposited("5IT")), ElementsAre(kLineC, kLineA, kLineD, kLineB));
  // Only the overall file follows the score. Here Q1AAA with 3000 still stands before Q1CCC with
  // 123456, as in the list before ordering.
  EXPECT_THAT(desk.ReadLines(Deposited("Newbie")), ElementsAre(kLineA, kLineC));
  EXPECT_THAT(desk.ReadLines(Deposited("Portatile")), ElementsAre(kLineB));
  EXPECT_TRUE(desk.Disk.IsReadOnly(Deposited("5IT")));
  EXPECT_FALSE(desk.IsEnabled("ordina_pun_cla"));
  desk.ClickRow("class_over", 1);
  desk.Screenshot("FT8_04_Overall", "overall");

  desk.Click("esc");
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
  EXPECT_THAT(desk.List("Velbo_FT8/5IT"),
              ElementsAre(HasText("5IT MARZO 2024.txt"), HasText("mensile Newbie"), HasText("mensile Portatile")));
  EXPECT_THAT(desk.List("Velbo_FT8", "*.clx"), IsEmpty());
  EXPECT_TRUE(desk.IsTicked("overall"));
  EXPECT_FALSE(desk.IsVisible("overall"));
  desk.ClickHidden("cla_excelle");
  EXPECT_TRUE(desk.IsTicked("cla_excelle"));
}

TEST_F(Overall, ADepositedMonthIsReplacedOnlyOnRequest) {
  for (const char* name : {"Newbie", "Portatile", "5IT"}) desk.WriteLines(Deposited(name), {"old"});
  Build();
  // The answers are used up in the order of the questions: Newbie, Portatile, then the overall
  // ranking. Only Portatile is replaced.
  desk.Operator.Answers = {Answer::No, Answer::Yes, Answer::No};
  desk.Click("ordina_pun_cla");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("5IT Newbie x annuale esiste già. ( 5 NB )\r vuoi sostituirlo"),
                                               HasText("( 5_P )"), HasText("delle microonde")));
  EXPECT_THAT(
      desk.ReadLines(Deposited("Newbie")) + desk.ReadLines(Deposited("Portatile")) + desk.ReadLines(Deposited("5IT")),
      ElementsAre("old", kLineB, "old"));
  // Refusing the deposit copy does not stop the ranking text from being written to the 5IT folder.
  EXPECT_TRUE(desk.Exists("Velbo_FT8/5IT/" + NameOf(Deposited("5IT"))));
}

// A failed copy into the deposit names the copy, whatever scratch file the disk was writing.
TEST_F(Overall, AFailedSaveCanBeRepeated) {
  Build();
  // The overall copy is the last of the three, so Newbie is already in the deposit when this one
  // fails. That is why each later save asks about Newbie again.
  desk.FailWritesTo("anno/5IT Classifica Mensile 5IT");
  desk.Click("ordina_pun_cla");
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(AllOf(HasText("numero: 61 nella linea : 280"),
                                HasText("non è stato possibile scrivere " +
                                        QDir::toNativeSeparators(desk.Folders.DepositDir("2024")) +
                                        "/5IT Classifica Mensile 5IT MARZO 2024 x annuale.txt."))));
  EXPECT_FALSE(desk.IsTicked("overall"));

  desk.FailWritesTo("");
  desk.Block(Deposited("Portatile"));
  desk.Click("ordina_pun_cla");
  EXPECT_THAT(
      desk.TakeMessages(),
      ElementsAre(HasText("Newbie"), AllOf(HasText("nella linea : 1230"),
                                           HasText("\r File : " + QDir::toNativeSeparators(Deposited("Portatile"))))));
  desk.Unblock(Deposited("Portatile"));
  // With the file gone, the next save has nothing to ask about Portatile and the only question
  // left is Newbie.
  desk.Disk.Remove(Deposited("Portatile"));
  desk.Click("ordina_pun_cla");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("Newbie")));
  EXPECT_THAT(desk.ReadLines(Deposited("5IT")), SizeIs(4));

  Reopen();
  Build();
  // The save depends on this work file and not on the rows in the window: class_over is still
  // filled, yet there is nothing to print.
  desk.Disk.Remove(desk.Path("Velbo_FT8/5IT/O_A clas Sin over.clx"));
  desk.Click("ordina_pun_cla");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(" nessuna classifica da stampare"));
}

TEST_F(Overall, ABuildThatCannotFinishSaysWhyAndOffersNoSave) {
  const auto build = [&] {
    desk.Click("classifica_singolo");
    EXPECT_FALSE(desk.IsEnabled("ordina_pun_cla") && desk.IsVisible("ordina_pun_cla"));
    return desk.TakeMessages();
  };
  EXPECT_THAT(build(), ElementsAre(" NON c'è nemmeno una classifica !!. esci"));
  Reopen();
  PutRanking("24G", {ScoredRow("Q1AAA", 1), ScoredRow("Q1BBB", 1).left(122)});
  EXPECT_THAT(build(), ElementsAre("alla classifica dei 24Ghz NON sono stati calcolati i punti reali"));
  // The complete row ahead of the cut one has already been listed when the build stops.
  EXPECT_THAT(desk.Rows("Lista_over"), SizeIs(1));
  desk.Screenshot("FT8_04_Overall", "overall_empty");
  PutRanking("24G", {ScoredRow("Q1AAA", 1)});
  QDir(desk.Path("Velbo_FT8/47G")).removeRecursively();
  EXPECT_THAT(build(), ElementsAre(HasText("numero: 76 in 160")));
  // 47G is still missing, but the message changes from 160 to 150: the 5IT folder is needed before
  // the band folders are read.
  QDir(desk.Path("Velbo_FT8/5IT")).removeRecursively();
  EXPECT_THAT(build(), ElementsAre(HasText("numero: 76 in 150")));

  desk.Click("esc");
  desk.ClickHidden("cla_excelle");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("non ci sono classifiche 5IT")));
}

TEST_F(Overall, AScoreOfAnyLengthKeepsTheColumnsApartAndUnderTheirHeads) {
  // Ten digits fill the score field, and five times the score, 49999999995, no longer fits 32
  // bits.
  PutRanking("24G", {ScoredRow("Q1AAA", 9'999'999'999)});
  desk.Click("classifica_singolo");
  desk.Click("ordina_pun_cla");
  const QString heads = desk.Text("Text1");
  const QString first = desk.Rows("class_over").first();
  EXPECT_EQ(first.simplified(), "Q1AAA 49999999995 49999999995 1");
  // A cell opens with a blank, so the head stands one column after the cell's start, over the
  // first digit.
  EXPECT_EQ(heads.indexOf("24G"), first.indexOf(" 49999999995") + 1);
  EXPECT_EQ(heads.indexOf("totale"), first.lastIndexOf("49999999995"));
  desk.ClickRow("class_over", 0);
  EXPECT_EQ(desk.Text("Ptotale").trimmed(), "49999999995");
  desk.Screenshot("FT8_04_Overall", "overall_wide");
}

// A call that fills its column stands apart from its band in the list and the work files, and its log is found; a
// score that does not fit widens its own column alone.
TEST_F(Overall, ALongCallAndALongScoreKeepTheOtherColumns) {
  PutRanking("10G", {ScoredRow("IK2Q1AAAAQRP", 5, u'N'), ScoredRow("Q1AAA", 7)});
  PutRanking("76G", {ScoredRow("Q1AAA", 200001)});
  desk.WriteLines("Velbo_FT8/10G/10G_IK2Q1AAAAQRP.edi", {"[REG1TEST;1]", "PCall=IK2Q1AAAAQRP"});
  desk.Click("classifica_singolo");
  EXPECT_THAT(desk.Rows("Lista_over"), Contains("IK2Q1AAAAQRP 10G 5      "));
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/Overall 01 - tutti da 432M a 76G singolo op.clx"),
              Contains("IK2Q1AAAAQRP 10G 5      "));
  desk.Click("ordina_pun_cla");
  const QStringList lines = desk.Rows("class_over");
  // 200001 x 5 = 1000005 has seven digits and needs nine columns with its two blanks, so only the
  // 76G cell grows from 8 to 9. The second line pads the same cell, 3 x 8 + 9 = 33, to keep the
  // totals aligned.
  EXPECT_THAT(lines, ElementsAre(Fit("Q1AAA", 44) + Fit(" 7", 24) + " 1000005 " + "1000012 1",
                                 Fit("IK2Q1AAAAQRP", 44) + Fit(" 5", 33) + Fit("5", 8) + '2'));
  const QString heads = desk.Text("Text1");
  EXPECT_THAT(heads.indexOf("76G") - lines[0].indexOf(" 1000005"), AllOf(testing::Ge(0), testing::Lt(9 - 3)));
  EXPECT_EQ(heads.indexOf("totale"), lines[0].indexOf("1000012"));
  EXPECT_THAT(desk.RowsCutOff("Lista_over"), IsEmpty());
  desk.ClickRow("class_over", 0);
  desk.Screenshot("FT8_04_Overall", "overall_long_score");
  desk.ClickRow("Lista_over", static_cast<int>(desk.Rows("Lista_over").indexOf("IK2Q1AAAAQRP 10G 5      ")));
  EXPECT_THAT(desk.Rows("log_over"), ElementsAre("[REG1TEST;1]", "PCall=IK2Q1AAAAQRP"));
  desk.Screenshot("FT8_04_Overall", "overall_long_call");
}

TEST_F(Overall, TheWindowIsLeftEvenIfAWorkFileStays) {
  Build();
  // Leaving the window deletes the work files; this makes one of those changes fail.
  desk.FailWritesTo("Overall 02");
  desk.Click("esc");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("numero: 61in 7525  mod over")));
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_01_input"));
}

TEST_F(Overall, AnEntrantIsShownWithAndWithoutWeightsAndWithItsLog) {
  const auto boxes = [&] {
    return QStringList{desk.Text("Pcall"), desk.Text("P2k3"), desk.Text("P5k7"), desk.Text("P76G"),
                       desk.Text("Ptotale")};
  };
  // The file name has only Q1BBB, while the ranking and the PCall line have the prefix too; the
  // log must be found all the same.
  desk.WriteLines("Velbo_FT8/5K7/5K7_Q1BBB.edi", {"[REG1TEST;1]", "PCall=QB/Q1BBB"});
  Build();
  desk.ClickRow("class_over", 1);
  EXPECT_THAT(boxes(), ElementsAre("QB/Q1BBB    ", Blanks(8), " 300    ", " 35     ", "335     "));
  desk.Click("punteggi_orig");
  // Without weights 300 / 3 gives 100 and 35 / 5 gives 7. A band without an entry shows 0, and the
  // total is left blank.
  EXPECT_THAT(boxes(), ElementsAre("QB/Q1BBB    ", " 0", " 100", " 7", ""));

  desk.ClickRow("Lista_over", 4);
  EXPECT_THAT(desk.Rows("log_over"), ElementsAre("[REG1TEST;1]", "PCall=QB/Q1BBB"));
  EXPECT_FALSE(desk.IsEnabled("punteggi_orig"));
  desk.Screenshot("FT8_04_Overall", "overall_log");
  desk.ClickRow("log_over", 0);
  EXPECT_TRUE(desk.IsEnabled("punteggi_orig") && !desk.IsVisible("log_over"));
  desk.ClickRow("Lista_over", 4);
  // No log file was written for this entry. The log opened by the click before must close, or it
  // would seem to belong to this row.
  desk.ClickRow("Lista_over", 5);
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("Log non presente")));
  EXPECT_FALSE(desk.IsVisible("log_over"));
}

TEST(OverallLines, OnlyEqualCallsMergeAndTheLaterEntryOfABandCounts) {
  using namespace ranking::overall;
  const auto entry = [](const char* call, int score, size_t band) {
    return BandEntry(ScoredRow(call, score), kBands[band]);
  };
  const QStringList entries{entry("Q1B", 8, 2), entry("q1b", 1, 3), entry("Q1B", 3, 2), entry("Q1B/P", 1, 0),
                            entry("Q1B", 1, 4)};
  QStringList totals;
  for (const QString& line : MergeEntries(SortedIgnoringCase(entries)))
    totals.append(TrimmedField(line, kCall) + ' ' + TrimmedField(line, OverallLayout().Total()));
  // After sorting, the 10G entry with 8 follows the one with 3 and replaces it, so Q1B has 8 x 1 +
  // 1 x 5 = 13. The entry of q1b sorts between those of Q1B, yet neither takes the other's points.
  EXPECT_THAT(totals, ElementsAre("Q1B 13", "q1b 5", "Q1B/P 2"));

  // However long the numbers grow, a column widens to hold its longest with a blank after it; the others keep 8.
  const QStringList wide =
      MergeEntries({entry("Q7G", 2000001, 3), entry("Q7G", 2000001, 4), entry("Q7G", 2000001, 5), entry("Q8H", 1, 2)});
  const QString threeFullCells = " 10000005  10000005  10000005 30000015 ";
  EXPECT_THAT(wide, ElementsAre(Fit("Q7G", 12 + 5 * 8) + threeFullCells,
                                Fit("Q8H", 12 + 4 * 8) + Fit(" 1", 8 + 3 * 10) + Fit("1", 9)));
  // Columns count from 1: 12 for the call, five cells of 8 and three of 10 make 82, so the total
  // begins at 83.
  EXPECT_EQ(OverallLayout::Of(wide).Total().First, 83);
  EXPECT_EQ(OverallLayout::Of(wide).Cell(5).First, 53);
  EXPECT_EQ(OverallLayout::Of(wide).Cell(5).Width, 10);
  const QStringList oneWide = MergeEntries({entry("Q7G", 200001, 5), entry("Q8H", 1, 2)});
  EXPECT_THAT(oneWide, Each(SizeIs(12 + 7 * 8 + 9 + 8)));
  EXPECT_EQ(Field(oneWide[0], OverallLayout::Of(oneWide).Cell(7)), " 1000005 ");

  // A call that fills its column keeps a blank before the band of its entry, and the entry is read all the same.
  const QString longCall = entry("IK2Q1AAAAQRP", 3, 2);
  EXPECT_EQ(longCall, "IK2Q1AAAAQRP 10G 3      ");
  EXPECT_EQ(EntryBand(longCall) + ' ' + QString::number(EntryScore(longCall)), "10G 3");
  // 2 x 2 = 4 in the first band and 3 x 1 = 3 in 10G, together 7.
  EXPECT_THAT(MergeEntries({longCall, entry("IK2Q1AAAAQRP", 2, 0)}),
              ElementsAre(Fit("IK2Q1AAAAQRP", 12 + 2 * 8) + Fit(" 4", 16) + Fit(" 3", 32) + Fit("7", 8)));
  // The heads stand where they stand over narrow cells.
  const QStringList printed = RankingText(wide, "marzo 2024");
  EXPECT_EQ(printed[4].indexOf("Total"), printed[6].indexOf("30000015"));
  EXPECT_EQ(printed[4].indexOf("76G"), printed[6].indexOf(" 10000005 30000015") + 1);
  // The dash lines are 89 wide, or as wide as the longest line.
  EXPECT_EQ(printed[3], QString(printed[6].trimmed().size() + 1, '-'));
  EXPECT_EQ(RankingText(MergeEntries({entry("Q8H", 1, 2)}), "marzo 2024")[3], QString(89, '-'));
  const QStringList sevenDigits =
      RankingText(MergeEntries({entry("Q8H", 100000, 3), entry("Q8H", 100000, 4)}), "marzo 2024");
  // The position takes 7 columns, the total starts after 76 more and 1000000 has seven digits: 90,
  // one past the minimum. The blank that ends the line is not counted.
  EXPECT_EQ(sevenDigits[3], QString(90, '-'));
  EXPECT_EQ(sevenDigits[6].size(), 7 + 84);

  const QStringList text = RankingText(QStringList(100, "Q"), "marzo 2024");
  // The position is padded to 7 columns, but 100 with its blanks needs 8 and pushes its line one
  // column to the right.
  EXPECT_THAT((QStringList{text[14], text[15], text[105]}), ElementsAre(" 9     Q", " 10    Q", " 100    Q"));
  EXPECT_EQ(UnweightedText(u" 100", {1, 8}, 3), " 33.3333333333333");
}

}  // namespace
}  // namespace lumbo::test
