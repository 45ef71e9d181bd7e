/*
 * Drives step 3, the insertion of logs into the month's stores, through the controls of its panel,
 * and checks what reaches the disk. A test puts logs into the inbox, starts the desk, clicks, and
 * reads back the messages, the folders and the ranking. Operator answers and disk failures have to
 * be set before the click that meets them, and messages taken after it, since taking them empties
 * the list. Ins_auto starts ticked, so that one click on caricaedi loads and inserts; tests that
 * want Marcafile as a click of its own clear it first.
 */
#include <QCoreApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QWidget>

#include "common/contest_day.h"
#include "common/ranking_row.h"
#include "common/ui/controls.h"
#include "support/check_steps.h"
#include "support/desk.h"
#include "support/month_steps.h"
#include "support/prepared_log.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

using edi::Key;

// Only k2EU ends in a slash, so a file name is appended to it directly, while the two folders
// above it need a separator.
const QString kInbox = "03 Log da inserire";
const QString kReview = "Velbo_FT8/Log da ricontrollare";
const QString k2EU = "Velbo_FT8/2EU/";
// This is the month that Start() opens without an argument. Ranked() reads this one file, so in a
// test that starts another month it returns an empty list whatever went in; those tests look at
// the stored logs, the day files or the messages instead.
const QString kRanking = k2EU + "2EU Classifica Mensile 144 MARZO 2024.cla";

PreparedLog LogOf(const QString& call) { return PreparedLog(call).Qso("Q9ZZZ", "JN55MM"); }

// GoogleTest builds a new fixture for each test, so each one works on a Desk of its own and no
// ticks or scripted answers pass from one test to another.
struct Insertion : testing::Test {
  void Put(const QString& name, const PreparedLog& log) { desk.WriteLines(JoinPath(kInbox, name), log.Lines); }
  // The call becomes part of the file name, so it must not hold a slash: a log of Q1AAA/P has to
  // go through Put with a name chosen for it.
  void PutLogsOf(const QStringList& calls) {
    for (const QString& call : calls) Put("2EU_" + call + ".edi", LogOf(call));
  }

  // The first line of the ranking is its header and is skipped. Before the first insertion there
  // is no file, which counts as an empty ranking and not as an error. The calls come in file
  // order, which for logs of equal score is the order in which they went in.
  QStringList Ranked() {
    QStringList calls;
    if (!desk.Exists(kRanking)) return calls;
    for (const QString& row : desk.ReadLines(kRanking).mid(1)) calls.append(ranking_row::CallOf(row));
    return calls;
  }

  // Goes with desk.Color: a box in error is red, and its text has to turn white with it.
  QColor TextColor(const QString& box) { return desk.Find<QWidget>(box)->palette().color(QPalette::Text); }

  // Whether no log is loaded and nothing is locked.
  bool IsAtRest() {
    // The two main buttons exclude each other: caricaedi shows while a log can be loaded,
    // Marcafile while a loaded one waits to be inserted. Loading also disables the menu entries
    // tested here, so a refusal or failure that forgot to enable one of them would be caught.
    return desk.IsVisible("caricaedi") && !desk.IsVisible("Marcafile") && !desk.IsEnabled("Marcatura") &&
           desk.IsEnabled("apri") && desk.IsEnabled("ass_mese") && desk.IsEnabled("statistiche") &&
           desk.IsEnabled("Info");
  }

  // Start() may be called again on the same desk. The files stay as they are and the panel is set
  // up anew, which is how tests reach the next start of the program.
  Desk desk;
};

