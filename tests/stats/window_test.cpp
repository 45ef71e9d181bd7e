/*
 * Runs the statistics window from the user's side and checks what it shows, which files it writes
 * and how it behaves when stores are missing or can't be written. The fixture gives a band a
 * ranking, entrants and a QSO library that fit together, and the tests then remove, block or
 * change one of them. Several tests run the statistics twice, because texts, colors, lists and
 * files left by the first run must not mislead the second.
 */
#include <QProgressBar>

#include "common/ui/controls.h"
#include "stats/statistics_desk.h"

namespace lumbo::test {
namespace {

// The order of the names is the order of the values in the joined texts below: QSOs, calls on air,
// DX, distance sum, countries, fields, squares, locators.
constexpr auto kTotals =
    "qso_#_tot onair_#_tot dx_#_tot qrb_#_tot paesi_#_tot field_onair_#_tot sqr_onair_#_tot loc_onair_#_tot";
constexpr auto kReport144 = "Velbo_FT8/2EU/XA  144 statistica.txt";
constexpr auto kReport432 = "Velbo_FT8/3EU/XB  432 statistica.txt";

struct Statistics : StatisticsDesk {
  QString StoreFile(Category category, Store store) const { return desk.Folders.StoreFile(category, store); }
  QString RankingFile(Category category) const { return desk.Folders.RankingFile(category, "MARZO 2024"); }

