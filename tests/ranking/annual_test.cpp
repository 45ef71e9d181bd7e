/*
 * Tests the yearly ranking at two levels: merging, sorting and reading alternative layouts by
 * direct calls, and the window that drives this work by simulated clicks. Monthly rankings go into
 * an AnnualMerge, and its Rows() go on to RankedRows, which orders them by total and puts a
 * position in front. The window tests share a fixture that deposits monthly files for 2024, starts
 * the desk and opens the window. They then press the buttons in chain order, building before
 * sorting, and compare files, list, messages and colours.
 */
#include <QPushButton>

#include "common/ranking_row.h"
#include "common/ui/controls.h"
#include "ranking/annual/alternative_layouts.h"
#include "ranking/annual/merge.h"
#include "support/desk.h"
#include "support/scored_ranking.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

using namespace ranking;

// The words of each row.
QStringList Simplified(QStringList rows) {
  // simplified() trims each row and shrinks every run of blanks to one, so tests that go through
  // here check order and figures but not columns. A month without a score disappears from the
  // words altogether.
  for (QString& row : rows) row = row.simplified();
  return rows;
}

// The parts' lengths matter, not only their order: QB9 gives way to Q1A, but the four characters
// of QB90 are kept even before the longer Q1AAAA. With two slashes the station may stand first or
// last. With three the call comes back whole, and QB/P leaves just P.
TEST(AnnualMerge, CallsLoseTheirPrefixAndSuffix) {
  const std::vector<std::pair<QString, QString>> cases{
      {"QA1AAA", "QA1AAA"},   {"QA1AAA/P", "QA1AAA"},  {"QB/QA1AAA", "QA1AAA"},    {"QB/QA1AAA/P", "QA1AAA"},
      {"QB9/Q1A", "Q1A"},     {"QB90/Q1AAAA", "QB90"}, {"Q1A/P", "Q1A"},           {"Q1A/7", "Q1A"},
      {"Q1AAA/P/M", "Q1AAA"}, {"Q9/P/Q1AAA", "Q1AAA"}, {"A/Q1A/B/C", "A/Q1A/B/C"}, {"QB/P", "P"}};
  for (const auto& [call, station] : cases) EXPECT_EQ(StripPortableDesignator(call), station) << call.toStdString();
}

TEST(AnnualMerge, RowHoldsTwelveCellsAndTheTotals) {
  AnnualMerge merge;
  EXPECT_TRUE(merge.AddMonth(0, RankingOfScores({{"Q1AAA", 1234}})));
  // A ranking without stations still counts as a finished month, so the result is true and the
  // month's cell stays blank.
  EXPECT_TRUE(merge.AddMonth(1, RankingOfScores({})));
  merge.AddMonth(2, RankingOfScores({{"Q1AAA", 567}}));
  merge.AddMonth(11, RankingOfScores({{"Q1AAA", 0}}));
  // The call takes 12 columns and each month 8: six for the figure, right-aligned, and two blanks.
  // Blanks(64) is April to November. December's 0 is printed but not counted as a month, so the
  // count is 2, the points are 1234 + 567 = 1801 and the total is 1801 x 2 = 3602.
  EXPECT_THAT(merge.Rows(), ElementsAre("Q1AAA       " + QString("  1234  ") + Blanks(8) + "   567  " + Blanks(64) +
                                        "     0  " + " 2    " + "1801     " + "3602"));
}

// A call that fills its column and a full cell after it: a blank parts them, and the rest of that row alone moves.
TEST(AnnualMerge, ALongCallKeepsABlankBeforeItsFirstCell) {
  AnnualMerge merge;
  merge.AddMonth(0, RankingOfScores({{"IK2Q1AAAAQRP", 999999}, {"Q1AAA", 999999}}));
  merge.AddMonth(1, RankingOfScores({{"IK2Q1AAAAQRP", 123456}}));
  const QStringList rows = merge.Rows();
  EXPECT_THAT(rows, ElementsAre(HasText("IK2Q1AAAAQRP 999999  123456  "), HasText("Q1AAA       999999  ")));
  // One of the two extra columns is the blank put after the call; the other is the seventh digit
  // of 2246910, against six in 999999.
  EXPECT_EQ(rows[0].size(), rows[1].size() + 2);
  for (const QString& row : rows) {
    // InRow moves a cell's nominal place to where it stands in this very row, so the same call
    // reads both the shifted and the unshifted row.
    EXPECT_EQ(Field(row, annual_row::InRow(annual_row::MonthCell(0), row)), "999999") << row.toStdString();
  }
  EXPECT_EQ(TrimmedField(rows[0], annual_row::InRow(annual_row::kTotal, rows[0])), "2246910");
  EXPECT_THAT(Simplified(RankedRows(rows)),
              ElementsAre("1 IK2Q1AAAAQRP 999999 123456 2 1123455 2246910", "2 Q1AAA 999999 1 999999 999999"));
}