// The stores hold the km that each QSO scores, as the check deducts them, and not those that a log mended by hand
// declares: none for a QSO whose locator was wrong, or an old figure.
TEST_F(Insertion, OneLogByHandFillsEveryStore) {
  // Every record tests one rule. The declared 99999 and the missing km are replaced by 156 and
  // 111, worked out from the locators; the FT4 record is marked as a duplicate with 0 km; the
  // record of the call "error" keeps its 7 km. Of the antenna height "12;350" only the second part
  // reaches the panel, and the declared best DX has a locator, JN00AA, that differs from its
  // QSO's.
  Put("2EU_Q1AAA.edi", PreparedLog("Q1AAA/P")
                           .Qso("q1bbb", "jn55mm", "99999")
                           .Qso("Q1CCC", "JN44MM", "")
                           .Record("Q1BBB;FT4;-10;;-12;;;JN55MM;0;;;;D")
                           .Record("error;FT8;-10;;-12;;;JN66MM;7;;;;")
                           .With(Key::RName, "Mario Rossi")
                           .With(Key::MOpe1, "Q1OP")
                           .With(Key::SPowe, "50")
                           .With(Key::SAnte, "Yagi 11 elementi con preamplificatore")
                           .With(Key::SAntH, "12;350")
                           .With(Key::CWWLs, "2")
                           .With(Key::CODXC, "Q1BBB;JN00AA; 156"));
  PutLogsOf({"Q2AAA"});
  desk.WriteLines(kInbox + "/old.ed3", {});
  desk.Start();
  // Clears Ins_auto, so that loading and inserting become two steps and the state between them can
  // be checked.
  desk.Click("Ins_auto");
  // Keys work the buttons here in place of the mouse: a letter loads the log, and F5 below inserts
  // it.
  desk.Press("caricaedi", Qt::Key_A);
  EXPECT_EQ(desk.Text("Callusato") + desk.Text("asl") + desk.Text("descrizione"),
            "Q1AAA/P350 Classifica Mensile 144 MARZO 2024");
  // Three boxes joined: 4 QSOs, 1 duplicate and 1 with an error.
  EXPECT_EQ(desk.Text("PunteggioFT8") + desk.Text("doppi_rilevati") + desk.Text("qsoerr"), "411");
  // Loading alone must not write the ranking; that is left to the insertion.
  EXPECT_FALSE(desk.IsVisible("caricaedi") || desk.IsEnabled("apri") || desk.IsEnabled("ass_mese") ||
               desk.IsEnabled("statistiche") || desk.IsEnabled("Info") || desk.Exists(kRanking));
  desk.Screenshot("FT8_01_input", "log_loaded");

  desk.Press("Marcafile", Qt::Key_F5);
  desk.Screenshot("FT8_01_input", "log_inserted");
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
  EXPECT_TRUE(IsAtRest() && desk.IsVisible("Inserimento_OK") && desk.IsEnabled("controlla_locatori") &&
              desk.IsEnabled("CLA_mese_excel"));
  // The first two boxes are emptied by the insertion, so the joined text is just the 1 log that
  // still waits.
  EXPECT_EQ(desk.Text("Callusato") + desk.Text("PunteggioFT8") + desk.Text("Num_log_leggere"), "1");
  EXPECT_THAT(desk.List(kInbox), ElementsAre("2EU_Q2AAA.edi"));
  EXPECT_TRUE(desk.Exists(k2EU + "2EU_Q1AAA.edi"));

  // The score is 156 + 111 = 267: neither the duplicate nor the 7 km of the "error" record counts
  // in the ranking, though the libraries list both. Of the two sums, the .qso one leaves the
  // "error" record out and the .slx one keeps it, with calls and locators as they were typed. The
  // antenna is cut to 20 characters. The DX line takes JN55MM from the QSO and not JN00AA from the
  // header. The modes count all four records, 3 in FT8 and 1 in FT4. An empty list expects a file
  // without lines.
  const QMap<QString, QStringList> expected{
      {kRanking,
       {ranking_row::kHeader,
        "Q1AAA/P      JN45MM  350  Yagi 11 elementi con 50   2    2        4               267                    267  "
        "     0.0  0 "}},
      {k2EU + "2EUlibreria.qso",
       {"Q1AAA/P     Q1BBB       JN55MM 156", "Q1AAA/P     Q1CCC       JN44MM 111", "Q1AAA/P     Q1BBB       JN55MM 0",
        "Q1AAA/P     ERROR       JN66MM 7"}},
      {k2EU + "2EUlibreria_totale.tot",
       {"Q1AAA/P     Q1BBB       JN55MM 2EU 156", "Q1AAA/P     Q1CCC       JN44MM 2EU 111",
        "Q1AAA/P     Q1BBB       JN55MM 2EU 0", "Q1AAA/P     ERROR       JN66MM 2EU 7"}},
      {k2EU + "2EUsomma_qso.qso",
       {"240306;1800;Q1BBB;FT8;-10;;-12;;;JN55MM;156;;;;2EUJN45MMQ1AAA/P     ",
        "240306;1800;Q1CCC;FT8;-10;;-12;;;JN44MM;111;;;;2EUJN45MMQ1AAA/P     ",
        "240306;1800;Q1BBB;FT4;-10;;-12;;;JN55MM;0;;;;D2EUJN45MMQ1AAA/P     "}},
      {k2EU + "2EUsomma_qso.slx",
       {"Q1AAA/P     ;240306;1800;q1bbb;FT8;-10;;-12;;;jn55mm;156;;;;",
        "Q1AAA/P     ;240306;1800;Q1CCC;FT8;-10;;-12;;;JN44MM;111;;;;",
        "Q1AAA/P     ;240306;1800;Q1BBB;FT4;-10;;-12;;;JN55MM;0;;;;D",
        "Q1AAA/P     ;240306;1800;error;FT8;-10;;-12;;;JN66MM;7;;;;"}},
      {k2EU + "2EU partecipanti.par", {"Q1AAA/P     JN45MM 2EU 144M"}},
      {k2EU + "2EUtempi.txt", {}},
      {k2EU + "2EU Statistica DX.cdx", {"2EU - Q1AAA/P     JN45MM - JN55MM  Q1BBB       -  156  "}},
      {k2EU + "2EUClassifica_modo.par", {"Q1AAA/P     JN45MM 144M  FT8= 3    FT4 = 1 "}},
      {k2EU + "2EU-Contest Team.txt", {"Q1AAA/P      altri OP. :Q1OP "}},
      {desk.Folders.AnnualCallLibraryFile(Category::Eu2, "2024"), {"Q1AAA/P     JN45MM 2EU    50  MARZO 2024"}},
      {k2EU + "2EU-Q1AAA_P Lista errori MARZO 2024.err",
       {QString(77, '='), "    Lista errori  F T 8     Corvanta        MARZO 2024", "",
        " Call: Q1AAA_P     Loc. JN45MM     Banda 144 Mhz  Cat.2EU", QString(77, '-'),
        "  n     Call     n° qso   Tipo errore       errore     corretto          "}}};
  for (const QString& path : expected.keys()) EXPECT_EQ(desk.ReadLines(path), expected[path]);

  // The second log goes in through the other pair of controls, apri to load and Marcatura to
  // insert. As it is the last one, the step is ticked as done and its panel is put away.
  desk.Click("apri");
  EXPECT_EQ(desk.Text("Lbl_cat") + desk.Text("perc_mem"), "2EU4");
  desk.Click("Marcatura");
  EXPECT_THAT(Ranked(), ElementsAre("Q1AAA/P", "Q2AAA"));
  EXPECT_TRUE(desk.IsTicked("Inserire_log"));
  EXPECT_FALSE(desk.IsEnabled("Inserire_log") || desk.IsVisible("caricaedi") || desk.IsVisible("Callusato") ||
               desk.IsVisible("turbo") || desk.IsTicked("Check_AUT_entry"));

  // vis_puls brings the load button back after the step has closed. With an empty inbox a click on
  // it only gives the message and hides it again.
  desk.Click("vis_puls");
  desk.Click("caricaedi");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("NON ci sono log da inserire")));
  EXPECT_FALSE(desk.IsVisible("caricaedi"));
}

// A full disk is named at every write; the first write's own text is for a file that may not be written.
TEST_F(Insertion, AFailedWriteLeavesEveryFileAsItWas) {
  // Four logs go in, two for each error number. The fifth keeps the inbox from running empty,
  // because the last insertion closes the panel and IsAtRest would then fail.
  PutLogsOf({"Q1AAA", "Q2AAA", "Q3AAA", "Q4AAA", "Q5AAA"});
  desk.Start();
  desk.Click("Ins_auto");
  // The first log creates the stores, and the second adds to them.
  for (const int number : {kDiskFull, kPermissionDenied}) {
    // Starts at 0 for the full disk and at 2 for the refused permission, so the second round takes
    // up the logs that the first one left.
    const qsizetype ranked = Ranked().size();
    for (qsizetype log = ranked; log < ranked + 2; ++log) {
      // Fails the first write, then the second, and so on, loading the same log again each time,
      // until the failing number lies beyond the last write and the insertion goes through.
      for (int failing = 1; Ranked().size() == log; ++failing) {
        SCOPED_TRACE(testing::Message() << "error " << number << ", write " << failing);
        desk.Click("caricaedi");
        // Taken between loading and inserting, so that the comparison covers just what the
        // insertion did.
        const auto before = desk.Snapshot();
        // The counter lives in the lambda, so each new hook starts again from 0. It has to be
        // mutable because count is a captured copy that changes from call to call.
        desk.Disk.BeforeChange = [count = 0, failing, number](const QString& path) mutable {
          if (++count == failing) throw RunError(number, path);
        };
        desk.Click("Marcafile");
        // Removed at once, or the next loading would run into the same hook.
        desk.Disk.BeforeChange = nullptr;
        if (desk.IsVisible("Inserimento_OK")) {
          // Success at the eleventh try or later means that at least ten writes were made to fail
          // before it. A lower number would show that the hook had missed writes.
          EXPECT_GT(failing, 10);
          break;
        }
        const char* said = number == kDiskFull ? "Il disco è pieno" : (failing == 1 ? "tempi.txt" : " Marca_file3  ");
        ASSERT_THAT(desk.TakeMessages(), ElementsAre(HasText(said)));
        ASSERT_EQ(desk.Snapshot(), before);
        ASSERT_TRUE(IsAtRest());
      }
    }
  }
  EXPECT_THAT(Ranked(), ElementsAre("Q1AAA", "Q2AAA", "Q3AAA", "Q4AAA"));
}