  // Two logs.
  void PutBand(Category category) {
    // The 4 and 2 QSOs of the ranking match the six library lines, four owned by IK2QQA and two by
    // IT9QQB/P.
    desk.WriteLines(RankingFile(category),
                    {ranking_row::kHeader, RankingRow("IK2QQA", "JN45MM", 4), RankingRow("IT9QQB/P", "JM77MM", 2)});
    desk.WriteLines(StoreFile(category, Store::Entrants), {logs::entrants::Line({"IK2QQA", "JN45MM", category}),
                                                           logs::entrants::Line({"IT9QQB/P", "JM77MM", category})});
    // The distances add up to 1020 + 850 + 0 + 60 + 1900 + 1020 = 4850. The ERROR line is a QSO in
    // the ranking's total, but its call, field, square and locator must appear in no other figure.
    desk.WriteLines(StoreFile(category, Store::QsoLibrary),
                    {QsoLine("IK2QQA", "IT9QQB/P", "JM77MM", 1020), QsoLine("IK2QQA", "EA3QQC", "JN00MM", 850),
                     QsoLine("IK2QQA", "ERROR", "KO00MM", 0), QsoLine("IK2QQA", "F4QQD", "JN45AA", 60),
                     QsoLine("IT9QQB/P", "4X1QQE", "KM72MM", 1900), QsoLine("IT9QQB/P", "IK2QQA", "JN45MM", 1020)});
  }
};

TEST_F(Statistics, RunFillsTheWindowAndWritesEveryFile) {
  PutBand(Category::Eu2);
  desk.Click("calcola_qso");
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
  EXPECT_EQ(desk.Color("pict2"), kGreen);
  // Five calls were on air: the two owners, EA3QQC, F4QQD and 4X1QQE. The 4 countries are Italy,
  // EA, F and one for the others. JN45AA and JN45MM share a square, hence 4 squares but 5
  // locators.
  EXPECT_EQ(Texts(kTotals, "144"), "6|5|1900|4.850|4|3|4|5");
  // The 60 km and 850 km QSOs take one class each, the three of 1000 km or more share the last,
  // and the one with 0 is in none.
  EXPECT_EQ(Texts(kClasses) + '|' + Texts("piu1200"), "1|0|0|0|1|0|3");
  EXPECT_EQ(Counts("Grid_italia", 1), (Tally{{"I 2", 1}, {"IT9", 1}, {"Totale", 2}}));
  // 4X1QQE is counted under altri and not in the totals, which is why Totali is 4 and not 5.
  EXPECT_EQ(
      Counts("Grid_estero", 1),
      (Tally{
          {"Tot. Estero", 2}, {"Tot. Italia", 2}, {"Totali", 4}, {"Portatili", 1}, {"EA", 1}, {"F", 1}, {"altri", 1}}));

  QStringList report = desk.ReadLines(kReport144);
  // Takes out the lines with a zero, and their number is checked as well, so none can vanish
  // unnoticed.
  EXPECT_EQ(report.removeIf([](const QString& line) { return line.endsWith("= 0 "); }), 24);
  EXPECT_EQ(report.join('|'),
            "Categoria 2EU - 144 MHz MARZO 2024| |Log totali     2 |Qso totali     6 |QRB DX         1900 |"
            "QSO DX         JM77MM  IT9QQB/P    4X1QQE      KM72MM 1900|QRB Totale     4850 |Call in aria   5 |"
            "Call esteri    2 |Call ita       2 |Country  144   EA|Country  144   F |Paesi esteri   3 |"
            "Paesi totali   4 |Squares        JM77|Field          JM|Squares        JN00|Squares        JN45|"
            "Field          JN|Squares        KM72|Field          KM|  |Locatori       5 |SQR. tot       4 |"
            "Field          3 |---------------------------|call on air I 2 = 1 |call on air I 9 = 1 |"
            "Part.Attivi I 2 = 1 |Part.Attivi I 9 = 1 |Log da sqr JN45 = 1 |Attivi da  JN00 = 1 |"
            "Attivi da  JN45 = 2 |Attivi da  JM77 = 1 ");
  // The lists are sorted with digits before letters, so 4X1QQE leads those that hold calls.
  const QMap<QString, QString> firstLines{{"144nodoppi.txt", "4X1QQE         1 "},
                                          {"2EU nodoppi MARZO 2024.mnt", "4X1QQE      "},
                                          {"144loc_nodoppi.txt", "JM77MM"},
                                          {"144sqr_144.txt", "JM77"},
                                          {"144fld_144.txt", "JM"},
                                          {"2EU Solo i call esteri.est", "4X1QQE      KM72MM"},
                                          {"2EU/TUTTI I COUNTRY FT8.est", "I 0   0 "}};
  for (const QString& name : firstLines.keys())
    EXPECT_EQ(desk.ReadLines("Velbo_FT8/" + name).value(0), firstLines[name]);

  auto files = desk.Snapshot();
  // A second run with the other button must leave the same files, not append to them. altri.est is
  // the exception and gets the same call once more.
  desk.Click("calcola");
  files["Velbo_FT8/2EU/altri.est"] = "4X1QQE      \r\n4X1QQE      \r\n";  // the one file that grows
  EXPECT_EQ(desk.Snapshot(), files);
}

TEST_F(Statistics, ASkippedBandKeepsNothingOfAnEarlierRun) {
  PutBand(Category::Eu2);
  PutBand(Category::Eu3);
  desk.Click("calcola_qso");
  EXPECT_EQ(Texts(kClasses, "432"), "1|0|0|0|1|3");
  // Leaves a list open and its label colored, so that the second run has something to clear.
  ClickLabel("field_onair_432_tot");

  // Eu3 keeps its ranking and entrants but loses the library, while Eu2 loses all three stores.
  // Neither case brings a message.
  desk.Disk.Remove(StoreFile(Category::Eu3, Store::QsoLibrary));
  desk.Disk.Remove(RankingFile(Category::Eu2));
  for (const Store store : {Store::QsoLibrary, Store::Entrants}) desk.Disk.Remove(StoreFile(Category::Eu2, store));
  desk.Click("calcola_qso");
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
  EXPECT_EQ(Texts(kTotals, "144"), "|0|0||0|0|0|0");
  // The 6 remains because the number of QSOs comes from the ranking. The other totals and the
  // classes are blanked, not set to 0.
  EXPECT_EQ(Texts(kTotals, "432") + Texts(kClasses, "432"), "6||||||||||||");
  EXPECT_EQ(Cell("Grid_italia", 15, 2)->text() + Cell("Grid_estero", 1, 2)->text(), "");
  EXPECT_THAT(desk.Rows("Lista_sqr_fld_loc"), IsEmpty());
  EXPECT_EQ(desk.Color("field_onair_432_tot"), kWhite);
  // A band without any store still gets a report, and so does one without a library, but both are
  // short.
  EXPECT_THAT(desk.ReadLines(kReport144), SizeIs(14));
  EXPECT_THAT(desk.ReadLines(kReport432), SizeIs(4));
  EXPECT_FALSE(desk.Exists("Velbo_FT8/3EU/TUTTI I COUNTRY FT8.est"));
}

TEST_F(Statistics, QsosWithoutEntrantsStopTheRunAndWithoutRankingTheProgram) {
  PutBand(Category::Eu3);
  // The entrants are needed once a library exists, so their absence is an error and not a band to
  // skip.
  desk.Disk.Remove(StoreFile(Category::Eu3, Store::Entrants));
  desk.Click("calcola_qso");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(" errore imprevisto numero: 53 nella linea : 3062   15 calcola qso. "
                                               "Contatta l' autore del software_0.4.4"));
  EXPECT_EQ(desk.Color("pict2"), kRed);
  // These totals were already shown when the run failed, so a red mark can stand beside filled
  // figures.
  EXPECT_EQ(Texts(kTotals, "432"), "6|5|1900|4.850|4|3|4|5");

