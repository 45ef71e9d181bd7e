/*
 * Checks how a checked ranking gets its final score, first on the counting functions alone and
 * then through the Moltiplier window. For the window a test enters logs, which fills the QSO
 * store, the error reports and the ranking; opens the band; scores it row by row; and saves it,
 * after which HP and then LP can follow. The fixture keeps the ranking and the store in memory and
 * rewrites both files at each entry, so band has to be set before the first one. The last test
 * compares the program with scores worked out from a generated month.
 */
#include <QTest>
#include <QTimer>

#include "common/ranking_row.h"
#include "common/ui/controls.h"
#include "logs/error_report.h"
#include "ranking/multipliers/countries.h"
#include "support/check_steps.h"
#include "support/month_steps.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

using namespace ranking;
namespace report = logs::error_report;

// "A:JN45MM B:JN55MM" are two QSOs; a call alone has no locator.
std::vector<WorkedQso> Qsos(const QString& text) {
  // Empty text gives no QSOs, while a lone ":" gives one with neither call nor locator; the
  // country table uses that to count a QSO that has no country.
  std::vector<WorkedQso> qsos;
  for (const QString& qso : text.split(' ', Qt::SkipEmptyParts)) {
    qsos.push_back({qso.section(':', 0, 0), qso.section(':', 1)});
  }
  return qsos;
}

// Builds a row as the check leaves it, without a final score. Every row has 4 in the squares
// field, whatever its QSOs say, so a final score that used it would stand out.
QString CheckedRow(const QString& call, int watts, qint64 qsos, qint64 errors) {
  QString row = Fit(Fit(call, 13) + "JN45MM", ranking_row::kCheckedWidth);
  PutField(row, ranking_row::kPower, SignColumn(watts));
  PutField(row, ranking_row::kQsos, QString::number(qsos));
  PutField(row, ranking_row::kSquares, "4");
  PutField(row, ranking_row::kErrors, SignColumn(errors));
  return row;
}

TEST(FinalScore, SquaresDependNeitherOnOrderNorOnLetterCase) {
  // Calls that begin with X are penalised.
  const struct {
    // Expected squares are in the order in which they first appear, separated by blanks.
    const char *Qsos, *Valid, *Lost;
  } cases[] = {
      {"A:JN55MM B:jn45mm C:JN45FO", "JN55 JN45", ""}, {"A:JN45 B:JN45MM", "JN45", ""},
      {"A:JN45 B:JN4SMM C:JN46MM1 D", "", ""},         {"X1:JN45MM A:JN45MM", "JN45", ""},
      {"x1:JN45MM A:JN55MM", "JN55", "JN45"},          {"X1:JN45MM X2:JN45MM", "", ""},
      {"X1:JN45MM X1:JN46MM", "", "JN45 JN46"},
  };
  for (const auto& example : cases) {
    // A square counts if one unpenalised QSO has it, so A saves JN45 from X1. It needs a full
    // six-character locator: "JN45", "JN4SMM" and "JN46MM1" give nothing. Lower case is accepted
    // in calls and locators. A square that two penalised calls share is in neither list.
    const SquareTally tally = CountSquares(Qsos(example.Qsos), {"X1", "X2"});
    EXPECT_EQ(tally.Valid.join(' '), example.Valid) << example.Qsos;
    EXPECT_EQ(tally.LostToErrors.join(' '), example.Lost) << example.Qsos;
  }
}

TEST(FinalScore, AScoredRowHoldsTheWholeCountAndTheWholePower) {
  // The count is written from the left at column 75, the score against the right of ten columns
  // from 122, then the power class: H for 1000 watts, L for 100.
  const QString first = ScoredRow(CheckedRow("Q1AAA", 1000, 150, 3), 105, 15435);
  EXPECT_EQ(first.mid(75, 4), "105 ");
  EXPECT_EQ(first.mid(122), "     15435   H      ");
  // Scoring a scored row replaces the old figures completely: "105 " becomes "9   ", with no
  // digits left behind, and the row does not grow.
  const QString again = ScoredRow(first, 9, -18);
  EXPECT_EQ(again.mid(75, 4), "9   ");
  EXPECT_EQ(again.mid(122), "       -18   H      ");
  // A row that lost its trailing blanks is filled up again, so the score still lands at column
  // 122.
  EXPECT_EQ(ScoredRow(CheckedRow("Q1AAA", 100, 1, 0).trimmed(), 0, 0).mid(122), "         0   L      ");
  // Four digits do not fit the count, and a cut number would be a wrong result, so the row is
  // refused.
  EXPECT_THROW(ScoredRow(first, 1000, 1), RunError);
}