TEST_F(Insertion, ARefusedLogCannotBeInsertedAndLocksNothing) {
  PutLogsOf({"Q0AAA"});
  Put("2EU_Q1AAA.edi", LogOf("Q1AAA").WithLine(-1, "[END;]"));
  Put("2EU_Q2AAA.edi", LogOf("Q2AAA").Record("Q9YYY;FT8;;;;;;JN55MM;1;"));
  Put("2EU_Q3AAA.edi", LogOf("Q3AAA").With(Key::PSect, "3EU").With(Key::PBand, "432"));
  // The empty mode field is what sets this log apart from Q2AAA's, and it alone is also entered in
  // the control log.
  Put("2EU_Q4AAA.edi", LogOf("Q4AAA").Record("Q9YYY;;;;;;;JN55MM;1;"));
  // The file name says Q5AAA but the log inside is Q0AAA's. Doubles are recognised by the call in
  // the log, so this one ends among them although no file of that name went in.
  Put("2EU_Q5AAA.edi", LogOf("Q0AAA"));
  Put("a name that is longer than 35 characters.edi", LogOf("Q6AAA"));
  desk.Start();
  // Q0AAA goes in with this one click, as Ins_auto is still ticked. It has to be stored before its
  // double is read.
  desk.Click("caricaedi");
  desk.Click("Ins_auto");
  // Six logs remain and are read in name order, so 4 are left after the second of them, Q2AAA,
  // whose QSO count is at fault. Asking for red at that point only also proves that the next
  // loading resets the box. The panel has to be at rest even after the last refusal, with 0 left.
  for (int left = 5; left >= 0; --left) {
    desk.Click("caricaedi");
    EXPECT_THAT(desk.TakeMessages(), SizeIs(1));
    EXPECT_TRUE(IsAtRest());
    EXPECT_EQ(desk.Text("Num_log_leggere"), QString::number(left));
    EXPECT_EQ(desk.Color("qsovalidi") == kRed, left == 4);
    // Blue on red cannot be read.
    EXPECT_EQ(TextColor("qsovalidi"), left == 4 ? kWhite : QColor(0, 0, 255));
    if (left == 4) desk.Screenshot("FT8_01_input", "count_refused");
  }
  // The name is cut to 35 characters, "a name that is longer than 35 chara", before the reason is
  // added.
  EXPECT_THAT(desk.List(kReview),
              ElementsAre("2EU 2EU_Q4AAA.edi -_- log_errato.edi", "2EU_Q1AAA.edi -_- no ricalcolo.edi",
                          "2EU_Q2AAA.edi -_- correggi qso.edi", "2EU_Q3AAA.edi-_-nome e cat diverse.edi",
                          "a name that is longer than 35 chara -_- bad name file .edi"));
  EXPECT_THAT(desk.List("Velbo_FT8/Log doppi"), ElementsAre("2EU_Q5AAA.edi"));
  EXPECT_THAT(desk.ReadLines(k2EU + "2EU control_log.txt"),
              ElementsAre("Q4AAA        log privo del modo di emissione"));
  // The second log of Q0AAA, refused as a double, adds nothing to the report of the first.
  EXPECT_THAT(desk.ReadLines(k2EU + "2EU-Q0AAA Lista errori MARZO 2024.err"), SizeIs(6));
  EXPECT_THAT(Ranked(), ElementsAre("Q0AAA"));
}

TEST_F(Insertion, ARefusalNamesTheLogAndLetsTheNextOneIn) {
  // As real loggers write them.
  Put("2EU_Q1AAA.edi", LogOf("Q1AAA").WithLine(28, "CQSOs=1,1"));
  Put("2EU_Q2AAA.edi", LogOf("Q2AAA").WithLine(32, "CsExcs=;;1"));
  // The closing line is what tells a recalculated log from another: a call in it, or the bare
  // "[END;]" used in the test above, counts as not recalculated.
  Put("2EU_Q3AAA.edi", LogOf("Q3AAA").WithLine(-1, "[END;Q3AAA]"));
  // Two records follow a line that declares one.
  Put("2EU_Q4AAA.edi", LogOf("Q4AAA").Record("Q9YYY;FT8;;;;;;JN55MM;1;").WithLine(39, "[QSORecords;1]"));
  Put("2EU_Q5AAA.edi", LogOf("Q5AAA").WithLine(40, "240306;17x5;Q9ZZZ;FT8;-10;;-12;;;JN55MM;100;;;;"));
  // The locator is incomplete, so the only QSO scores nothing and the whole log is refused for its
  // zero total.
  Put("2EU_Q6AAA.edi", PreparedLog("Q6AAA").Qso("Q9ZZZ", "JN5Z"));
  // Appends the control character 2 to the call, which cannot be seen in the file but must not get
  // into the stores.
  Put("2EU_Q7AAA.edi", LogOf(QString("Q7AAA") + QChar(2)));
  PutLogsOf({"Q9AAA"});
  desk.Start();
  desk.Click("turbo");
  const QStringList said[] = {
      {" Log : 2EU_Q1AAA.edi\r problemi : alla riga 28 (CQSOs=) ci devono essere solo numeri interi, separati da "
       "';'\r invece ho trovato : CQSOs=1,1",
       "lettura  interrotta"},
      {" Log : 2EU_Q2AAA.edi\r problemi : alla riga 32 ci deve essere numero di scambi", "lettura  interrotta"},
      {" Log : 2EU_Q3AAA.edi\rIl file caricato non è stato processato con il ricalcolo"},
      {" Log : 2EU_Q4AAA.edi\r Il numero di qso dichiarato alla riga    [QSORecords;1]"},
      {" Log : 2EU_Q5AAA.edi\r ATTENZIONE il qso n° 1 ha l'ora '17X5'"},
      {" Log : 2EU_Q6AAA.edi\r ATTENZIONE il punteggio ricalcolato di questo log è ZERO"},
      {" Log : 2EU_Q7AAA.edi\r ATTENZIONE il call del log (riga 4, PCall=) contiene caratteri di controllo"},
  };
  // One click for each entry, since each of these refusals ends the turbo run. The loop variable
  // has to stay a reference: the checks below compare its address with that of the first entry,
  // the one whose fault lies in the box qsovalidi.
  for (const QStringList& texts : said) {
    SCOPED_TRACE(texts.first().toStdString());
    desk.Click("caricaedi");
    const QStringList messages = desk.TakeMessages();
    ASSERT_THAT(messages, SizeIs(texts.size()));
    for (qsizetype n = 0; n < texts.size(); ++n) EXPECT_THAT(messages[n], HasText(texts[n]));
    // The panel still shows the log, with the box of the line at fault.
    EXPECT_EQ(desk.Color("qsovalidi") == kRed, &texts == &said[0]);
    EXPECT_EQ(desk.Color("asl"), kWhite);
    if (&texts == &said[0]) desk.Screenshot("FT8_01_input", "count_with_comma");
  }
  EXPECT_THAT(desk.List(kReview),
              ElementsAre("2EU_Q1AAA.edi -_- bad_Title_.edi", "2EU_Q2AAA.edi -_- bad_Title_.edi",
                          "2EU_Q3AAA.edi -_- no ricalcolo.edi", "2EU_Q4AAA.edi -_- n qso errati.edi",
                          "2EU_Q5AAA.edi -_- ora qso errata.edi", "2EU_Q6AAA.edi -_- punteggio zero.edi",
                          "2EU_Q7AAA.edi -_- call non valido.edi"));
  // A refused log leaves no report, not even one whose QSOs were scored.
  EXPECT_THAT(desk.List(k2EU, "*.err"), IsEmpty());
  // The last log goes in on the next click, so none of the seven refusals has left the panel
  // blocked.
  desk.Click("caricaedi");
  EXPECT_THAT(Ranked(), ElementsAre("Q9AAA"));
  EXPECT_THAT(desk.List(k2EU, "*.err"), ElementsAre("2EU-Q9AAA Lista errori MARZO 2024.err"));
}