  // With a library in place, a missing ranking is worse: the program ends. In the test above a
  // missing ranking passed quietly because the library was gone too.
  desk.Disk.Remove(RankingFile(Category::Eu3));
  desk.Click("calcola_qso");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("la classifica 3EU del mese attuale MARZO 2024\r"),
                                               " Procedura interrotta, programma terminato"));
  EXPECT_TRUE(desk.HasEnded());
}

TEST_F(Statistics, AFailedWriteLeavesTheBandsFilesAsTheyWere) {
  // Runs first without data, so that files of an earlier run exist and can be compared afterwards.
  desk.Click("calcola_qso");
  PutBand(Category::Eu2);
  const auto before = desk.Snapshot();
  // Each name makes a different file of the band fail. Whichever it is, the files written before
  // it must not remain changed, so a band is replaced as a whole or not at all.
  for (const char* name : {"statistica", "144nodoppi", ".mnt", "COUNTRY", "sqr_144", "esteri", "altri"}) {
    desk.FailWritesTo(name);
    desk.Click("calcola_qso");
    EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("numero: 61"))) << name;
    EXPECT_EQ(desk.Color("pict2"), kRed);
    EXPECT_EQ(desk.Snapshot(), before);
  }
}

TEST_F(Statistics, ATotalListsItsValues) {
  PutBand(Category::Eu2);
  PutBand(Category::Eu4);
  // This total opens no list on 144, and no file for it is among those expected below.
  ClickLabel("sqr_onair_144_tot");
  EXPECT_FALSE(desk.IsVisible("Lista_sqr_fld_loc"));
  // The lists come from the QSO library at the moment of the click; no run has been made in this
  // test.
  ClickLabel("field_onair_144_tot");
  EXPECT_THAT(desk.Rows("Lista_sqr_fld_loc"), ElementsAre("JM", "JN", "KM"));
  ClickLabel("loc_onair_1k3_tot");
  // Takes over from the list of locators: the yellow mark moves to this label and the rows are
  // replaced.
  ClickLabel("sqr_onair_1k3_tot");
  EXPECT_THAT(desk.Rows("Lista_sqr_fld_loc"), ElementsAre("JM77", "JN00", "JN45", "KM72"));
  EXPECT_EQ(desk.ReadLines("Velbo_FT8/1k3_sqr.sqr"), desk.Rows("Lista_sqr_fld_loc"));
  EXPECT_THAT(desk.List("Velbo_FT8", "1*"), ElementsAre("144_fld.fld", "1k3_loc.loc", "1k3_sqr.sqr"));
  const auto colors = [&] {
    return std::vector{desk.Color("Label1"), desk.Color("Label3"), desk.Color("sqr_onair_1k3_tot"),
                       desk.Color("loc_onair_1k3_tot")};
  };
  EXPECT_THAT(colors(), ElementsAre(kRed, kRed, kYellow, kWhite));

  // Choosing a row closes the list and clears the marks of the total and of Label3. Label1 stays
  // red until it is clicked itself.
  desk.ClickRow("Lista_sqr_fld_loc", 0);
  EXPECT_FALSE(desk.IsVisible("Lista_sqr_fld_loc"));
  EXPECT_THAT(colors(), ElementsAre(kRed, kWhite, kWhite, kWhite));
  ClickLabel("Label1");
  EXPECT_THAT(colors(), Each(kWhite));

  // A band without a library gives neither message nor file. The single message below belongs to
  // the failed write, which also keeps the list closed.
  ClickLabel("field_onair_432_tot");  // no library
  desk.FailWritesTo(".fld");
  ClickLabel("field_onair_144_tot");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("numero: 61")));
  EXPECT_FALSE(desk.IsVisible("Lista_sqr_fld_loc") || desk.Exists("Velbo_FT8/432_fld.fld"));
}