TEST(FinalScore, TheLongestPrefixNamesTheCountry) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"DL1Q OH2Q IS0Q I1Q dk1q IK2Q", "IS0-I-DL- + Altri 1"},
      {"OH1Q OH1Q ES1Q TA2Q :", " + Altri 5"},
      {"IW0UQ IW0AQ", "IS0-I-"},
      {"CT2Q CT9Q CS4Q", "CU-CT-CT3-"},
      {"OH0MQ OH0Q", "OH0-OJ0-"},
      {"MM0Q MN0Q M0Q", "G-GI-GM-"},
      {"RZ1OQ RA9Q R2", "R1F-UA-UA2-"},
      {"U5Q OZ1Q OW1Q 7Y1Q", "UR-OZ-7X-"},
      {"F/I1Q EA8/I1Q 4U1I 4O3Q", "ITU_I-EA8-4O-F-"},
  };
  // The list has an order of its own, not that of the QSOs. "Altri" counts QSOs, not countries:
  // OH1Q twice, ES1Q, TA2Q and the empty call make 5. A longer prefix wins, so IW0UQ is IS0 while
  // IW0AQ is I, and the part before a slash decides: F/I1Q is F.
  for (const auto& [calls, text] : cases) EXPECT_EQ(CountCountries(Qsos(calls)).ListText(), text) << calls;
}

struct Multipliers : testing::Test {
  // Adds a checked log with these QSOs to the stores, its ranking and its error report.
  void Enter(const QString& call, int watts, const QString& qsos, const QStringList& errors = {}) {
    // Adds to what earlier calls entered and writes both files anew, so three calls leave a
    // ranking of three rows. The row's QSO and error counts come from the same lists as the store
    // and the report, which keeps the three in agreement.
    const logs::Station station{call, "JN45MM", band};
    for (const WorkedQso& qso : Qsos(qsos)) {
      sum.append(
          *logs::qso_sum::Line(station, "240306;1800;" + qso.Call + ";FT8;-10;;-12;;;" + qso.Locator + ";1;;;;"));
    }
    general.append(CheckedRow(call, watts, std::ssize(Qsos(qsos)), errors.size()));
    desk.WriteLines(desk.Folders.StoreFile(band, Store::QsoSum), sum);
    desk.WriteLines(ReportOf(call), report::Header(station, "MARZO 2024") + errors);
    desk.WriteLines(File(), general);
  }

  // Their final scores are 2, 9 and 2 x (4 - 2).
  void EnterThree() {
    Enter("Q1AAA", 100, "DL1Q:JN58MM F1Q:JN58MM");
    Enter("Q1BBB/P", 1000, "DL1Q:JN58MM F1Q:JN23MM I1Q:JN35MM");
    // Four QSOs less two errors leave 2. JN58 counts once for two QSOs, JN23 is lost to the
    // locator error, and JN35 stays although I1Q is not in the log: 2 squares x 2 = 4. The 101
    // watts put this entrant in HP; Q1AAA with 100 is in LP.
    Enter("Q1CCC", 101, "DL1Q:JN58MM F1Q:JN23MM I1Q:JN35MM OH2Q:JN58MM",
          {report::RecordLine({1, "F1Q", "002", report::kLocatorError, "JN23MM", "JN24MM"}),
           report::RecordLine({2, "I1Q", "", "NOT in LOG", "", "           -"})});
  }

  QString File(RankingKind kind = RankingKind::General) { return desk.Folders.RankingFile(band, "MARZO 2024", kind); }
  QString ReportOf(const QString& call) { return desk.Folders.ErrorReportFile(band, call, "MARZO 2024"); }

  // The file as "call score", row by row.
  QStringList Scores(RankingKind kind = RankingKind::General) {
    // An unscored row has a blank score field, and the trim leaves the bare call: "Q1AAA" against
    // "Q1AAA 2".
    QStringList scores;
    for (const QString& row : desk.ReadLines(File(kind)).mid(1)) {
      scores.append(Trim(ranking_row::CallOf(row) + ' ' + TrimmedField(row, ranking_row::kFinalScore)));
    }
    return scores;
  }