TEST_F(Insertion, ALogStaysWhenItsReadingCannotWrite) {
  PutLogsOf({"Q1AAA"});
  desk.Start();
  // The report and the team's line go in with the log: a full disk leaves neither behind, and names the file.
  for (const char* file : {".err", "Team"}) {
    // Ins_auto is still ticked, so the click below goes straight on to the insertion, and the
    // failure comes from there.
    desk.FailWritesTo(file);
    desk.Click("caricaedi");
    EXPECT_THAT(desk.TakeMessages(),
                ElementsAre(AllOf(HasText(" errore imprevisto numero: 61 in : 160 Marca_file3"),
                                  HasText("Il disco è pieno: non è stato possibile scrivere"), HasText(file))));
    // Both files are there before any log goes in. Any other name in this list would be a remnant
    // of the failed insertion.
    EXPECT_THAT(desk.List(k2EU, "*.*"), ElementsAre("2EU data contest.dat", "mese.dat"));
    EXPECT_THAT(desk.List(kInbox), SizeIs(1));
  }
  desk.FailWritesTo("");
  Put("2EU_Q1AAA.edi", LogOf("Q1AAA").WithLine(40, "240101"));
  // Names in the review folder contain "-_-", so the refused log cannot be moved there. The
  // refusal must still be told and the panel released.
  desk.FailWritesTo("-_-");
  desk.Click("caricaedi");
  EXPECT_THAT(desk.LastMessage(), HasText("ha dei problemi"));
  EXPECT_TRUE(IsAtRest());

  // The first two letters of a locator run from A to R, so JZ is no valid field. A fault in the
  // station's own locator ends the program and leaves the log in the inbox, unlike the refusals
  // above.
  Put("2EU_Q1AAA.edi", LogOf("Q1AAA").With(Key::PWWLo, "JZ45MM"));
  desk.Click("caricaedi");
  EXPECT_TRUE(desk.HasEnded());
  EXPECT_EQ(desk.Color("locusato"), kRed);
  EXPECT_EQ(TextColor("locusato"), kWhite);
  EXPECT_THAT(desk.List(kInbox), SizeIs(1));
  EXPECT_THAT(Ranked(), IsEmpty());
}

TEST_F(Insertion, TurboRunsUntilEscapeARefusalOrTheLastLog) {
  // PutLogsOf leaves out Q4AAA and Q6AAA, which are put below with a fault each. The run meets all
  // eight in name order.
  PutLogsOf({"Q1AAA", "Q2AAA", "Q3AAA", "Q5AAA", "Q7AAA", "Q8AAA"});
  Put("2EU_Q4AAA.edi", LogOf("Q4AAA").Record("Q9YYY;FT8;;;;;;JN55MM;1;"));
  Put("2EU_Q6AAA.edi", LogOf("Q6AAA").With(Key::CQSOP, ""));
  desk.Start();
  desk.Click("Ins_auto");
  // Ticking turbo ticks Ins_auto again, which the click before had cleared.
  desk.Click("turbo");
  EXPECT_TRUE(desk.IsTicked("Ins_auto") && desk.IsVisible("info_turbo"));
  desk.Screenshot("FT8_01_input", "turbo");
  // Puts the keys in the queue while the first log's own file is being changed, in the middle of a
  // run. No later path ends in that name, so the hook may stay in place.
  desk.Disk.BeforeChange = [&](const QString& path) {
    if (!path.endsWith("2EU_Q1AAA.edi")) return;
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Escape}) {
      // The event must be created with new, because postEvent takes ownership of it. Being posted,
      // it waits until the program next handles events, as a real key press would.
      QCoreApplication::postEvent(desk.Find<QWidget>("caricaedi"), new QKeyEvent(QEvent::KeyPress, key, {}));
    }
  };
  desk.Click("caricaedi");
  // The letter has no effect, and Escape lets the log in hand finish: Q2AAA still goes in, Q3AAA
  // does not. The stopped run also clears the turbo tick.
  EXPECT_THAT(Ranked(), ElementsAre("Q1AAA", "Q2AAA"));
  EXPECT_EQ(desk.Text("Callusato"), "Q2AAA");
  EXPECT_FALSE(desk.IsTicked("turbo") || desk.IsVisible("info_turbo"));

  desk.Click("turbo");
  desk.Click("caricaedi");
  // One click gives two refusals. The wrong QSO count of Q4AAA does not end the run, as Q5AAA
  // still goes in; the header fault of Q6AAA does, and leaves the last two logs in the list.
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("NON corrispondono"), HasText("alla riga 29")));
  // The refused logs leave no error report, which their corrected copies would find with a header already.
  EXPECT_THAT(desk.List(k2EU, "*Lista errori*"),
              ElementsAre(HasText("Q1AAA"), HasText("Q2AAA"), HasText("Q3AAA"), HasText("Q5AAA")));
  EXPECT_THAT(desk.Rows("Lista_file_log"), ElementsAre("2EU_Q7AAA.edi", "2EU_Q8AAA.edi"));
  // Turbo is still on after a refusal, unlike after Escape, so this one click takes both remaining
  // logs.
  desk.Click("caricaedi");
  EXPECT_THAT(Ranked(), ElementsAre("Q1AAA", "Q2AAA", "Q3AAA", "Q5AAA", "Q7AAA", "Q8AAA"));
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
}