TEST_F(Statistics, ARunLeavesTheForeignQsosInAnOpenList) {
  PutBand(Category::Eu2);
  // A second QSO with EA3QQC, by another owner, to tell the list from the file.
  desk.Disk.AppendLines(StoreFile(Category::Eu2, Store::QsoLibrary), {QsoLine("IT9QQB/P", "EA3QQC", "JN00MM", 1200)});
  ClickLabel("field_onair_144_tot");
  desk.Click("calcola_qso");
  desk.Screenshot("FT8_09_statistica", "statistics_foreign");
  EXPECT_TRUE(desk.IsVisible("Lista_sqr_fld_loc"));
  // The list has a row for each foreign QSO, so EA3QQC stands in it twice, while the file names
  // each call once. The fields shown before the run are gone.
  EXPECT_THAT(desk.Rows("Lista_sqr_fld_loc"),
              ElementsAre("4X1QQE      KM72MM", "EA3QQC      JN00MM", "EA3QQC      JN00MM", "F4QQD       JN45AA"));
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/2EU Solo i call esteri.est"),
              ElementsAre("4X1QQE      KM72MM", "EA3QQC      JN00MM", "F4QQD       JN45AA"));
}

TEST_F(Statistics, TheDxTellsItsOwner) {
  PutBand(Category::Eu3);
  // Before a run there is no DX to tell, so this click gives no message; the one expected below
  // comes from the second click.
  ClickLabel("dx_432_tot");
  desk.Click("calcola_qso");
  ClickLabel("dx_432_tot");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(" Il proprietario del DX in 432 mhz è  IT9QQB/P  JM77MM  che ha "
                                               "collegato  4X1QQE nel locator KM72MM  qrb =  1900"));
  EXPECT_EQ(desk.Color("dx_432_tot"), kWhite);

  // The notice reads the ranking again on each click, so a file that can't be opened gives an
  // error here, and the label stays yellow.
  desk.Block(RankingFile(Category::Eu3));
  ClickLabel("dx_432_tot");
  EXPECT_EQ(desk.LastMessage(), " errore imprevisto numero: 75 nella linea : 206     nella routine 432 Mhz");
  EXPECT_EQ(desk.Color("dx_432_tot"), kYellow);
}

