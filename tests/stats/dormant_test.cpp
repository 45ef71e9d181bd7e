/*
 * Exercises parts of the statistics code whose controls stay hidden in the window: the count for a
 * category, the call lists of an area, the placing of locators on maps, and the capture of the
 * window as a picture. The fixture writes small stores for a category and clicks the hidden
 * controls directly, then the tests read the texts, grids, files and messages that result. Area
 * lists, maps and owner areas are tested by calling their functions without the controls.
 */
#include <QComboBox>
#include <QPrinter>

#include "common/ui/controls.h"
#include "stats/dormant/area_call_lists.h"
#include "stats/dormant/category_qsos.h"
#include "stats/dormant/map_position.h"
#include "stats/statistics_desk.h"
#include "stats/ui/window_capture.h"

namespace lumbo::test {
namespace {

using namespace stats;

// A line of the total QSO library.
QString TotalLine(const QString& owner, const QString& worked, const QString& category = "1IT") {
  // The category stands after 12 + 12 + 7 characters. The locator and the points are the same in
  // every line, as these tests look at calls and categories.
  return Fit(owner, 12) + Fit(worked, 12) + "JN45MM " + category + " 100";
}

struct Dormant : StatisticsDesk {
  // Seven library lines, six of them for 1IT. Among those are a call worked twice, an ERROR and a
  // QSO whose owner is foreign, so that each kind shows up in a different count.
  void PutCategory(const QString& category) {
    const auto repeat = [](const QString& worked) { return "IK2QQA      ;240306;1800;" + worked + ";;0;;;;D"; };
    desk.WriteLines(desk.Folders.StoreFile(category, Store::Entrants),
                    {"IK2QQA      JN45MM 1IT 50 M", "I1QQB       JN35MM 2IT 144M", "DL1QQC      JO40MM 1IT 50 M"});
    desk.WriteLines(desk.Folders.StoreFile(category, Store::TotalLibrary),
                    {TotalLine("IK2QQA", "DL1QQC"), TotalLine("IK2QQA", "DL1QQC"), TotalLine("IK2QQA", "HV0QQ"),
                     TotalLine("IK2QQA", "ERROR"), TotalLine("IK2QQA", "I1QQB"), TotalLine("DL1QQC", "UB3QQ"),
                     TotalLine("I1QQB", "IK2QQA", "2IT")});
    // Three repeats, one with ERROR as its call and one that has lost its closing D. The run for
    // 1IT counts 1.
    desk.WriteLines(desk.Folders.StoreFile(category, Store::QsoSelection),
                    {repeat("DL1QQC"), repeat("ERROR"), repeat("I1QQB").chopped(1)});
  }

  // The four counts after a run.
  QString Find(const QString& category) {
    // A combo box signals a change of text only when the text differs. Clearing it first makes a
    // second run of the same category a change too.
    desk.Find<QComboBox>("banda_qso")->setCurrentText("");
    desk.Find<QComboBox>("banda_qso")->setCurrentText(category);
    desk.ClickHidden("trova");
    return Texts("qso_italia qso_estero totale_qso dopi");
  }

