/*
 * Drives the check window through a Desk, by the names of its controls, and compares lists,
 * messages and files with what a user should find. CheckWindow cuts the window off from the real
 * check: a requested check is only noted in a list, and the test then hands in the result itself
 * through Reach and Finish. A ranking therefore has to be loaded before a row can be finished.
 * TwoLogView adds a small set of logs that answer each other, and tests the view that puts two of
 * them side by side.
 */
#include "check/ui/check_window.h"

#include <QPushButton>

#include "check_fixtures.h"
#include "common/ui/controls.h"
#include "generator/month.h"
#include "logs/error_report.h"
#include "support/month_steps.h"
#include "support/prepared_log.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

using check::FT8_02_Controlli;
using ranking_row::kHeader;

// The ranking files are named after this month, and the program must be working on the same one to
// find them.
const QString kMonth = QStringLiteral("MARZO 2024");

// The window on its own: the test takes the place of the running check.
struct CheckWindow : testing::Test {
  // The ranking must be on disk before the window opens, since the colours of the bands and the
  // rows behind Option3 come from it.
  void Open(const QStringList& rows) {
    desk.WriteLines(ranking, QStringList{kHeader} + rows);
    desk.Start();
    Enter();
  }
  void Enter() {
    desk.Click("controlla_locatori");
    // Removes every receiver of the signal, so that no real check runs. It has to come before the
    // connection below, which it would otherwise remove too, and it keeps a second visit from
    // noting each request twice.
    QObject::disconnect(&Window(), &FT8_02_Controlli::CheckRequested, nullptr, nullptr);
    QObject::connect(&Window(), &FT8_02_Controlli::CheckRequested,
                     [this](Category, const QString& row) { started.append(ranking_row::CallOf(row)); });
  }
  void Load(const QStringList& rows) {
    Open(rows);
    desk.Click("Option3");
  }
  // Leaves the window as a running check would: begun, with a row shown, and nothing saved yet.
  void Reach(const check::RowUnderCheck& row) {
    Window().BeginCheck();
    Window().ShowRow(row);
  }
  // Goes on from Reach to the save. The unique stage must be marked as reached, or UpdateRanking
  // refuses to write.
  void Finish(const QString& row, bool skipped = false) {
    Reach({.Row = row, .UniqueStageReached = true, .Skipped = skipped});
    Window().UpdateRanking();
  }
  FT8_02_Controlli& Window() { return *desk.Find<FT8_02_Controlli>("FT8_02_Controlli"); }
  int Selected(const QString& list) { return desk.Find<RowList>(list)->SelectedRow(); }

  Desk desk;
  // Members are initialised in the order of their declaration, so this path and the rows must stay
  // below the desk that it uses.
  const QString ranking = desk.Folders.RankingFile(Category::Eu2, kMonth);
  // Two rows tie at 5 points, to show the order among equals, and only the last of the four is
  // checked. The slash in Q1BB/P is there for the file names, where it becomes an underscore.
  const QString a = RankingRow("Q1AAA", 5);
  const QString b = RankingRow("Q1BB/P", 5);
  const QString c = RankingRow("Q1CCC", 7);
  const QString d = RankingRow("Q1DDD", 9, true);
  QStringList started;
};