  // Starts the desk itself, so files written before the call are there when the window opens. The
  // buttons are named after the band: 2EU gives Option2 and Generale_2EU.
  void OpenGeneral() {
    desk.Start();
    desk.Click("CalcoloBonus");
    desk.Click("Carica_classold");
    desk.Click("Option" + Info(band).Code.left(1));
    desk.Click("Generale_" + Info(band).Code);
  }

  void Open(const QString& button) {
    desk.Click("Carica_classold");
    desk.Click(button);
  }

  // The number of rows is taken once, before the first key. Each press moves to the next entrant
  // and scores it, so the last one is still on show afterwards.
  void ScoreAll() {
    for (qsizetype left = desk.Rows("listacall").size(); left > 0; --left) desk.Press("listacall", Qt::Key_Down);
  }

  void ScoreAndSave() {
    ScoreAll();
    desk.Click("Ordina_salva_cla");
  }

  QStringList Texts(const QStringList& controls) {
    QStringList texts;
    for (const QString& control : controls) texts.append(desk.Text(control));
    return texts;
  }

  Desk desk;
  // The paths are worked out from this at each call, so a change takes effect at once for every
  // helper below and above.
  Category band = Category::Eu2;
  QStringList general{ranking_row::kHeader};
  QStringList sum;
};

TEST_F(Multipliers, ABandIsScoredAndSavedAsGeneralHpAndLp) {
  EnterThree();
  OpenGeneral();
  // Opening the ranking first keeps its rows, as they were before scoring, in an .org file.
  EXPECT_EQ(desk.ReadLines("Velbo_FT8/2EU Classifica Mensile 144 MARZO 2024.org"), general);
  EXPECT_EQ(desk.Text("Frame_Classifica_gene_banda"), "Classifica Generale con Moltiplier  2EU - 144 MHz");
  EXPECT_FALSE(desk.IsVisible("Frame_load_cat") || desk.IsVisible("Ordina_salva_cla"));
  // What is shown belongs to Q1CCC, the last row scored: squares JN58 and JN35 valid, JN23 lost, 3
  // in total, final score 4. OH2Q is the one under "Altri".
  ScoreAll();
  EXPECT_THAT(Texts({"Lbl_GEN", "nome_call", "posiz_ione", "N_part", "P_parziale", "T_qso_validi", "Lista_squares",
                     "errore_sqr", "TOT_MOLT", "extra_totale", "country", "List_country"}),
              ElementsAre(" Generale in corso", "Q1CCC", "3", "3", "16", "2", "JN58-JN35-", " JN23", "3", "4", "3",
                          "I-DL-F- + Altri 1"));
  desk.Screenshot("FT8_08_Moltiplier", "multipliers_scored");
  desk.Click("Ordina_salva_cla");
  EXPECT_THAT(Scores(), ElementsAre("Q1BBB/P 9", "Q1CCC 4", "Q1AAA 2"));
  EXPECT_EQ(desk.Rows("listacall"), desk.ReadLines(File()));
  EXPECT_THAT(Texts({"Lbl_GEN", "nome_call", "N_part", "evidenzia"}), ElementsAre("Generale FATTO", "", "", ""));

  desk.Click("Carica_classold");
  desk.Screenshot("FT8_08_Moltiplier", "multipliers_next");
  // After General comes HP: General is closed, LP is not open yet, and another band cannot be
  // chosen halfway.
  EXPECT_FALSE(desk.IsEnabled("Generale_2EU") || desk.IsEnabled("LP2EU") || desk.IsVisible("Option3"));
  EXPECT_EQ(desk.Color("HP2EU"), kYellow);
  desk.Click("HP2EU");
  ScoreAndSave();
  Open("LP2EU");
  ScoreAndSave();
  EXPECT_THAT(Scores(RankingKind::Hp), ElementsAre("Q1BBB/P 9", "Q1CCC 4"));
  EXPECT_THAT(Scores(RankingKind::Lp), ElementsAre("Q1AAA 2"));
  EXPECT_THAT(Texts({"Lbl_HP", "Lbl_LP"}), ElementsAre("HP  FATTO", "LP  FATTO"));

  auto* const timer = desk.Find<QTimer>("Timer1");
  EXPECT_TRUE(desk.IsVisible("Button_carica_cla"));
  // With no interval the timer fires at the next turn of the event loop, so the test need not sit
  // through its real delay; qWaitFor keeps that loop running.
  timer->setInterval(0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }));
  EXPECT_FALSE(desk.IsVisible("Button_carica_cla"));

  desk.Click("ESCi_moltiplicatori");
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_01_input"));
  EXPECT_TRUE(desk.IsTicked("CalcoloBonus"));
}