// A copy that an editor left, or a file that the system keeps in every folder.
TEST_F(Insertion, AFileThatIsNoLogIsNamedAndEndsTheRunAsAnEmptyInboxWould) {
  PutLogsOf({"Q1AAA", "Q2AAA", "Q3AAA"});
  // The first name contains .edi but does not end in it, which is enough to keep it from being
  // read as a log.
  for (const char* stray : {"2EU_Q1AAA.edi.orig01", "Thumbs.db"}) desk.WriteLines(JoinPath(kInbox, stray), {"x"});
  desk.Start();
  EXPECT_TRUE(desk.IsEnabled("Inserire_log"));
  desk.Click("Ins_auto");
  desk.Click("turbo");
  desk.Click("caricaedi");
  EXPECT_THAT(Ranked(), ElementsAre("Q1AAA", "Q2AAA", "Q3AAA"));
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(" Nella cartella '03 Log da inserire' ci sono file che non sono log, e"
                                               " non sono stati letti:\r 2EU_Q1AAA.edi.orig01\r Thumbs.db\r"
                                               " Spostali in un' altra cartella."));
  EXPECT_TRUE(desk.IsTicked("Inserire_log"));
  EXPECT_TRUE(desk.Exists(JoinPath(kInbox, "Thumbs.db")));

  // Nor do they hold step 3 open at the next start.
  desk.Start();
  // With only stray files in the inbox the step starts as done, just as it would with none.
  EXPECT_FALSE(desk.IsEnabled("Inserire_log"));
  EXPECT_TRUE(desk.IsTicked("Inserire_log"));
}

// Step 2 sets a station's second log beside the first: at the end it is named as such, and not as a stray file.
TEST_F(Insertion, AStationsSecondLogIsNamedAsSuch) {
  PutLogsOf({"Q1AAA"});
  // The name no longer ends in .edi, so the file is not read. It is still told apart from
  // Thumbs.db, which gets the other message.
  Put("00_2EU_Q1AAA.edi Call doppio 3", LogOf("Q1AAA"));
  desk.WriteLines(JoinPath(kInbox, "Thumbs.db"), {"x"});
  desk.Start();
  for (const char* box : {"Ins_auto", "turbo"}) desk.Click(box);
  desk.Click("caricaedi");
  EXPECT_THAT(Ranked(), ElementsAre("Q1AAA"));
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(" Nella cartella '03 Log da inserire' c'è il secondo log di una stazione, che non è stato "
                          "letto:\r 00_2EU_Q1AAA.edi Call doppio 3\r Scegli quale dei due log della stazione tenere. "
                          "Se è il secondo, elimina il primo (al passo 4 con\r 'Solo Classifica', se è già inserito), "
                          "dai al secondo il nome del primo e inseriscilo.",
                          HasText("non sono log, e non sono stati letti:\r Thumbs.db\r")));
  EXPECT_TRUE(desk.Exists(JoinPath(kInbox, "00_2EU_Q1AAA.edi Call doppio 3")));
}

// A corrected log comes back through step 2 after the inbox was emptied: the panel is as ready as at the start.
TEST_F(Insertion, TheSecondVisitInASittingReadsTheNextLogWithoutADialog) {
  PutLogsOf({"Q1AAA"});
  // Waits in the folder of step 2 under a name that begins with the band. Renaming turns 144_ into
  // 2EU_ and brings the log to the inbox.
  desk.WriteLines("02 Log ricalcolati/144_Q2AAA.edi", LogOf("Q2AAA").Lines);
  desk.Start();
  desk.Click("turbo");
  desk.Click("caricaedi");
  // The end of the first run clears both ticks. If they stayed off, the next click would ask for a
  // file and the log would then need Marcafile as well.
  EXPECT_FALSE(desk.IsTicked("Ins_auto") || desk.IsTicked("Check_AUT_entry"));
  // The three clicks run step 2 and return to the menu, where the list of waiting logs must be
  // filled again.
  for (const char* control : {"Rinomina_ita", "rinomina", "torna_menu"}) desk.Click(control);
  EXPECT_THAT(desk.Rows("Lista_file_log"), ElementsAre("2EU_Q2AAA.edi"));
  EXPECT_TRUE(desk.IsTicked("Ins_auto") && desk.IsTicked("Check_AUT_entry"));
  desk.Screenshot("FT8_01_input", "second_visit");
  desk.Click("caricaedi");
  EXPECT_THAT(Ranked(), ElementsAre("Q1AAA", "Q2AAA"));
}

// Logs that come back after the inbox was emptied, mended by the manager or put back by a deletion, go in within the
// sitting.
TEST_F(Insertion, LogsThatComeBackGoInWithoutARestart) {
  Put("2EU_Q1AAA.edi", LogOf("Q1AAA").WithLine(-1, "[END;Q1AAA]"));
  PutLogsOf({"Q2AAA", "Q3AAA"});
  desk.Start();
  for (const char* box : {"Ins_auto", "turbo"}) desk.Click(box);
  desk.Click("caricaedi");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("non è stato processato con il ricalcolo")));
  // The refusal may have ended the run before the two good logs, and then a second click takes
  // them. The test accepts either course and checks only that both are in.
  if (desk.IsVisible("caricaedi")) desk.Click("caricaedi");
  desk.TakeMessages();
  EXPECT_THAT(Ranked(), ElementsAre("Q2AAA", "Q3AAA"));
  EXPECT_TRUE(desk.IsTicked("Inserire_log"));

  // The manager mends the refused log and puts it back; and a second one where step 2 takes it.
  desk.Disk.RemoveMatching(desk.Path(kReview), "*.edi");
  Put("2EU_Q1AAA.edi", LogOf("Q1AAA"));
  desk.WriteLines("02 Log ricalcolati/144_Q4AAA.edi", LogOf("Q4AAA").Lines);
  // A click on the finished step opens it again: the tick goes, and the two entry ticks come back.
  desk.Click("Inserire_log");
  EXPECT_FALSE(desk.IsTicked("Inserire_log"));
  EXPECT_TRUE(desk.IsTicked("Ins_auto") && desk.IsTicked("Check_AUT_entry"));
  desk.Screenshot("FT8_01_input", "mended_log_back");
  desk.Click("caricaedi");
  // The mended log is added behind the two that went in before it, although its name comes first.
  EXPECT_THAT(Ranked(), ElementsAre("Q2AAA", "Q3AAA", "Q1AAA"));
  for (const char* control : {"Rinomina_ita", "rinomina", "torna_menu"}) desk.Click(control);
  desk.TakeMessages();
  desk.Click("caricaedi");
  EXPECT_THAT(Ranked(), ElementsAre("Q2AAA", "Q3AAA", "Q1AAA", "Q4AAA"));

  // Step 4 deletes a log, which goes back to the inbox: step 3 reads it and offers it to be inserted.
  desk.Click("controlla_locatori");
  desk.Click("Option3");
  desk.Click("Visualizza_solo_classifica");
  desk.Click("Cancella_log");
  desk.TakeMessages();
  // The deletion asks more than once, so the answers must be ready before the row is clicked.
  desk.Operator.Answers = {Answer::Yes, Answer::Yes, Answer::Yes};
  // The row is looked up by its call, as its position depends on the ranking. The blank in the
  // pattern keeps a longer call that begins with Q3AAA from matching.
  const QStringList rows = desk.Rows("visualizza_classifica");
  desk.ClickRow("visualizza_classifica",
                static_cast<int>(rows.indexOf(rows.filter(QRegularExpression("^Q3AAA ")).value(0))));
  desk.TakeMessages();
  desk.Click("esci_da_cla");
  desk.Click("torna_menu");
  EXPECT_THAT(Ranked(), ElementsAre("Q2AAA", "Q1AAA", "Q4AAA"));
  EXPECT_THAT(desk.List(kInbox), ElementsAre("2EU_Q3AAA.edi"));
  desk.Click("Inserire_log");
  // On this visit the click only loads the log, so Marcafile is needed to insert it.
  desk.Click("caricaedi");
  desk.Screenshot("FT8_01_input", "deleted_log_back");
  EXPECT_TRUE(desk.IsVisible("Marcafile"));
  desk.Click("Marcafile");
  EXPECT_THAT(Ranked(), ElementsAre("Q2AAA", "Q1AAA", "Q4AAA", "Q3AAA"));
  EXPECT_TRUE(desk.IsTicked("Inserire_log"));
}