TEST_F(CheckWindow, BandsAreColouredAndLoaded) {
  // A file with a wrong header but two checked rows: it colours its band like a good one and is
  // refused only when it is loaded.
  desk.WriteLines(desk.Folders.RankingFile(Category::Eu4, kMonth), {"no header", d, d});
  Open({d, "", a, b, c, d});
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_02_Controlli"));
  // 2EU is red because it has unchecked rows, 3EU grey because it has no file, and 4EU green
  // because both its rows are checked.
  EXPECT_THAT((QList{desk.Color("Option3"), desk.Color("Option5"), desk.Color("Option7")}),
              ElementsAre(kRed, QColor(224, 224, 224), kGreen));
  EXPECT_TRUE(desk.IsVisible("La_info"));
  desk.Screenshot("FT8_02_Controlli", "check_bands");

  desk.Click("Option5");
  EXPECT_TRUE(desk.IsVisible("Frame1"));
  // No ranking is loaded yet, so the button can only ask for one.
  desk.Click("primo_dacontrollare");
  desk.Click("Option7");
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(" La Classifica 3EU del mese di MARZO 2024 non è presente",
                          " è necessario caricare una classifica", " file clssifica corrotto o non valido "));
  EXPECT_EQ(desk.Text("n_cla"), "2");

  desk.Click("elenco");
  desk.Click("Option3");
  EXPECT_THAT(desk.Rows("listacall_banda"), ElementsAre(kHeader, d, a, b, c, d));
  // The empty line of the file is dropped, so the header is row 0, Q1DDD row 1 and Q1AAA row 2.
  // That is the first unchecked row, and it lies before the last three.
  EXPECT_EQ(Selected("listacall_banda"), 2);
  EXPECT_EQ(desk.Text("Frame_Classifica_gene_banda"), "Classifica generale di banda  2EU - 144 MHz");
  EXPECT_FALSE(desk.IsVisible("Frame1") || desk.IsEnabled("aggiorna_punt_class") || desk.IsEnabled("ordina"));
}

TEST_F(CheckWindow, APickedFileMustBeARankingOfTheMonth) {
  Open({a});
  // Enabled by hand, so that the file choice can be tested from this state.
  desk.Find<QPushButton>("primo_carico")->setEnabled(true);
  // One answer for each click: the ranking of another month is refused, and that of the current
  // month is then loaded without a further message.
  desk.Operator.Inputs = {desk.Folders.RankingFile(Category::Eu2, "APRILE 2024"), ranking};
  desk.Click("primo_carico");
  desk.Click("primo_carico");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre("Classifica corrotta o non valida, controlla"));
  EXPECT_THAT(desk.Rows("listacall_banda"), ElementsAre(kHeader, a));
}

TEST_F(CheckWindow, OnlyTheFirstUncheckedButtonMakesTheStartAsk) {
  Load({d, a, b});
  // Row 0 is the header, which cannot be checked.
  desk.DoubleClickRow("listacall_banda", 0);
  desk.Click("primo_dacontrollare");
  desk.DoubleClickRow("listacall_banda", 3);
  EXPECT_EQ(desk.TakeMessages(), QStringList(2, " Inizio il controllo ?"));
  EXPECT_THAT(started, IsEmpty());
  EXPECT_TRUE(desk.IsTicked("controlla_locatori"));

  desk.Type("sigla_call", "zz");
  desk.Click("vai_a_un_call");
  // Part of a call is enough, in small letters too: bb/ finds Q1BB/P. The Return on the list then
  // starts it without the question that came earlier.
  desk.Type("sigla_call", "bb/");
  desk.Press("sigla_call", Qt::Key_Return);
  desk.Press("listacall_banda", Qt::Key_Return);
  Finish(RankingRow("Q1BB/P", 5, true));
  // Q1DDD was loaded as checked, so Q1AAA is the only row left to start.
  desk.Click("prossimo");
  Finish(RankingRow("Q1AAA", 5, true));
  // With no unchecked row left, the button tells that the ranking is complete and starts nothing.
  desk.Click("prossimo");
  EXPECT_THAT(started, ElementsAre("Q1BB/P", "Q1AAA"));
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(" il call  <ZZ> non è in classifica ", HasText("è completato")));

  // From here on no row may be started until the ranking is loaded again, and the double click
  // gets only the message.
  Window().RequireReload();
  desk.DoubleClickRow("listacall_banda", 1);
  EXPECT_EQ(desk.LastMessage(), " E' obbligatorio ricaricare la classifica ");
}