TEST_F(Multipliers, AnEmptyPowerClassIsClosedAtOnceAndASubCategoryIsInNeither) {
  band = Category::Eu4;
  Enter("Q1AAA", 500, "");
  // The class letter at the end of the row becomes N. By its 500 watts the entrant would be HP,
  // but the letter decides, so both classes are empty.
  general.last().back() = u'N';
  // The operator also adds the empty line to general itself, not just to what is written.
  desk.WriteLines(File(), general << "");
  // The row counts no errors, so the missing report is not missed: the two messages at the end are
  // the whole list.
  desk.Disk.Remove(ReportOf("Q1AAA"));
  OpenGeneral();
  EXPECT_FALSE(desk.IsVisible("Lbl_HP"));
  ScoreAndSave();
  EXPECT_THAT(Scores(), ElementsAre("Q1AAA 0"));
  Open("HP4EU");
  Open("LP4EU");
  EXPECT_FALSE(desk.IsVisible("Carica_classold"));
  desk.Click("ESCi_moltiplicatori");
  EXPECT_EQ(desk.TakeMessages(), QStringList(2, " Nessun Partecipante in questa categoria"));
  // The empty class still has its file, with the header alone.
  EXPECT_THAT(desk.ReadLines(File(RankingKind::Hp)), ElementsAre(ranking_row::kHeader));
}

TEST_F(Multipliers, AHandEditedRankingLosesNoEntrantAndGainsNone) {
  EnterThree();
  // A row without trailing blanks, a short blank line, a row one character short and a blank line
  // of full width. The blank lines must not become entrants, and the shortened rows must still be
  // scored and put in their class.
  desk.WriteLines(File(), {general[0], TrimRight(general[1]), "  ", general[2].chopped(1), Blanks(122), general[3]});
  OpenGeneral();
  ScoreAndSave();
  for (const char* button : {"HP2EU", "LP2EU"}) {
    Open(button);
    ScoreAndSave();
  }
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
  EXPECT_THAT(Scores(), ElementsAre("Q1BBB/P 9", "Q1CCC 4", "Q1AAA 2"));
  EXPECT_THAT(Scores(RankingKind::Hp), ElementsAre("Q1BBB/P 9", "Q1CCC 4"));
  EXPECT_THAT(Scores(RankingKind::Lp), ElementsAre("Q1AAA 2"));
}

TEST_F(Multipliers, ErrorsCanBeLeftOutOfTheScore) {
  EnterThree();
  OpenGeneral();
  desk.Disk.Remove(ReportOf("Q1CCC"));
  // Row 0 is the header, so row 3 is Q1CCC. Its row counts two errors, and without the report the
  // program cannot tell which squares they cost; it says so and leaves the file as it was.
  desk.ClickRow("listacall", 3);
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("Il log del call selezionato NON è stato trovato")));
  EXPECT_EQ(desk.ReadLines(File()), general);

  // With errors left out the report is not needed: all 4 QSOs x all 3 squares = 12.
  desk.Click("Check_errore");
  EXPECT_THAT(Texts({"Check_squares", "T_err", "extra_totale"}), ElementsAre("Squares totali", "0", "12"));
  // Two of the three rows have no score yet, so the save is refused.
  desk.Click("Ordina_salva_cla");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("NON HAI TERMINATO")));
  // Adds a fifth QSO to the store alone, in the new square JO50. The new score is 4 squares x 4 =
  // 16, not 20: the squares come from the store, the number of QSOs from the ranking row.
  desk.Disk.AppendLines(desk.Folders.StoreFile(band, Store::QsoSum), {QString(sum.last()).replace("JN58", "JO50")});
  QTest::mouseClick(desk.Find<QWidget>("Check_squares"), Qt::LeftButton);
  // A click on the header empties the panel and scores nothing.
  desk.ClickRow("listacall", 0);
  EXPECT_THAT(Texts({"extra_totale", "squares", "evidenzia"}), ElementsAre("", "0", ""));
  EXPECT_THAT(Scores(), ElementsAre("Q1AAA", "Q1BBB/P", "Q1CCC 16"));
}