// Calls that strip to the same station share a row, and within a month the first score met is the
// one kept: Q1AAA gets 10 and then 20, not 5 or 1. That makes 30 points over 2 months, a total of
// 60. Scores of one station are not added up within a month.
TEST(AnnualMerge, EachStationHasOneRowInOrderOfFirstAppearance) {
  AnnualMerge merge;
  merge.AddMonth(0, RankingOfScores({{"Q1AAA", 10}, {"Q1A/P", 7}, {"Q1AAA/P", 5}, {"Q2B/P", 3}}));
  merge.AddMonth(1, RankingOfScores({{"Q3NEW/P", 90}, {"Q3NEW", 80}, {"QB/Q1AAA", 20}, {"Q1AAA", 1}}));
  EXPECT_THAT(Simplified(merge.Rows()),
              ElementsAre("Q1AAA 10 20 2 30 60", "Q1A 7 1 7 7", "Q2B 3 1 3 3", "Q3NEW 90 1 90 90"));
}

TEST(AnnualMerge, UnscoredRowShiftsNothingAndNoDigitIsLost) {
  AnnualMerge merge;
  // A row with a call but no score makes the month unfinished: AddMonth returns false and the
  // month adds nothing to the row. An empty list is refused likewise, whereas blank lines around a
  // good ranking do no harm.
  EXPECT_FALSE(merge.AddMonth(0, {ranking_row::kHeader, Fit("Q1AAA", 122)}));
  EXPECT_TRUE(merge.AddMonth(1, QStringList("") + RankingOfScores({{"Q1AAA", 2648}}) << ""));
  EXPECT_FALSE(merge.AddMonth(2, {}));
  ASSERT_THAT(Simplified(merge.Rows()), ElementsAre("Q1AAA 2648 1 2648 2648"));
  // Columns 13 to 28 are the cells of January and February: eight blanks for the refused month,
  // then 2648 in its own cell.
  EXPECT_EQ(Field(merge.Rows()[0], {13, 16}), "          2648  ");
  // Six digits are the most a cell holds, so 1000000 throws instead of being cut to a wrong score.
  EXPECT_THROW(merge.AddMonth(3, RankingOfScores({{"Q1AAA", 1000000}})), RunError);
}

TEST(AnnualSort, RanksOnTheWholeTotalAndKeepsThePublishedOrderOfTies) {
  const auto row = [](const QString& call, const QString& total) { return Fit(call, 123) + total; };
  // Ties do not simply keep their input order: B stays before D, yet C comes before A. Exchanging
  // rows in place gives this result: B changes places with A, then D with A, which puts A behind
  // C. A stable sort would fail here.
  EXPECT_THAT(Simplified(RankedRows({row("A", "5"), row("B", "7"), row("C", "5"), row("D", "7")})),
              ElementsAre("1 B 7", "2 D 7", "3 C 5", "4 A 5"));
  // Totals compare as numbers of any width shown here; compared as text, 9999999 would beat
  // 10000000. The blank row sinks to the end but still gets a position.
  EXPECT_THAT(Simplified(RankedRows({"", row("A", "9999999"), row("B", "10000000")})),
              ElementsAre("1 B 10000000", "2 A 9999999", "3"));
  // A call that fills its column moves its total one column on: the sort reads it there, not the points' last digit.
  const QString wide = QString("Q1/IZ9ABCDEF ").leftJustified(115) + "123456789" + "7";
  // The points fill columns 116 to 124 and the total 7 stands in column 125. Read from column 124
  // it would be 97 and would wrongly beat 8.
  EXPECT_THAT(Simplified(RankedRows({wide, row("Q1AAA", "8")})), ElementsAre("1 Q1AAA 8", "2 Q1/IZ9ABCDEF 1234567897"));

  // Positions up to 999 are padded to four columns; 1000 fills them, so a blank is added after it.
  // The call begins with a digit to show that WithoutPosition removes the position alone and does
  // not eat into the call.
  const QStringList ranked = RankedRows(QStringList(1000, "9Q1AA"));
  EXPECT_THAT((QStringList{ranked[8], ranked[9], ranked[998], ranked[999]}),
              ElementsAre("9   9Q1AA", "10  9Q1AA", "999 9Q1AA", "1000 9Q1AA"));
  for (const QString& line : ranked) ASSERT_EQ(annual_row::WithoutPosition(line), "9Q1AA");
}