TEST_F(Insertion, TheContestDayIsAskedUntilItIsADayOfTheMonthForTheBand) {
  const QString dayFile = k2EU + "2EU data contest.dat";
  for (const char* call : {"Q1AAA", "Q2AAA"}) {
    Put(QString("2EU_") + call + ".edi", PreparedLog(call).Of("2EU", "144", "250305").Qso("Q9ZZZ", "JN55MM"));
  }
  desk.Start("MARZO 2025");
  const auto before = desk.Snapshot();
  // No input is scripted, so the question goes unanswered. It is asked once, and nothing is
  // written.
  desk.Click("caricaedi");
  const QString question = " Scrivi la data del contest ( AAMMGG )\r per la categoria 2EU (144 MHz) di MARZO 2025";
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(question));
  EXPECT_EQ(desk.Snapshot(), before);

  // An answer that names the band as well will do, but not one that names another.
  desk.Operator.Inputs = {"5 marzo", "250230", "20250305", "3EU 250305", "250405", "2eu 250305"};
  desk.Click("caricaedi");
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(question, HasText(" la risposta '5 MARZO' non è una data scritta come AAMMGG."), question,
                          HasText(" il giorno 2025-02-30 non esiste."), question,
                          HasText(" la risposta '20250305' non è una data scritta come AAMMGG."), question,
                          HasText("nomina la categoria 3EU, ma il log è della categoria 2EU"), question,
                          HasText("il giorno 2025-04-05 non è del mese del contest, MARZO 2025"), question));
  // The question proposes the answer just turned down, so that a slip can be corrected without
  // typing it all again.
  EXPECT_EQ(desk.Operator.LastProposal, "250405");
  EXPECT_THAT(desk.ReadLines(dayFile), ElementsAre("2EU 250305"));

  // An answer for another band is not kept for it: the operator was asked about this one.
  desk.Disk.Remove(desk.Path(dayFile));
  // With the day file gone the question asks for the category too, yet the bare date at the end is
  // still accepted. The first three answers are turned down, which gives four questions.
  desk.Operator.Inputs = {"5 marzo", "../ 250305", "3eu 250312", "250305"};
  desk.Click("caricaedi");
  const QString longer =
      " Scrivi la categoria e data del contest ( 2EU AAMMGG )\r per la categoria 2EU (144 MHz) di MARZO 2025";
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(longer, HasText("'5 MARZO' non è una data"), longer,
                                               HasText("nomina la categoria ../, ma il log è della categoria 2EU"),
                                               longer, HasText("nomina la categoria 3EU"), longer));
  EXPECT_THAT(desk.ReadLines(dayFile), ElementsAre("2EU 250305"));
  const QString other = "Velbo_FT8/3EU/3EU data contest.dat";
  // The answer "3eu 250312" named a valid category, so the file of that band is compared to make
  // sure that the day did not end up there.
  EXPECT_EQ(desk.Snapshot()[other], before[other]);
  EXPECT_THAT(desk.List(k2EU, "*.edi"), SizeIs(2));
}

// Only a station log whose QSOs of the band on the new day step 0 left out is named to be converted again: one that
// gave no log of the band, or a log of its QSOs of the old day. One that left out such QSOs of another band, or that
// lacks another band's log, is not.
TEST_F(Insertion, AMendedDayNamesOnlyTheStationLogsThatLackTheBandsQsosOfTheDay) {
  // Its QSOs are of the 9th, while the day typed below is the 2nd. This difference leads to the
  // offer to mend the day.
  Put("3EU_Q1AAA.edi", PreparedLog("Q1AAA").Of("3EU", "432", "261209").Qso("Q9ZZZ", "JN55MM"));
  // Of the four reports, a and d concern 432 MHz and have to be named: a gave no log of the band,
  // d left out its QSOs of the 9th. The other two concern 144 MHz and must not be.
  desk.WriteLines("00 Log ADIF/a.adi non validi.txt",
                  {"QSO 1 Q1AAA: del 2026-12-09 (contest 2026-12-02)", NoLogOfTheDay(Category::Eu3, "261202")});
  desk.WriteLines("00 Log ADIF/b.adi non validi.txt", {"QSO 4 Q1AAA: del 2026-12-09 (contest 2026-12-02)",
                                                       LeftOutOfTheDay(Category::Eu2, "261209", "261202")});
  desk.WriteLines("00 Log ADIF/c.adi non validi.txt", {NoLogOfTheDay(Category::Eu2, "261202")});
  desk.WriteLines("00 Log ADIF/d.adi non validi.txt", {LeftOutOfTheDay(Category::Eu3, "261209", "261202")});
  desk.Start("DICEMBRE 2026");
  // The mistyped day comes first; the Yes below then accepts the day found in the log.
  desk.Operator.Inputs = {"261202"};
  desk.Operator.Answers = {Answer::Yes};
  desk.Click("caricaedi");
  EXPECT_THAT(
      desk.TakeMessages(),
      ElementsAre(
          HasText("3EU (432 MHz) di DICEMBRE 2026"), HasText("sono tutti del 2026-12-09"),
          HasText("di questi file ADIF, e il loro log di quella banda manca o non li ha:\r a.adi\r d.adi\r Finito")));
}