TEST_F(Multipliers, AScoredRankingIsInOrderEvenIfItIsNeverSaved) {
  EnterThree();
  OpenGeneral();
  ScoreAll();
  // On screen the rows stay in their old order until the save, so the operator does not lose his
  // place.
  EXPECT_THAT(desk.Rows("listacall")[1], HasText("Q1AAA"));
  // Cancel answers the first button and keeps the window open; No answers the second and leaves
  // it. Neither saves, yet the file is already sorted by score.
  desk.Operator.Answers = {Answer::Cancel, Answer::No};
  desk.Click("ESCi_moltiplicatori");
  desk.Click("esci_2");
  EXPECT_EQ(desk.TakeMessages(), QStringList(2, " VUOI SALVARE ? "));
  EXPECT_THAT(Scores(), ElementsAre("Q1BBB/P 9", "Q1CCC 4", "Q1AAA 2"));

  desk.Click("CalcoloBonus");
  EXPECT_THAT(desk.Rows("listacall"), IsEmpty());
  Open("Option2");
  desk.Click("Generale_2EU");
  // Opening General again starts from unscored rows: after one click only Q1CCC has a score, while
  // the order of the last round remains.
  desk.ClickRow("listacall", 2);
  EXPECT_THAT(Scores(), ElementsAre("Q1BBB/P", "Q1CCC 4", "Q1AAA"));
}

TEST_F(Multipliers, LeavingABandHalfDoneWarnsAndOffersTheSave) {
  band = Category::Eu3;
  // The desk starts before the files exist, so the window is opened by hand here; OpenGeneral
  // would start it again.
  desk.Start();
  EnterThree();
  desk.Click("CalcoloBonus");
  Open("Option3");
  desk.Click("Generale_3EU");
  EXPECT_FALSE(desk.IsEnabled("CLA_mese_excel"));
  ScoreAndSave();
  Open("HP3EU");
  ScoreAll();
  desk.Operator.Answers = {Answer::Yes};
  desk.Click("ESCi_moltiplicatori");
  // HP was scored but not saved and therefore counts as not done, like LP, which was never opened.
  // The Yes to the offer then saves HP.
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(" Attenzione classifica 3HP non eseguita",
                                               " Attenzione classifica 3LP non eseguita", " VUOI SALVARE ? "));
  EXPECT_EQ(desk.Text("Lbl_HP"), "HP  FATTO");
  EXPECT_TRUE(desk.IsVisible("FT8_01_input") && desk.IsEnabled("CLA_mese_excel"));
}

TEST_F(Multipliers, AMissingOrCorruptRankingLeavesHpAndLpAlone) {
  desk.WriteLines(File(RankingKind::Hp), {"old"});
  OpenGeneral();
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(" Classifica 2EU non presente."));
  // A file with no lines and one whose first line is an entrant instead of the header. Both are
  // turned down before HP or LP is written, so the old HP file survives.
  for (const QStringList& lines : {QStringList(), QStringList{CheckedRow("Q1AAA", 5, 1, 0)}}) {
    desk.WriteLines(File(), lines);
    desk.Click("Generale_2EU");
    EXPECT_THAT(desk.TakeMessages(), ElementsAre(" file clssifica corrotto o non valido "));
  }
  EXPECT_THAT(desk.ReadLines(File(RankingKind::Hp)), ElementsAre("old"));
  EXPECT_FALSE(desk.Exists(File(RankingKind::Lp)));
}