TEST_F(CheckWindow, SaveSortsCutsAndNumbersTheRows) {
  // The last row is wider than a ranking row and carries text after its columns; the saved file
  // must hold it without that text.
  Load({a, b, c, Fit(d + "        12   L", 142)});
  // Two saves that must be refused: one before the unique stage was reached, the other while a
  // contact that is not in the log is still pending. Escape cannot leave the window either, and no
  // file is written.
  Reach({.Row = b});
  Window().UpdateRanking();
  Reach({.Row = b, .UniqueStageReached = true, .NotInLogPending = true});
  Window().UpdateRanking();
  desk.Press("torna_menu", Qt::Key_Escape);
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("devi controllare i qso UNICI"), HasText("Devi finire")));
  EXPECT_FALSE(desk.IsEnabled("listacall_banda") || desk.IsEnabled("load_cla_banda") ||
               desk.Exists(ranking + "_scorta"));

  const QString checked = RankingRow("Q1BB/P", 5, true);
  Finish(checked);
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
  // Sorted by points: 9, 7, 5, 5. At equal points Q1AAA stays before Q1BB/P.
  EXPECT_THAT(desk.ReadLines(ranking), ElementsAre(kHeader, d, c, a, checked));
  // The reserve copy already has the checked row, but in the order from before the sort, so it is
  // written between the two steps.
  EXPECT_THAT(desk.ReadLines(ranking + "_scorta"), ElementsAre(kHeader.left(122), a, checked, c, d, ""));
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/2EU/2EU-Q1BB_P Lista errori MARZO 2024.err"),
              ElementsAre(logs::error_report::kClosingLine));
  // The number at the end is the place in the ranking and belongs to the list alone: the file
  // above holds the same row without it.
  EXPECT_EQ(desk.Rows("listacall_banda").at(2), c + "          (2");
  EXPECT_TRUE(desk.IsVisible("prossimo") && desk.IsEnabled("listacall_banda") && desk.IsEnabled("CalcoloBonus"));
  desk.Screenshot("FT8_02_Controlli", "check_saved");
}

TEST_F(CheckWindow, ASkippedRowIsUncheckedAgain) {
  Load({RankingRow("Q1AAA", 5, true)});
  // The row is handed in with its error columns filled, but as a skipped one: it is saved with
  // these columns blank, so it counts as unchecked again.
  Finish(RankingRow("Q1AAA", 5, true), true);
  EXPECT_THAT(desk.ReadLines(ranking), ElementsAre(kHeader, a));
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("IL punteggio è stato azzerato")));
}

TEST_F(CheckWindow, ARowOnlyEverReplacesItsOwnCall) {
  Load({a, c, d});
  desk.Click("Azzera_punteggio");
  // No check has begun, so there is no call yet whose score could be reset.
  EXPECT_EQ(desk.LastMessage(), " Devi selezionare un Call ");
  Finish(RankingRow("Q1AAA", 5, true));  // the sort moves it from the first place to the last
  const QStringList saved = desk.ReadLines(ranking);
  // The sort has put Q1DDD in the place where Q1AAA was loaded. A reset that wrote to the old
  // place would overwrite it; the ranking must stay as saved, while the error report of Q1AAA
  // grows to two lines.
  desk.Operator.Answers = {Answer::Yes};
  desk.Click("Azzera_punteggio");
  EXPECT_EQ(desk.ReadLines(ranking), saved);
  EXPECT_THAT(desk.ReadLines(desk.Folders.ErrorReportFile(Category::Eu2, "Q1AAA", kMonth)), SizeIs(2));

  const auto before = desk.Snapshot();
  // A call that the ranking does not have must change no file at all, neither the ranking nor an
  // error report.
  Finish(RankingRow("Q9ZZZ", 1, true));
  EXPECT_EQ(desk.Snapshot(), before);
  EXPECT_THAT(desk.LastMessage(), HasText("non è in classifica"));
}