// A second notice takes nothing from the first.
TEST_F(Statistics, TheDxOwnersLocatorComesFromTheRankingOfTheMoment) {
  PutBand(Category::Eu3);
  desk.Click("calcola_qso");
  ClickLabel("dx_432_tot");
  // Takes the DX owner out of the ranking after the run. The call is still known from the run, but
  // the locator is now left blank and not taken over from the first notice.
  desk.WriteLines(RankingFile(Category::Eu3), {ranking_row::kHeader, RankingRow("IK2QQA", "JN45MM", 4)});
  ClickLabel("dx_432_tot");
  const QStringList notices = desk.TakeMessages();
  ASSERT_THAT(notices, SizeIs(2));
  EXPECT_THAT(notices[0], HasText("è  IT9QQB/P  JM77MM  che ha collegato  4X1QQE"));
  EXPECT_THAT(notices[1], HasText("è  IT9QQB/P    che ha collegato  4X1QQE"));
}

TEST_F(Statistics, TheChartShowsOneBandAtATime) {
  PutBand(Category::Eu3);
  desk.WriteLines("Velbo_FT8/3EU/3EUSOMMA_QSO.QSO", QStringList(101, "240313;1830;"));
  // Two entries for three openings of the chart: the first shows in capitals, and by the third the
  // month of the contest is back.
  desk.Operator.Inputs = {"aprile", "*"};
  for (const char* label : {"Mese : APRILE", "Mese : APRILE", "Mese : MARZO 2024"}) {
    desk.Click("Grafici");
    EXPECT_EQ(desk.Text("Label29"), label);
  }
  desk.Screenshot("FT8_09_statistica", "statistics_chart_opened");
  const auto chartOf = [&](const char* option) {
    desk.Click(option);
    desk.Click("elabora");
    return Texts("Label_freq parte_cipanti tot Label31 qso1718 media17") +
           QString("|%1").arg(desk.Find<QProgressBar>("Bar1718")->value());
  };
  // With 2 entrants the average of 101 QSOs is 50,5. The scale is 500, the first step that holds
  // 101, and the bar keeps the real number.
  EXPECT_EQ(chartOf("Option432"), "432  Mhz|2|101|500|101|50,5|101");
  // Neither of these bands has data, yet 144 shows zeros and the smallest scale while 1k3 leaves
  // its texts blank. Nothing of the 432 chart may remain in either.
  EXPECT_EQ(chartOf("Option144"), "144  Mhz||0|100|0||0");
  EXPECT_EQ(chartOf("Option1k3"), "||||||0");
  desk.Block(StoreFile(Category::Eu3, Store::QsoSum));
  chartOf("Option432");
  EXPECT_EQ(desk.LastMessage(),
            " errore imprevisto numero: 75 nella linea : 130 (grafico orario) Contatta il fornitore del software");

  EXPECT_FALSE(desk.IsVisible("Frame_italia"));
  desk.Click("chiudi");
  EXPECT_TRUE(desk.IsVisible("Frame_estero") && !desk.IsVisible("Grafico_orario"));
}

TEST_F(Statistics, LeavingRemovesTheAreaListsAndForgetsTheRun) {
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_09_statistica"));
  desk.Screenshot("FT8_09_statistica", "statistics_empty");
  desk.Click("calcola_qso");
  desk.WriteLines("Velbo_FT8/a.mes", {});
  // Leaving has to remove the area lists, and a failure there is reported and keeps the window
  // open, so that the next click can try again.
  desk.FailWritesTo(".mes");
  desk.Click("Usci");
  EXPECT_THAT(desk.LastMessage(), HasText(" errore imprevisto numero: 61 nella linea : 0     Contatta il fornitore del "
                                          "software\r Il disco è pieno"));
  desk.FailWritesTo("");
  desk.Click("esci");
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_01_input"));
  EXPECT_FALSE(desk.Exists("Velbo_FT8/a.mes"));

  desk.Click("statistiche");
  // The window starts blank when it is opened again, although a run was made before it was left.
  EXPECT_EQ(desk.Text("onair_144_tot") + Cell("Grid_italia", 1, 1)->text(), "");
}

}  // namespace
}  // namespace lumbo::test