TEST(AnnualMerge, NoMonthIsOverdueUnlessTheContestMonthIsOfTheYear) {
  // January and May are missing. The contest month itself counts as due, so MAGGIO keeps both,
  // while APRILE leaves only January. Another year, or a month text with two blanks, makes nothing
  // overdue.
  const PerMonth<bool> missing{true, false, false, false, true};
  EXPECT_EQ(MonthsOverdue(missing, "MAGGIO 2024", "2024"), missing);
  EXPECT_EQ(MonthsOverdue(missing, "APRILE 2024", "2024"), PerMonth<bool>{true});
  EXPECT_THAT(MonthsOverdue(missing, "MAGGIO 2024", "2023"), Each(false));
  EXPECT_THAT(MonthsOverdue(missing, "MAGGIO  2024", "2024"), Each(false));
}

TEST(AnnualMerge, AlternativeLayoutsAreRead) {
  Desk desk;
  // The same line serves several readers: the call from column 1, a figure in columns 33 to 39 and
  // another that ends in column 82. The monthly reader strips /P and pads the call to 12 columns;
  // the other two keep /P and pad to 20.
  const QString line = Fit(Fit("Q1AAA/P", 32) + "1234567", 76) + "   890 rest";
  const QString path = desk.Path("sections.txt");
  desk.WriteLines(path, {line});
  EXPECT_THAT(ReadMonthlyAltColumns(desk.Disk, path), ElementsAre(NamedText{"Q1AAA       ", "   890"}));
  EXPECT_THAT(ReadSectionLikeFile(desk.Disk, path), ElementsAre(NamedText{Fit("Q1AAA/P", 20), "1234567"}));
  // Column 35 lies inside the first figure, so only its digits 123 survive and the wide reader
  // must return the cut line as it is.
  CutAnnualRows(desk.Disk, path, 35);
  EXPECT_THAT(ReadAnnualFileWide(desk.Disk, path), ElementsAre(NamedText{Fit("Q1AAA/P", 20), line.left(35)}));
}

struct AnnualWindow : testing::Test {
  static constexpr auto kWindow = "FT8_16_Excel_annuale";

  QString DepositFile(const QString& name) {
    return JoinPath(desk.Folders.DepositDir("2024"), name + " 2024 x annuale.txt");
  }
  void Deposit(const QString& name, const FinalScores& scores) {
    desk.WriteLines(DepositFile(name), RankingOfScores(scores));
  }

  // January and March are deposited and February is not, which gives the tests one overdue month.
  // Q2BBB appears as Q2BBB and as Q2BBB/P, so its two months merge into (100 + 90) x 2 = 380,
  // enough to pass Q3CCC's 350 and Q1AAA's 300.
  void Open() {
    Deposit("2EU Classifica Mensile 144 GENNAIO", {{"Q1AAA", 300}, {"Q2BBB", 100}});
    Deposit("2EU Classifica Mensile 144 MARZO", {{"Q3CCC", 350}, {"Q2BBB/P", 90}});
    desk.Start();
    desk.Click("cla_singoli_anno");
  }

  // The buttons of the three rows that can be pressed.
  QStringList Lit() {
    QStringList names;
    for (const QPushButton* button : desk.Find<QWidget>("cat_annuale")->findChildren<QPushButton*>()) {
      // Each call also checks that colour and state agree on every button: a button has the plain
      // face colour exactly when it is disabled.
      EXPECT_EQ(button->isEnabled(), BackColor(button) != kButtonFace) << button->objectName().toStdString();
      if (button->isEnabled()) names.append(button->objectName());
    }
    return names;
  }

  // Looks at five of the twelve months only; a red label on another month goes unnoticed.
  QStringList RedMonths() {
    QStringList red;
    for (const char* box : {"Gennaio", "Febbraio", "Marzo", "Aprile", "Dicembre"}) {
      if (desk.Color(box) == kRed) red.append(box);
    }
    return red;
  }

  Desk desk;
};