TEST_F(CheckWindow, AFailedUpdateOrSaveCanBeRepeated) {
  Load({a, d});
  const QString checked = RankingRow("Q1AAA", 5, true);
  // The first failure hits the error report, which stops the update before the ranking is touched.
  desk.FailWritesTo(".err");
  Finish(checked);
  // Now the ranking itself cannot be written: the repeated update gets as far as the sort and
  // fails there. Leaving is refused while the result is unsaved.
  desk.Disk.BeforeChange = [&](const QString& path) {
    if (path == ranking) throw RunError(kDiskFull);
  };
  desk.Click("aggiorna_punt_class");
  desk.Click("torna_menu");
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(HasText(" aggiorna   "), HasText(" ordina   "), HasText("DEVI SALVARE")));
  EXPECT_THAT(desk.ReadLines(ranking), ElementsAre(kHeader, a, d));
  EXPECT_FALSE(desk.IsVisible("prossimo"));

  desk.FailWritesTo({});
  // Only the sort is repeated. The checked row was kept in the window through both failures, and
  // the error report has one line, not one for each attempt.
  desk.Click("ordina");
  EXPECT_THAT(desk.ReadLines(ranking), ElementsAre(kHeader, d, checked));
  EXPECT_THAT(desk.ReadLines(desk.Folders.ErrorReportFile(Category::Eu2, "Q1AAA", kMonth)), SizeIs(1));
}

TEST_F(CheckWindow, LeavingWithoutSavingKeepsNothingOfTheRanking) {
  Load({a});
  const auto before = desk.Snapshot();
  // Shown but not saved: the 1 point of this row must not reach the file.
  Reach({.Row = RankingRow("Q1AAA", 1, true), .UniqueStageReached = true});
  // Changes an option as well. The snapshot compared at the end shows that leaving by this button
  // writes neither the options nor the ranking.
  desk.Click("vis_mess");
  desk.Click("exit");
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_01_input"));
  desk.Click("controlla_locatori");
  // The ranking is not kept for the next visit and has to be loaded again.
  EXPECT_THAT(desk.Rows("listacall_banda"), IsEmpty());
  desk.Click("Azzera_punteggio");
  EXPECT_THAT(desk.LastMessage(), HasText("bisogna caricare la classifica"));
  EXPECT_EQ(desk.Snapshot(), before);
  EXPECT_TRUE(desk.IsEnabled("elenco"));
}

TEST_F(CheckWindow, OptionsFollowTheFileAndAreWrittenOnLeaving) {
  desk.WriteLines(desk.Folders.OptionsFile(), {"NO", "SI", "NO", "SI", "SI", "SI", "SI", "NO"});
  Open({a});
  EXPECT_TRUE(desk.IsTicked("assegna_errore_qso") && desk.IsTicked("NOT_ERROR") && desk.IsTicked("Check9"));
  for (const char* item : {"no_control_time", "vis_mess", "Check6", "Check7", "Check9", "NOT_ERROR"}) desk.Click(item);
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("maggiore numero di 'Click'")));
  EXPECT_TRUE(desk.IsTicked("Check8") && !desk.IsTicked("Check7") && !desk.IsTicked("NOT_ERROR"));

  // The options are written on leaving. While that fails, the error is told and the window stays,
  // so that the same button can be used again.
  desk.FailWritesTo("LumboFT8.ini");
  desk.Click("torna_menu");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("numero: 61")));
  desk.FailWritesTo({});
  desk.Click("torna_menu");
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_01_input"));
  EXPECT_THAT(desk.ReadLines(desk.Folders.OptionsFile()), ElementsAre("SI", "SI", "SI", "SI", "SI", "NO", "NO", "SI"));
}