TEST_F(Insertion, AMistypedDayIsMendedFromTheLogsOwnDay) {
  const QString dayFile = "Velbo_FT8/3EU/3EU data contest.dat";
  const auto put = [&](const QString& call, const QString& day) {
    Put("3EU_" + call + ".edi", PreparedLog(call).Of("3EU", "432", day).Qso("Q9ZZZ", "JN55MM"));
  };
  // The first two logs share the true day, the 9th. The third is of November, and the fourth of
  // another day in December.
  put("Q1AAA", "261209");
  put("Q2AAA", "261209");
  put("Q3AAA", "261116");
  put("Q4AAA", "261216");
  desk.Start("DICEMBRE 2026");
  desk.Operator.Inputs = {"261202"};
  // Declines the offer for both logs of the 9th, so the 2nd stays stored and both go to the review
  // folder.
  desk.Operator.Answers = {Answer::No, Answer::No};
  desk.Click("caricaedi");
  EXPECT_THAT(
      desk.TakeMessages(),
      ElementsAre(HasText("3EU (432 MHz) di DICEMBRE 2026"),
                  HasText(" I qso del log 3EU_Q1AAA.edi sono tutti del 2026-12-09,\r ma la data del contest 3EU "
                          "scritta è il 2026-12-02."),
                  HasText("non corrispondono")));
  desk.Click("caricaedi");
  EXPECT_THAT(desk.List(kReview),
              ElementsAre("3EU_Q1AAA.edi -_- bad_data_qso.edi", "3EU_Q2AAA.edi -_- bad_data_qso.edi"));

  // The logs that the old day refused are read again with the new one, so that the review folder does not end the
  // next start; one that the manager has put back already is not overwritten.
  put("Q1AAA", "261209");
  // Drops what the second log said, so that the next check sees the messages of the third click
  // alone.
  desk.TakeMessages();
  desk.Operator.Answers = {Answer::Yes};
  // Left empty until a Yes/No box appears, so that a box that was never shown is not mistaken for
  // one that proposes No.
  std::optional<Answer> proposed;
  desk.Operator.Meanwhile = [&] {
    if (desk.Operator.Last.Choices == Buttons::YesNo) proposed = desk.Operator.Last.Default;
  };
  desk.Click("caricaedi");
  EXPECT_EQ(proposed, Answer::No);  // Enter keeps the stored day
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(HasText("sono tutti del 2026-12-09"),
                          " I log 3EU rifiutati per la data del 2026-12-02 tornano in '03 Log da inserire' per "
                          "essere letti con il 2026-12-09:\r 3EU_Q2AAA.edi",
                          " I log 3EU rifiutati per la data del 2026-12-02 restano in 'Log da ricontrollare':\r "
                          "3EU_Q1AAA.edi -_- bad_data_qso.edi: in '03 Log da inserire' c'è già un file con lo stesso "
                          "nome"));
  EXPECT_THAT(desk.ReadLines(dayFile), ElementsAre("3EU 261209"));
  // Q1AAA went in with the click that mended the day. This one takes Q2AAA, which came back from
  // the review folder.
  desk.Click("caricaedi");
  EXPECT_TRUE(desk.Exists("Velbo_FT8/3EU/3EU_Q1AAA.edi") && desk.Exists("Velbo_FT8/3EU/3EU_Q2AAA.edi"));

  // A log of another month is no sign of a mistyped day, nor is one of another day once logs went in with this one.
  for (const char* call : {"Q3AAA", "Q4AAA"}) {
    // One message each, the refusal alone: the offer to change the day is not made again.
    desk.Click("caricaedi");
    EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("non corrispondono"))) << call;
  }
  EXPECT_THAT(desk.ReadLines(dayFile), ElementsAre("3EU 261209"));
  EXPECT_THAT(desk.List(kReview),
              ElementsAre("3EU_Q1AAA.edi -_- bad_data_qso.edi", "3EU_Q3AAA.edi -_- bad_data_qso.edi",
                          "3EU_Q4AAA.edi -_- bad_data_qso.edi"));
}

// A 70 cm log whose header declares 144 MHz: its day is the 70 cm day, which the refusal says, and which is not offered
// as the 2 m day.
TEST_F(Insertion, ALogOfAnotherBandsDayIsToldAsSuch) {
  // Both days are stored before the start, so no question about the day comes in between.
  desk.WriteLines("Velbo_FT8/2EU/2EU data contest.dat", {"2EU 261202"});
  desk.WriteLines("Velbo_FT8/3EU/3EU data contest.dat", {"3EU 261209"});
  Put("2EU_Q1AAA.edi", PreparedLog("Q1AAA").Of("2EU", "144", "261209").Qso("Q9ZZZ", "JN55MM"));
  desk.Start("DICEMBRE 2026");
  // Accepts whatever might be offered. If the 9th were proposed as the 2 m day, it would be
  // stored, and the last check of the test would fail.
  desk.Operator.StandingAnswer = Answer::Yes;
  desk.Click("caricaedi");
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(AllOf(HasText("La data del contest è :  2026-12-02"),
                                HasText("Il 2026-12-09 è il giorno del contest 3EU (432 MHz) di DICEMBRE 2026:\r     "
                                        "il log è forse di quella banda, controlla PBand."))));
  EXPECT_THAT(desk.List(kReview), ElementsAre("2EU_Q1AAA.edi -_- bad_data_qso.edi"));
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/2EU/2EU data contest.dat"), ElementsAre("2EU 261202"));
}

TEST_F(Insertion, AWrongCategoryIsCorrectedOrRefused) {
  const PreparedLog wrong = LogOf("Q1AAA").With(Key::PSect, "2IT").With(Key::PBand, "145 MHz");
  Put("2EU_Q1AAA.edi", wrong);
  Put("2EU_Q2AAA.edi", wrong);
  desk.Start();
  // One answer for two logs: the first is carried on with and corrected, the second is refused
  // further down.
  desk.Operator.Answers = {Answer::Yes};
  desk.Click("caricaedi");
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(AllOf(HasText(" Log : 2EU_Q1AAA.edi\r"), HasText("FUORI ASSEGNAZIONE")),
                          HasText("NON COINCIDE"), HasText("Vuoi proseguire"), HasText("RICARICA il file")));
  EXPECT_FALSE(desk.IsVisible("caricaedi") || desk.IsVisible("Marcafile"));
  EXPECT_EQ(desk.Color("Banda"), kRed);
  // Sends the click although the button is hidden: the insertion itself must refuse a log whose
  // category is still wrong.
  desk.ClickHidden("Marcafile");
  EXPECT_THAT(desk.LastMessage(), HasText("devi aggiornare la categoria"));

  // PSect and PBand are the ninth and tenth lines of a log, so two lines are read from index 8.
  const auto categoryAndBand = [&] { return desk.ReadLines(kInbox + "/2EU_Q1AAA.edi").mid(8, 2); };
  desk.Type("newcate", "5EC");
  desk.Click("Aggiorna");
  EXPECT_THAT(categoryAndBand(), ElementsAre("PSect=5EC", "PBand=145 MHz"));
  // The update to 5EC rewrote PSect and left the band as it was. This one brings the band into
  // line as well, from 145 MHz to 144M.
  desk.Type("newcate", "2EU");
  desk.Click("aggiorna_categoria");
  EXPECT_THAT(categoryAndBand(), ElementsAre("PSect=2EU", "PBand=144M"));
  desk.Screenshot("FT8_01_input", "category_corrected");
  desk.Click("caricaedi");
  EXPECT_THAT(Ranked(), ElementsAre("Q1AAA"));
  EXPECT_FALSE(desk.IsEnabled("Aggiorna"));

  // The answers are used up, so the second log is not carried on with and goes to the review
  // folder, marked with the category that it declares.
  desk.Click("caricaedi");
  EXPECT_THAT(desk.List(kReview), ElementsAre("2IT 2EU_Q2AAA.edi -_- err_categ.edi"));
}