  void Capture() {
    // The button is disabled when the window opens, and Qt gives no clicks to a disabled button.
    desk.Find<QWidget>("cattura_statistica")->setEnabled(true);
    desk.ClickHidden("cattura_statistica");
  }
};

TEST_F(Dormant, ControlsStayHidden) {
  // Uses the ordinary buttons first, to show that none of them brings a hidden control into view.
  for (const char* name : {"calcola_qso", "modalita_testo", "Grafici", "elabora", "chiudi"}) desk.Click(name);
  for (const char* name :
       {"banda_qso", "trova", "qso_italia", "qso_estero", "totale_qso", "dopi", "Label12", "Label18", "Label19",
        "Label20", "no_frame", "cattura_statistica", "salva_statistica", "stampa_statistica", "Picture1"}) {
    EXPECT_FALSE(desk.IsVisible(name)) << name;
  }
  EXPECT_FALSE(desk.IsEnabled("trova") || desk.IsEnabled("cattura_statistica"));

  // Each click turns the foreign frame off or on again, and the text of the control follows.
  desk.ClickHidden("no_frame");
  EXPECT_EQ(desk.Text("no_frame"), "si fram");
  EXPECT_FALSE(desk.IsVisible("Frame_estero"));
  desk.ClickHidden("no_frame");
  EXPECT_TRUE(desk.IsVisible("Frame_estero"));
}

TEST_F(Dormant, CategoryRunCountsWritesAndMarksItsColumn) {
  PutCategory("1IT");
  // IK2QQA worked I1QQB, DL1QQC twice and HV0QQ: 1 Italian and 3 foreign make 4. ERROR counts
  // nowhere, and the QSO owned by DL1QQC is missing from these texts.
  EXPECT_EQ(Find("1IT"), "1|3|4|1");
  desk.Screenshot("FT8_09_statistica", "statistics_category");
  // The grid does include the QSO of the foreign owner: HV0QQ and UB3QQ make the 2 under altri.
  // The same four stand as qsoestero in the report, against 3 for area I 2.
  EXPECT_EQ(Counts("Grid_estero", 8), (Tally{{"DL", 2}, {"altri", 2}}));
  EXPECT_EQ(Cell("Grid_estero", 0, 8)->text(), "QSO");
  EXPECT_EQ(Cell("Grid_estero", 0, 9)->background().color(), kRed);
  EXPECT_EQ(Cell("Grid_estero", 55, 9)->background().color(), kYellow);
  const QStringList report = desk.ReadLines("Velbo_FT8/1IT Statistica_MARZO 2024.txt");
  // Must hold before the fixed positions up to 17 are read from the list.
  ASSERT_THAT(report, SizeIs(19));
  EXPECT_EQ(report[0], " -----------    Categoria  1IT   MARZO 2024 ------------");
  EXPECT_EQ(report[5], "Qso ITA fatti  da  I 2  =  1           Qso EST fatti  da  I 2  =  3 ");
  EXPECT_EQ(report[17], "qsoitalia               =  1           qsoestero            =  4 ");
  // Sorted by call, while the store has IK2QQA first. I1QQB is left out because it entered in 2IT.
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/1IT Partecipanti_MARZO 2024.ese"),
              ElementsAre(HasText("DL1QQC"), HasText("IK2QQA")));

  PutCategory("tutti");
  // Without the limit to one category the 2IT line and the foreign owner's QSO count as well: 2
  // Italian and 4 foreign. Repeats stay at 0, although the store holds some.
  EXPECT_EQ(Find("tutti"), "2|4|6|0");
  EXPECT_EQ(Counts("Grid_estero", 8), (Tally{{"altri", 6}}));
  EXPECT_EQ(Cell("Grid_estero", 55, 9)->background().color(), kWhite);
  // No store was written under this name, yet the figures of tutti are expected.
  EXPECT_EQ(Find("sez"), "2|4|6|0");
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
}

TEST_F(Dormant, CategoryRunSaysWhatIsMissing) {
  PutCategory("1IT");
  desk.Disk.Remove(desk.Folders.StoreFile("1IT", Store::QsoSelection));
  // The total has already become 0 when the missing selection stops the run, and the other three
  // texts stay blank.
  EXPECT_EQ(Find("1IT"), "||0|");
  desk.Disk.Remove(desk.Folders.StoreFile("1IT", Store::TotalLibrary));
  // One message per run, in this order: no log for 1IT, a band that is not shown for 47G, and no
  // log again for the name that holds a path.
  for (const char* category : {"1IT", "47G", "../2EU"}) EXPECT_EQ(Find(category), "|||");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("numero: 53"), " nessun log in questa frequenza",
                                               " Banda non Visualizzata", " nessun log in questa frequenza"));
}