TEST_F(CheckWindow, ArchiveIsListedSearchedAndServesTheChecks) {
  desk.WriteLines(desk.Folders.StoreFile(Category::Eu2, Store::Entrants), {"Q1AAA       JN45MM 2EU 144M"});
  Load({a});
  desk.Click("Vis_archivio");
  // Q1AAA is among the entrants, but without an archive the search still returns nothing.
  EXPECT_EQ(Window().Searches().database("Q1AAA").has_value(), false);
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_02_Controlli"));
  Window().Searches().Tutti_loc("JN45MM");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(" ARCHIVIO ASSENTE ", " Archivio interno assente"));

  const QStringList records{ArchiveRecord("Q2ZZZ", "JN45AA"), ArchiveRecord("Q1AAA", "JN45MM"),
                            ArchiveRecord("Q3XYZ", "JN61AA")};
  // The archive appears while the window is open and is found at the next request, without a new
  // start.
  desk.WriteBytes(desk.Folders.CallArchiveFile(), ArchiveFile(records));
  desk.Click("espandi_archivio");
  desk.Click("Command1");
  EXPECT_EQ(desk.Text("espandi_archivio"), "visualizza Archivio");
  desk.Click("Vis_archivio");
  EXPECT_EQ(desk.Rows("lista_archivio"), records);
  EXPECT_EQ(desk.Text("tot_in_archivio"), "3");
  // One answer for each search, in small letters: the first is a call that no record has, the
  // second the start of a locator.
  desk.Operator.Inputs = {"q9", "jn45"};
  desk.Click("cerca");
  EXPECT_THAT(desk.Rows("Lista_trovati"), ElementsAre(" Call no found"));
  desk.Click("cerca");
  // The matches come in order of call, Q1AAA before Q2ZZZ, although the file has them the other
  // way round.
  EXPECT_THAT(desk.Rows("Lista_trovati"), ElementsAre(records[1], records[0]));
  desk.Screenshot("FT8_18_Archivio", "check_archive");
  Window().SetLookupCall("Q9");
  desk.Find<check::FT8_18_Archivio>("FT8_18_Archivio")->search_archive_for_call();
  EXPECT_THAT(desk.Rows("Lista_trovati"), ElementsAre(" No Found "));

  // The same request as before the archive was there: it now returns the entrant's locator and
  // lists the archive record as the last notice.
  EXPECT_EQ(Window().Searches().database("Q1AAA").value_or(check::EntrantNote()).Locator, "JN45MM");
  EXPECT_EQ(desk.Rows("List_avvisi").last(), records[1]);
  Window().Searches().CercaDtbIaru("Q7AAA", "JN45MM");
  desk.Screenshot("FT8_23_avv", "check_notices");
  desk.Click("torna_menu");
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_01_input"));
}

TEST_F(CheckWindow, ALogThatArrivesMeanwhileIsOfferedAndKeepsItsRow) {
  Load({a});
  // The log arrives after the ranking was loaded, so the rows in the window's memory know nothing
  // of the new station.
  desk.WriteLines("03 Log da inserire/2EU_Q1NEW.edi", PreparedLog("Q1NEW").Qso("Q1AAA", "JN55MM").Lines);
  desk.Click("torna_menu");
  EXPECT_TRUE(desk.IsVisible("caricaedi") && desk.IsTicked("Check_AUT_entry") && !desk.IsTicked("Ins_auto"));
  desk.Click("caricaedi");
  desk.Click("Marcafile");
  // Drops what the insertion itself said, so that the next comparison sees only the notice about
  // reloading.
  desk.TakeMessages();
  desk.Click("controlla_locatori");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(" è stato inserito un log, è necessario ricaricare la classifica"));
  desk.Click("elenco");
  desk.Click("Option3");
  desk.DoubleClickRow("listacall_banda", 1);
  EXPECT_THAT(started, ElementsAre("Q1AAA"));
  Finish(RankingRow("Q1AAA", 5, true));
  // Saving Q1AAA must not drop the row that the insertion added.
  EXPECT_THAT(desk.ReadLines(ranking), ElementsAre(kHeader, HasText("Q1NEW"), HasText("Q1AAA")));
}