TEST_F(Insertion, NoStoredLogOverwritesAnother) {
  // The order matters. The first log takes the plain name, the second gets its /M as a suffix, and
  // the third, which has no suffix to add, has to be numbered.
  const QStringList calls{"Q1AAA/P", "Q1AAA/M", "Q1AAA"};
  for (const QString& call : calls) {
    Put("2EU_Q1AAA.edi", LogOf(call));
    // Each round empties the inbox, which closes the step, so the desk is started again for the
    // next log.
    desk.Start();
    desk.Click("caricaedi");
  }
  QStringList stored;
  for (const char* name : {"2EU_Q1AAA.edi", "2EU_Q1AAA_M.edi", "2EU_Q1AAA (2).edi"}) {
    // PCall is the fourth line of a log. Reading it shows whose log lies under each name.
    stored.append(edi::ValueOf(desk.ReadLines(k2EU + name)[3]));
  }
  EXPECT_EQ(stored, calls);
}

TEST_F(Insertion, ALogChosenInItsOwnFolderStaysThere) {
  // Keeps a log in the inbox, without which step 3 would count as done at the start.
  PutLogsOf({"Q2AAA"});
  desk.WriteLines(k2EU + "2EU_Q1AAA.edi", LogOf("Q1AAA").Lines);
  desk.Start();
  // Clears the tick that takes logs from the list, so that caricaedi asks for a file. The click
  // that follows has no answer ready and must pass without a message.
  desk.Click("Check_AUT_entry");
  EXPECT_FALSE(desk.IsVisible("Lista_file_log"));
  desk.Click("caricaedi");
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());

  desk.Operator.Inputs = {desk.Path(k2EU + "2EU_Q1AAA.edi")};
  desk.Click("caricaedi");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("nella directory di destinazione")));

  // Choosing the same file again must neither rank the station twice nor remove the file.
  desk.Operator.Inputs = {desk.Path(k2EU + "2EU_Q1AAA.edi")};
  desk.Click("caricaedi");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("già inserito")));
  EXPECT_THAT(Ranked(), ElementsAre("Q1AAA"));
  EXPECT_TRUE(desk.Exists(k2EU + "2EU_Q1AAA.edi"));
}

// A locator mended by hand with a blank scores nothing at step 3, and nothing later reads km out of its line.
TEST_F(Insertion, ALocatorMendedWithABlankScoresNothingInAnyStore) {
  // The three logs give five library lines in the order of insertion: two for Q1AAA, two for Q2BBB
  // and one for Q3CCC. The blank locators stand in the second and fourth, which are the indexes 1
  // and 3 below.
  Put("2EU_Q1AAA.edi", PreparedLog("Q1AAA").Qso("Q2BBB", "JN55MM", "156").Qso("Q3CCC", "JN 45MM", "0"));
  Put("2EU_Q2BBB.edi", PreparedLog("Q2BBB", "JN55MM").Qso("Q1AAA", "JN45MM", "156").Qso("Q3CCC", "J 999999", "0"));
  Put("2EU_Q3CCC.edi", PreparedLog("Q3CCC", "JN44MM").Qso("Q2BBB", "JN55MM", "193"));
  desk.Start();
  InsertLogs(desk);
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("Il locatore JN 45MM del QSO n° 2 di Q3CCC è SBAGLIATO"),
                                               HasText("Il locatore J 999999 del QSO n° 2 di Q3CCC è SBAGLIATO")));
  for (const char* store : {"2EUlibreria.qso", "2EUlibreria_totale.tot"}) {
    const QStringList lines = desk.ReadLines(k2EU + store);
    ASSERT_EQ(lines.size(), 5);
    for (const int line : {1, 3}) {
      // Two calls of 12 columns come first, so the locator starts at column 25. A star replaces
      // it, so digits such as those in "J 999999" cannot be taken for km.
      EXPECT_EQ(Field(lines[line], {25, 7}), "*      ") << lines[line].toStdString();
      EXPECT_TRUE(lines[line].endsWith(" 0")) << lines[line].toStdString();
    }
  }

  desk.Click("statistiche");
  desk.Click("calcola_qso");
  // 156 + 156 + 193 = 505: only the QSOs with a valid locator count.
  EXPECT_EQ(desk.Text("qrb_144_tot"), "505");
  desk.Click("esci");

  // The QSO that Q3CCC did not log costs Q1AAA the km that it scored; Q2BBB's QSO with Q3CCC is found.
  const auto isNotInLog = [](const Finding& finding) { return finding.Kind == generator::ErrorKind::NotInLog; };
  std::vector<Finding> notInLog = CheckBand(desk, Category::Eu2, isNotInLog);
  // Keeps the one kind of finding under test, as the list is then compared whole.
  std::erase_if(notInLog, [&](const Finding& finding) { return !isNotInLog(finding); });
  EXPECT_THAT(notInLog, ElementsAre(Finding{generator::ErrorKind::NotInLog, "Q1AAA", "Q3CCC"}));
  QStringList deducted;
  for (const QString& row : desk.ReadLines(kRanking).mid(1)) {
    deducted.append(ranking_row::CallOf(row) + ' ' + TrimmedField(row, ranking_row::kErrorKm) + ' ' +
                    TrimmedField(row, ranking_row::kPoints));
  }
  // The QSO missing from Q3CCC's log had scored 0 because of its locator, so 0 km are deducted and
  // Q1AAA keeps its 156.
  EXPECT_THAT(deducted, testing::UnorderedElementsAre("Q1AAA 0 156", "Q2BBB 0 156", "Q3CCC 0 193"));
}

}  // namespace
}  // namespace lumbo::test