TEST(CategoryQsos, OwnersFallIntoAreas) {
  const QMap<QString, QString> cases{{"IS0/IK2QQA", "IS0"}, {"IK2QQA/IS0", "IS0"}, {"IK2QQA/3", "I 3"},
                                     {"IK2QQA/P", "I 2"},   {"IN3QQA", "IN3"},     {"IM0QQA", "I 0"},
                                     {"I12QQ", "I 1I 2"},   {"I11QQ", "I 1"},      {"DL1QQ/2", ""}};
  for (const QString& owner : cases.keys()) {
    QString areas;
    const auto byArea = CountCategoryQsos({TotalLine(owner, "I1QQB")}, "1IT").ByOwnerArea;
    // Each owner has a single QSO, so a label appears once for every area that counted it. I12QQ
    // gives two labels because its QSO counts in both I 1 and I 2, while the doubled digit of
    // I11QQ counts once.
    for (const Area area : byArea.keys()) areas += AreaLabel(area).repeated(byArea[area].Italian);
    EXPECT_EQ(areas, cases[owner]) << qPrintable(owner);
  }
}

TEST_F(Dormant, AreaListsHoldEachWorkedCallOnce) {
  const Contest contest{.Folders = desk.Folders, .ContestMonth = "MARZO 2024"};
  const QStringList library{TotalLine("IK2QQA/8", "I5QQE"),  TotalLine("IZ8QQB", "I1QQF"), TotalLine("IZ8QQB", "I5QQE"),
                            TotalLine("IK2QQC", "F4QQG"),    TotalLine("DL8QQD", "F4QQH"), TotalLine("IZ8QQB", "ERROR"),
                            TotalLine("I8QQ", "I7QQ", "2IT")};
  // The returned list keeps the second I5QQE and marks it 0, while the file below holds the call
  // once. DL8QQD has an 8 but is foreign, and I8QQ belongs to 2IT, so neither adds a row.
  EXPECT_THAT(WriteAreaCallLists(desk.Disk, contest, library, {"1IT", "8"}).Italian,
              ElementsAre("I1QQF        1", "I5QQE        1", "I5QQE        0"));
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/ Part_ita_mensili da zona 8  MARZO 2024.mes"),
              ElementsAre("I1QQF       ", "I5QQE       "));
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/ Part_est_mensili da zona 8  MARZO 2024.mes"), IsEmpty());

  // The third value puts the category in front of the file name. The one Italian row comes from
  // IK2QQA/8, which therefore counts for area 2 as well as for area 8.
  EXPECT_THAT(WriteAreaCallLists(desk.Disk, contest, library, {"1IT", "2", "1IT"}).Italian, SizeIs(1));
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/1IT Part_est_mensili da zona 2  MARZO 2024.mes"), ElementsAre("F4QQG       "));
  // An empty area takes every Italian owner of the category, which gives the three rows with
  // Italian calls.
  EXPECT_THAT(WriteAreaCallLists(desk.Disk, contest, library, {"1IT", ""}).Italian, SizeIs(3));
}

// The positions are compared exactly, which works because the expected values are whole or half
// units. A square is 20 units wide at Units20, and a character that is no digit counts as 0:
// JNX1FW lies 6 * 20 = 120 to the left of JN61FW, at 265 instead of 385.
TEST(Maps, PlaceALocatorAtEveryScale) {
  using enum MapScale;
  const struct {
    MapPosition Position;
    double X, Y;
  } cases[] = {{PlotSquareCentre21(u"JN45EK"), 305.5, 258.5}, {PlotSquareCentre20(u"JN45EK"), 350, 291.5},
               {PlotLocator(Units39, u"JN45EK"), 359, 297},   {PlotLocator(Units120, u"JN45EK"), 141, 213},
               {PlotLocator(Units21, u"JN45EK"), 299, 258.5}, {PlotLocator(Units70, u"JN45EK"), 293, 194},
               {PlotLocator(Units39, u"KN05XA"), 623, 303},   {PlotLocator(Units70, u"KM05XA"), 769, 557},
               {PlotLocator(Units20, u"JN61FW"), 385, 330},   {PlotLocator(Units20, u"HQ00AA"), -139, 22},
               {PlotLocator(Units20, u"LF99XX"), 860, 1122},  {PlotLocator(Units20, u"JNX1FW"), 265, 330},
               {PlotLocator(Units120, u"KF00XX"), 957, 5281}, {PlotLocator(Units39, u"JN45"), 351, 304}};
  for (const auto& each : cases) {
    EXPECT_EQ(std::pair(each.Position.PlotX, each.Position.PlotY), std::pair(each.X, each.Y));
  }

  // Serves as the earlier position, from which a locator that can't be read in full takes its
  // missing parts. Small letters and an empty text leave it as it is.
  const MapPosition rome = PlotLocator(Units20, u"JN61FW");
  EXPECT_EQ(PlotLocator(Units20, u"jn45ek", rome), rome);
  EXPECT_EQ(PlotLocator(Units20, u"", rome), rome);
  // The first letter is off the map, so X stays at 385. The latitude is still read: four squares
  // of 11 up from 330 give 286.
  EXPECT_EQ(PlotLocator(Units20, u"AN45", rome), (MapPosition{260, 352, 6, 5, 5, 11, 385, 286}));
  EXPECT_EQ(PlotSubsquare(Units39, u"JN45WX"), (MapPosition{.PlotSubX = 38, .PlotSubY = 18}));

  QStringList rows;
  for (const char* letter : {"A", "I", "X", "Y", "a", ""}) rows << SubsquareRowText(Blanks(30) + letter, "-");
  EXPECT_THAT(rows, ElementsAre("24", "16", "01", "-", "-", "-"));
}