// A log inserted before the window's first visit is in the ranking that the visit loads: it is never told of later.
TEST_F(CheckWindow, OnlyALogInsertedSinceTheLastVisitIsTold) {
  desk.WriteLines("03 Log da inserire/2EU_Q1NEW.edi", PreparedLog("Q1NEW").Qso("Q1AAA", "JN55MM").Lines);
  desk.Start();
  desk.Click("caricaedi");
  // Makes sure that the insertion really wrote a ranking; without it the silence checked below
  // would prove nothing.
  ASSERT_TRUE(desk.Exists(ranking));
  // The second visit is needed because a notice still pending after the first would only appear
  // then.
  for (int visit = 0; visit < 2; ++visit) {
    Enter();
    desk.Click("torna_menu");
  }
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
}

TEST_F(CheckWindow, ABandOfTheExampleMonth) {
  const generator::Month month = generator::Generate(generator::ExampleMonth());
  // The last band has to be the one behind Option7, whose 4EU ranking is read further down.
  const generator::BandMonth& band = month.Bands.back();
  const auto miscopy = std::find_if(band.Errors.begin(), band.Errors.end(), [](const generator::PlantedError& error) {
    return error.Kind == generator::ErrorKind::MiscopiedCall;
  });
  // The station under check is the one whose call somebody copied wrongly. The log with the
  // mistake belongs to the owner of the error.
  const generator::Station& victim = band.LogOf(miscopy->Correct).Owner;
  generator::WriteInputs(month, desk.Folders.ProgramDir());
  desk.Start();
  PrepareLogs(desk);
  InsertLogs(desk);
  desk.TakeMessages();
  Enter();
  desk.Click("Option7");
  desk.Type("sigla_call", victim.Call);
  desk.Click("vai_a_un_call");
  desk.Press("listacall_banda", Qt::Key_Return);
  ASSERT_THAT(started, ElementsAre(victim.Call));

  EXPECT_EQ(Window().Searches().Tutti_call(miscopy->Owner).Locator.left(4), band.LogOf(miscopy->Owner).Owner.Square());
  EXPECT_THAT(desk.Rows("List_avvisi"), Contains(HasText(Fit(miscopy->Owner, 12))));
  // Seen from the station under check, its call differs by one character in the other log, and the
  // list shows it in the miscopied form.
  EXPECT_TRUE(Window().TwoLogs().ShowNotInLog(miscopy->Owner).OneErrorFound);
  EXPECT_THAT(desk.Rows("List_log_corrispondente"), Contains(HasText(miscopy->WorkedCall)));
  desk.Screenshot("FT8_02_Controlli", "check_example");

  const QString path = desk.Folders.RankingFile(Category::Eu4, kMonth);
  const QStringList before = desk.ReadLines(path);
  // Hands back the row just as the window shows it, so the save has nothing to change but the
  // order: the same lines must be found, in another sequence.
  Finish(desk.Text("evidenzia"));
  EXPECT_THAT(desk.ReadLines(path), testing::UnorderedElementsAreArray(before));
  EXPECT_NE(desk.ReadLines(path), before);
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
}

struct TwoLogView : CheckWindow {
  // All contacts have the same date, time and reports, so only the call tells them apart.
  static QString Record(const QString& call) { return "240306;1800;" + call + ";FT8;-10;001;-12;002;;JN55MM;157;;;;"; }
  // Each line ends with the owner of the log in 12 columns, which is how one file can hold the
  // logs of several stations.
  static QStringList Log(const QString& owner, const QStringList& calls) {
    QStringList lines;
    for (const QString& call : calls) lines.append(Record(call) + "2EUJN45MM" + Fit(owner, 12));
    return lines;
  }