TEST_F(AnnualWindow, BuildsAndSortsARanking) {
  const QString file = "Velbo_FT8/2EU/144 Classifica Annuale.txt";
  desk.WriteLines("Velbo_FT8/2EU/2LP Classifica Annuale.txt", {"old"});
  Open();
  EXPECT_THAT(desk.Windows(), ElementsAre(kWindow));
  desk.Screenshot(kWindow, "annual_open");

  desk.Click("Opt_2EU");
  EXPECT_EQ(desk.Text("LBL_MSG"), " Banda     144");
  // Choosing a band clears its earlier annual files, even the 2LP one that belongs to a later
  // step, and hides the other bands.
  EXPECT_THAT(desk.List("Velbo_FT8/2EU", "*Annuale*"), IsEmpty());
  EXPECT_FALSE(desk.IsVisible("Opt_3EU") || desk.IsVisible("Check4"));

  desk.Click("Esegui_2EU");
  // Building keeps the order of first appearance, January's stations before those March adds;
  // ranking is left to ordina2EU.
  EXPECT_THAT(Simplified(desk.ReadLines(file)),
              ElementsAre("Q1AAA 300 1 300 300", "Q2BBB 100 90 2 190 380", "Q3CCC 350 1 350 350"));
  EXPECT_EQ(desk.Text("LBL_MSG"), " Generale  2EU         Call: 3");
  EXPECT_THAT(RedMonths(), ElementsAre("Febbraio"));

  // Choosing the band again while its chain is under way must not clear the files as the first
  // choice did, since ordina2EU still has to sort the one just built.
  desk.Click("Opt_2EU");
  desk.Click("ordina2EU");
  EXPECT_THAT(Simplified(desk.ReadLines(file)),
              ElementsAre("1 Q2BBB 100 90 2 190 380", "2 Q3CCC 350 1 350 350", "3 Q1AAA 300 1 300 300"));
  EXPECT_EQ(desk.Rows("LB_cla_anno"), desk.ReadLines(file));
  EXPECT_EQ(desk.Text("LBL_MSG"), " Ordinati  2EU         Call: 3");
  desk.Screenshot(kWindow, "annual_sorted");

  desk.Click("esco");
  EXPECT_TRUE(desk.IsTicked("cla_singoli_anno"));
  // Opening the window again starts afresh: no button lit, no month red and all bands on offer.
  desk.Click("cla_singoli_anno");
  EXPECT_THAT(Lit(), IsEmpty());
  EXPECT_THAT(RedMonths(), IsEmpty());
  EXPECT_TRUE(desk.IsVisible("Opt_3EU"));
}

TEST_F(AnnualWindow, ALongCallStandsApartFromItsFirstScore) {
  Deposit("2EU Classifica Mensile 144 GENNAIO", {{"Q1AAA", 300}, {"IK2Q1AAAAQRP", 999999}});
  Deposit("2EU Classifica Mensile 144 MARZO", {{"IK2Q1AAAAQRP", 123456}});
  desk.Start();
  desk.Click("cla_singoli_anno");
  desk.Click("Opt_2EU");
  desk.Click("Esegui_2EU");
  desk.Click("Opt_2EU");
  desk.Click("ordina2EU");
  // Ten blanks part the two scores: the two that end January's cell and the eight of February's
  // empty one.
  EXPECT_THAT(desk.Rows("LB_cla_anno"), ElementsAre(HasText("1   IK2Q1AAAAQRP 999999          123456  "),
                                                    HasText("2   Q1AAA          300          ")));
  EXPECT_THAT(desk.RowsCutOff("LB_cla_anno"), IsEmpty());
  desk.Screenshot(kWindow, "annual_long_call");
}

// Figures stand right-aligned in their cells, so a title must end where they end, or it seems to head the next month.
TEST_F(AnnualWindow, ColumnTitlesStandOverTheirFigures) {
  Open();
  const QString titles = desk.Text("Lbl_singoli");
  const QStringList months{"Gen", "Feb", "Mar", "Apr", "Mag", "Giu", "Lug", "Ago", "Set", "Ott", "Nov", "Dic"};
  // indexOf counts from 0, so adding the title's length gives the 1-based column of its last
  // letter, which compares directly with Last(). Gen must end in column 22: 4 for the position
  // plus 18.
  const auto endOf = [&](const QString& title) { return titles.indexOf(title) + title.size(); };
  for (int month = 0; month < kMonthsInYear; ++month) {
    EXPECT_EQ(endOf(months[month]), annual_row::kPositionWidth + annual_row::MonthCell(month).Last()) << month;
  }
  // Points and total are left-aligned, so here the titles must begin where the figures begin; the
  // 1 turns a 1-based column into an index.
  EXPECT_EQ(titles.indexOf("Punti"), annual_row::kPositionWidth + annual_row::kPoints.First - 1);
  EXPECT_EQ(titles.indexOf("Totale"), annual_row::kPositionWidth + annual_row::kTotal.First - 1);
}