TEST_F(Multipliers, AnUncheckedRowRefusesTheRanking) {
  EnterThree();
  // An empty error field means that the check has not reached this row; a checked row without
  // errors has a figure there.
  PutField(general[2], ranking_row::kErrors, "");
  desk.WriteLines(File(), general);
  OpenGeneral();
  // The button is not on show, but its handler must refuse by itself as well.
  desk.ClickHidden("Ordina_salva_cla");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("Il controllo di questa classifica non è terminato"),
                                               HasText("Devi terminare i controlli")));
  EXPECT_THAT(desk.Rows("listacall"), IsEmpty());
  EXPECT_EQ(desk.Text("N_part"), "3");
  EXPECT_TRUE(desk.IsVisible("Frame_load_cat"));
}

TEST_F(Multipliers, EveryFailedWriteIsReportedAndCanBeRepeated) {
  // Makes one write fail, expects error 61 with the tag of the place and a disk exactly as before,
  // then repeats the same action without the fault. The second half proves that the failure left
  // no half-changed state behind in the window.
  const auto failsOnce = [&](const QString& file, const char* tag, const std::function<void()>& action) {
    const auto before = desk.Snapshot();
    desk.FailWritesTo(file);
    action();
    EXPECT_THAT(desk.TakeMessages(), ElementsAre(testing::AllOf(HasText("numero: 61"), HasText(tag))));
    EXPECT_EQ(desk.Snapshot(), before);
    desk.FailWritesTo("");
    action();
    EXPECT_THAT(desk.TakeMessages(), IsEmpty());
  };
  // There is no ranking yet, so this just opens the window, and the message about it is thrown
  // away.
  OpenGeneral();
  desk.TakeMessages();
  EnterThree();
  // Opening General also writes the LP file, and a failure there must undo whatever was written
  // before it.
  failsOnce("2LP", "576 new carico", [&] { desk.Click("Generale_2EU"); });
  desk.ClickRow("listacall", 1);
  desk.ClickRow("listacall", 2);
  failsOnce("2EU Classifica", "     Contatta", [&] { desk.ClickRow("listacall", 3); });
  failsOnce("2EU Classifica", "salva Moltiplier 076", [&] { desk.Click("Ordina_salva_cla"); });
  desk.Click("Carica_classold");
  failsOnce(".org", "576 new carico", [&] { desk.Click("HP2EU"); });
  // The header and the two HP entrants, loaded by the repeated click.
  EXPECT_THAT(desk.Rows("listacall"), SizeIs(3));
}

TEST_F(Multipliers, TheExampleMonthScoresWhatItsOwnDataSay) {
  const generator::Month month = generator::Generate(generator::ExampleMonth());
  generator::WriteInputs(month, desk.Folders.ProgramDir());
  desk.Start();
  PrepareLogs(desk);
  InsertLogs(desk);
  for (const generator::BandMonth& made : month.Bands) {
    band = *CategoryOfCode(made.Category);
    // Answers yes to each finding, so the errors charged by the program are those on which the
    // expected scores count.
    CheckBand(desk, band, [](const Finding&) { return true; });
    desk.TakeMessages();
    ScoreBand(desk, band);
    EXPECT_THAT(desk.TakeMessages(), IsEmpty());

    QMap<RankingKind, QStringList> expected;
    for (const generator::Log& log : made.Logs) {
      // Worked out from the generated log and its known findings, not from the program's files, so
      // a fault in the program cannot hide in both figures.
      const int score = ExpectedResult(log, FindingsOf(made, log.Owner.Call)).FinalScore;
      for (const auto kind : {RankingKind::General, log.Owner.IsHighPower() ? RankingKind::Hp : RankingKind::Lp}) {
        expected[kind].append(log.Owner.Call + SignColumn(score));
      }
    }
    const auto isAhead = [](const QString& left, const QString& right) {
      return left.section(' ', 1).toInt() > right.section(' ', 1).toInt();
    };
    for (const RankingKind kind : kRankingKinds) {
      const QStringList scores = Scores(kind);
      // Content and order are checked apart: entrants with equal scores may stand in either order,
      // as long as no score is lower than the one after it.
      EXPECT_THAT(scores, testing::UnorderedElementsAreArray(expected[kind]));
      EXPECT_TRUE(std::is_sorted(scores.begin(), scores.end(), isAhead));
    }
  }
  // The band is still the last one of the loop, so that is the ranking in the picture.
  OpenGeneral();
  ScoreAll();
  desk.Screenshot("FT8_08_Moltiplier", "multipliers_example");
}

}  // namespace
}  // namespace lumbo::test