  void SetUp() override {
    // Q1BB has the examined call twice and once more with OE/ before it, Q1CCC has it with the
    // wrong ending, and Q1DDD/P lacks it. Q1BBB and DL1XX have no log here. The tests count on the
    // order of these calls.
    desk.WriteLines(sumFile, Log("HB9/Q1AAA/P", {"Q1BBB", "Q1BB", "Q1CCC", "DL1XX", "Q1DDD/P"}) +
                                 Log("Q1BB", {"HB9/Q1AAA/P", "Q1CCC", "HB9/Q1AAA/P", "OE/HB9/Q1AAA/P"}) +
                                 Log("Q1CCC", {"Q1BB", "HB9/Q1AAA/M"}) + Log("Q1DDD/P", {"Q1BB"}));
    Load({RankingRow("HB9/Q1AAA/P", 5)});
    // Puts HB9/Q1AAA/P under check, so that its log becomes the left side of the view.
    desk.DoubleClickRow("listacall_banda", 1);
  }
  check::TwoLogView& View() { return Window().TwoLogs(); }
  QStringList Left() { return desk.Rows("List_log_call_esame"); }
  QStringList Right() { return desk.Rows("List_log_corrispondente"); }

  const QString sumFile = desk.Folders.StoreFile(Category::Eu2, Store::QsoSum);
};

TEST_F(TwoLogView, BothSidesOfAQsoAreSelected) {
  View().ShowTimeError("Q1BB");
  EXPECT_FALSE(desk.IsVisible("Frame_Classifica_gene_banda") || desk.IsVisible("cerca_qso2"));
  EXPECT_EQ(Left().value(Selected("List_log_call_esame")), "HB9/Q1AAA/P " + Record("Q1BB"));
  // Of the two equal contacts, in rows 0 and 2, the later one is selected. Row 3 only contains the
  // call and is not taken for it.
  EXPECT_EQ(Selected("List_log_corrispondente"), 2);
  EXPECT_EQ(desk.Text("Label17"), " log di:Q1BB");

  desk.ClickRow("List_log_call_esame", 3);
  EXPECT_THAT(Right(), Contains(" il log di DL1XX  non è arrivato"));
  // Logs of foreign stations are read from a file of their own, and a new click finds it without
  // reopening the view.
  desk.WriteLines("Velbo_FT8/est-144-.qso", Log("DL1XX", {"Q1BB", "HB9/Q1AAA/P"}));
  desk.ClickRow("List_log_call_esame", 3);
  EXPECT_EQ(Right().value(Selected("List_log_corrispondente")), "DL1XX " + Record("HB9/Q1AAA/P"));
  desk.ClickRow("List_log_call_esame", 0);
  EXPECT_THAT(Right(), Contains(" il log di Q1BBB  partecipa in altra categoria"));

  desk.Click("chiudi");
  EXPECT_TRUE(desk.IsVisible("Frame_Classifica_gene_banda") && !desk.IsVisible("Frame_Log_errori_tempo"));
  // With the view closed, the first request opens it and fills only the left side.
  View().ShowUniqueQso("Q1CCC");
  EXPECT_THAT(Right(), IsEmpty());
  EXPECT_TRUE(desk.IsVisible("cerca_qso2"));
  View().ShowUniqueQso("Q1CCC");  // now that it is open, the other log follows
  EXPECT_THAT(Right(), SizeIs(2));
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
}

TEST_F(TwoLogView, ASoughtQsoIsShownAmongItsNeighboursAndAClickMovesNothing) {
  QStringList calls;
  // Row numbers and calls agree: Q50X is row 50.
  for (int number = 0; number < 100; ++number) calls.append(QString("Q%1X").arg(number));
  desk.WriteLines(sumFile, Log("HB9/Q1AAA/P", calls));
  View().ShowUniqueQso("Q50X");
  desk.Screenshot("FT8_02_Controlli", "check_long_log");
  const auto* const list = desk.Find<RowList>("List_log_call_esame");
  const auto placeOf = [&](int row) { return list->visualRect(list->model()->index(row, 0)); };
  // Taken before the click, to show afterwards that the list has not scrolled.
  const QRect place = placeOf(50);
  // Two rows above and two below the sought one must be in view. A strip of 100 pixels on the
  // right is left out, so a row need not be visible in its full width.
  EXPECT_TRUE(list->viewport()->rect().contains((placeOf(48) | placeOf(52)).adjusted(0, 0, -100, 0)));
  desk.ClickRow("List_log_call_esame", 51);
  EXPECT_EQ(placeOf(50), place);
}