TEST_F(AnnualWindow, EachRowIsAChainThatEndsInTheChoiceOfBand) {
  const QMap<QString, QStringList> chains{
      {"Opt_2EU", {"Esegui_2EU", "ordina2EU", "Esegui2HP", "Ordina2HP", "Esegui2LP", "Ordina2LP", "Esp_excel2EU"}},
      {"Opt_3EU", {"Esegui_3EU", "ordina3EU", "Esegui3HP", "Ordina3HP", "Esegui3LP", "Ordina3LP", "Esp_excel3EU"}},
      {"Opt_4EU", {"Esegui_4EU", "ordina4EU", "Esegui_4HP", "Ordina_4HP", "Esegui4LP", "Ordina4LP", "Esp_excel4EU"}}};
  Deposit("3EU Classifica Mensile 432 MARZO", {{"Q4DDD", 1}});
  Deposit("4EU Classifica Mensile 1K3 MARZO", {{"Q5EEE", 2}});
  Deposit("4LP Classifica Mensile 1K3 DICEMBRE", {{"Q6FFF", 3}});
  Open();
  // Opt_4EU comes twice to show that a finished chain can be run again from its start.
  for (const char* option : {"Opt_2EU", "Opt_3EU", "Opt_4EU", "Opt_4EU"}) {
    const QColor color = desk.Color(option);
    desk.Click(option);
    for (const QString& button : chains[option]) {
      // Exactly one button may be lit at each link, in the colour of its band; pressing it lights
      // the next, and the last one leaves none.
      ASSERT_THAT(Lit(), ElementsAre(button));
      EXPECT_EQ(desk.Color(button), color);
      desk.Click(button);
    }
    EXPECT_THAT(Lit() + RedMonths() + desk.Rows("LB_cla_anno"), IsEmpty());
    EXPECT_EQ(desk.Color(option), color);
  }
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/3EU/432 Classifica Annuale.txt"), ElementsAre(HasText("1   Q4DDD")));
  // A section without deposited months gives an empty file and the chain goes on, unlike the
  // general ranking, which is refused.
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/4EU/4HP Classifica Annuale.txt"), IsEmpty());
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/4EU/4LP Classifica Annuale.txt"), ElementsAre(HasText("1   Q6FFF")));
}

TEST_F(AnnualWindow, FailureIsToldAndLeavesTheButtonToBePressedAgain) {
  Open();
  desk.Click("Opt_2EU");
  // Presses the button once with writes failing and once without. The failure must leave disk,
  // status line and lit button as they were. The second press must succeed, or the next button in
  // the chain would not be lit for the steps that follow.
  const auto failOnce = [&](const QString& button, const QString& message) {
    const auto before = desk.Snapshot();
    const QString status = desk.Text("LBL_MSG");
    desk.FailWritesTo("Annuale");
    desk.Click(button);
    EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText(message)));
    EXPECT_THAT(Lit(), ElementsAre(button));
    EXPECT_EQ(desk.Text("LBL_MSG"), status);
    EXPECT_EQ(desk.Snapshot(), before);
    desk.FailWritesTo("");
    desk.Click(button);
  };
  failOnce("Esegui_2EU", "61 nella linea : 150  mod. anno 2EU");
  failOnce("ordina2EU", "61 nella linea : 200  mod ORD Generale");

  desk.Block(DepositFile("2HP Classifica Mensile 144 FEBBRAIO"));
  desk.Click("Esegui2HP");
  EXPECT_THAT(
      desk.TakeMessages(),
      ElementsAre(
          AllOf(HasText("75 nella linea : 230  mod. anno 2HP"),
                HasText("\r File : " + QDir::toNativeSeparators(DepositFile("2HP Classifica Mensile 144 FEBBRAIO"))))));
  EXPECT_THAT(Lit(), ElementsAre("Esegui2HP"));
}