TEST_F(Dormant, CaptureIsSavedAndPrinted) {
  QPrinter& printer = desk.Find<WindowCapture>("FT8_20_Module1")->Printer();
  printer.setOutputFileName(desk.Path("page.pdf"));
  // One answer for each click on the print button: nothing is captured yet, printing is declined,
  // the page is printed, and the folder does not exist.
  desk.Operator.Answers = {Answer::Yes, Answer::No, Answer::Yes, Answer::Yes};
  desk.ClickHidden("stampa_statistica");
  EXPECT_EQ(desk.LastMessage(), " errore imprevisto numero: 13 in : 0 FORM mese OK   0.4.4");

  // Taken before the capture, so that the saved picture can be compared with the same contents.
  const QImage inside = desk.Find<QWidget>("FT8_09_statistica")->grab().toImage();
  Capture();
  // The first name lacks an ending and is saved as picture.bmp. The second points into a folder
  // that does not exist.
  desk.Operator.Inputs = {desk.Path("picture"), desk.Path("nowhere/picture.bmp")};
  desk.Click("salva_statistica");
  // The whole window: the inside stands at the foot of the picture, under its title bar and within its border.
  const QImage saved(desk.Path("picture.bmp"), "BMP");
  // The border is the same on both sides, so it is half of the extra width. Extra height beyond
  // two borders must then be the title bar.
  const int border = (saved.width() - inside.width()) / 2;
  ASSERT_GT(border, 0);
  ASSERT_GT(saved.height() - inside.height(), 2 * border);
  EXPECT_EQ(saved.copy(border, saved.height() - border - inside.height(), inside.width(), inside.height()),
            inside.convertToFormat(saved.format()));
  EXPECT_NE(saved.pixel(saved.width() / 2, border + 1), saved.pixel(saved.width() / 2, saved.height() - border - 1));
  desk.Click("salva_statistica");
  EXPECT_THAT(desk.LastMessage(), HasText("numero: 76"));

  desk.ClickHidden("stampa_statistica");
  EXPECT_FALSE(desk.Exists("page.pdf"));
  desk.ClickHidden("stampa_statistica");
  EXPECT_TRUE(desk.Disk.ReadBytes(desk.Path("page.pdf")).contains("/Subtype /Image"));
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
  // The same printer goes back to upright for a square picture, so the orientation is chosen anew
  // for each picture.
  PrintPictureFitted(printer, QImage(desk.Path("picture.bmp")).copy(0, 0, 50, 50));
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);

  printer.setOutputFileName(desk.Path("nowhere/page.pdf"));
  desk.ClickHidden("stampa_statistica");
  EXPECT_THAT(desk.LastMessage(), HasText("numero: 75"));
}

}  // namespace
}  // namespace lumbo::test