TEST_F(TwoLogView, ANotInLogCandidateGetsAdvice) {
  EXPECT_TRUE(View().ShowNotInLog("Q1CCC").OneErrorFound);
  // Only the last character differs, M for P, and it is shown as an underscore. One error in the
  // other log makes that station the probable culprit, which the advice says.
  EXPECT_THAT(Right(), ElementsAre("Q1CCC 1800;" + Record("HB9/Q1AAA/M").left(40) + " (1 err.) HB9/Q1AAA/_", " ",
                                   "Probabile errore di  Q1CCC  premi  NO ERROR DI HB9/Q1AAA/P"));
  EXPECT_TRUE(desk.IsVisible("Label_info_errati"));
  desk.Screenshot("FT8_02_Controlli", "check_two_logs");

  View().ShowNotInLog("Q9ZZZ");
  EXPECT_EQ(Right().first(), "  Il qso NON esiste sul log di HB9/Q1AAA/P");
  // Row 1 is the contact with Q1BB. That log holds the call more than once, but the comparison
  // ends at the first match without error, so one line is listed.
  desk.ClickRow("List_log_call_esame", 1);
  desk.Click("cerca_qso2");
  EXPECT_THAT(Right(), ElementsAre(HasText("(0 err.) HB9/Q1AAA/P")));
  View().ShowNotInLog(std::nullopt);
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(" Seleziona un qso "));
}

TEST_F(TwoLogView, TheUniqueCallsOwnLogIsSearched) {
  View().SearchInLogOf("Q1BB", "Q1BB");
  EXPECT_THAT(Left(), SizeIs(6));
  EXPECT_EQ(Left().first(), "HB9/Q1AAA/P   " + Record("Q1BB"));
  // The four contacts of Q1BB fill rows 0 to 3, and the verdict follows in row 4.
  EXPECT_EQ(Right().value(4), " nel log diQ1BB c'è il qso dichiarato da HB9/Q1AAA/P");
  // This log has arrived but does not hold the examined call, so only its arrival is told.
  View().SearchInLogOf("Q1DDD/P", "Q1DDD/P");
  EXPECT_THAT(Right(), Contains(" il log diQ1DDD_P è pervenuto, "));
  View().SearchInLogOf("DL1XX", "DL1XX");
  EXPECT_THAT(Right(), Contains(" il log diDL1XX NON è pervenuto"));
}

TEST_F(TwoLogView, HiddenSearchesAndAMissingSumFile) {
  View().PrepareTimeError("Q1BB");
  desk.ClickHidden("cerca_qso_rst");
  desk.ClickHidden("Cerca_nel_log");
  // The search takes any contact that contains the text, so Q1BB also brings up Q1BBB.
  EXPECT_THAT(Left(), ElementsAre(HasText("Q1BBB"), "HB9/Q1AAA/P " + Record("Q1BB") + "2EU"));

  // The file is read again by each search, so its loss is noticed even after the logs have been
  // shown.
  desk.Disk.Remove(sumFile);
  desk.ClickHidden("cerca_qso2");
  View().ShowUniqueQso("Q1BB");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre("manca il file2EUsomma_qso.qso (codice 08)", HasText(" search_qso2   "),
                                               " manca il file2EUsomma_qso.qso"));
}

}  // namespace
}  // namespace lumbo::test