// A final score that does not fit its month's cell names the month's file and the station.
TEST_F(AnnualWindow, AFinalScoreTooWideForItsCellIsNamed) {
  // Seven digits against a cell of six. The message gives the call as the file has it, with /P, so
  // that the row can be found there.
  Deposit("2EU Classifica Mensile 144 FEBBRAIO", {{"Q2BBB", 400}, {"Q4DDD/P", 1234567}});
  Open();
  desk.Click("Opt_2EU");
  desk.Click("Esegui_2EU");
  EXPECT_THAT(
      desk.TakeMessages(),
      ElementsAre(AllOf(
          HasText(" errore imprevisto numero: 6 nella linea : 230  mod. anno 2EU"),
          HasText("\r File : " + QDir::toNativeSeparators(DepositFile("2EU Classifica Mensile 144 FEBBRAIO")) +
                  "\r Il finale di Q4DDD/P, 1234567, ha più cifre di quante ne stiano nella colonna del mese."))));
  EXPECT_THAT(Lit(), ElementsAre("Esegui_2EU"));
  // January had merged without trouble, yet no partial file may be left behind.
  EXPECT_FALSE(desk.Exists("Velbo_FT8/2EU/144 Classifica Annuale.txt"));
}

TEST_F(AnnualWindow, FileThatIsGoneIsNotSortedButBuiltAgain) {
  Open();
  for (const char* button : {"Opt_2EU", "Esegui_2EU", "ordina2EU", "Esegui2HP"}) desk.Click(button);
  desk.Disk.Remove(desk.Path("Velbo_FT8/2EU/2HP Classifica Annuale.txt"));
  desk.Click("Ordina2HP");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("2HP Classifica Annuale.txt")));
  // The chain steps back one link, from sorting to building, so the lost file can be made again
  // without starting the band over.
  EXPECT_THAT(Lit(), ElementsAre("Esegui2HP"));
  EXPECT_FALSE(desk.Exists("Velbo_FT8/2EU/2HP Classifica Annuale.txt"));
  desk.Click("Esegui2HP");
  desk.Click("Ordina2HP");
  EXPECT_THAT(Lit(), ElementsAre("Esegui2LP"));
}

TEST_F(AnnualWindow, GeneralRankingNeedsADepositedMonth) {
  Open();
  desk.Click("Opt_3EU");
  desk.Click("Esegui_3EU");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("nessuna classifica mensile disponibile")));
  EXPECT_THAT(Lit(), ElementsAre("Esegui_3EU"));
  EXPECT_FALSE(desk.Exists("Velbo_FT8/3EU/432 Classifica Annuale.txt"));
}

TEST_F(AnnualWindow, UnfinishedBandIsRefusedAndAnOldSpreadsheetGivesTextOnly) {
  const QString unfinished = desk.Folders.RankingFile(Category::Eu3, "MARZO 2024");
  // A row without a score marks March's 3EU ranking as unfinished before the desk starts.
  desk.WriteLines(unfinished, {ranking_row::kHeader, Fit("Q1AAA", 122)});
  desk.WriteLines("Velbo_FT8/3EU/432 Classifica Annuale.txt", {"old"});
  desk.Computer.Excel = "12.0";
  Open();
  desk.WriteLines(unfinished, RankingOfScores({}));
  desk.Operator.Answers = {Answer::Yes};  // to go on without the 3EU ranking, which is not in the deposit
  desk.Click("cla_singoli_anno");
  desk.TakeMessages();

  desk.Click("Opt_3EU");
  desk.Click("Opt_3EU");
  // 3EU is still refused although its file has been rewritten in the meantime. The refusal comes
  // before any clearing, so the old annual file survives, and the choice can be tried again with
  // the same answer.
  EXPECT_EQ(desk.TakeMessages(), QStringList(2, " NON sono stati terminati i controlli. Opzione non eseguibile"));
  EXPECT_TRUE(desk.Exists("Velbo_FT8/3EU/432 Classifica Annuale.txt"));

  desk.Click("Opt_2EU");
  EXPECT_FALSE(desk.IsVisible("Check2"));
  // Seven is the length of a chain, so the last press is the spreadsheet export. With Excel 12.0
  // it gives a message about text only and leaves Check2 visible but unticked.
  for (int link = 0; link < 7; ++link) desk.Click(Lit().value(0));
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("solo i conteggi in formato testo")));
  EXPECT_TRUE(desk.IsVisible("Check2") && !desk.IsTicked("Check2"));
  EXPECT_THAT(desk.List("", "*Annuale*"), IsEmpty());
}

}  // namespace
}  // namespace lumbo::test
