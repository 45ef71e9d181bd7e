/*
 * Drives the preparation, steps 0 to 3 of the menu, through its windows and checks both what the
 * operator reads there and what lies in the folders. A test writes logs into the folder that a
 * step reads, opens the step from the menu, runs it with "rinomina" and leaves it with
 * "torna_menu". Logs pass from the ADIF folder to "01", "02" and "03", and the review folder takes
 * what a step sets aside. Leaving step 1 or 2 deletes the sources that were handed on, so the
 * order of run, edit and exit matters in many tests.
 */
#include <QFile>

#include <random>

#include "app/ui/steps.h"
#include "common/edi.h"
#include "common/ranking_row.h"
#include "common/ui/controls.h"
#include "generator/month.h"
#include "platform/text_encoding.h"
#include "prep/small_logs.h"
#include "support/month_steps.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

// Paths are relative to the desk's folder and end in a slash, so that a file name can follow
// directly; NoSourceIsDeletedUnlessItsCopyIsOnDisk cuts that slash off again.
const QString kAdif = "00 Log ADIF/";
const QString kToRecompute = "01 Log da RICALCOLARE/";
const QString kRecomputed = "02 Log ricalcolati/";
const QString kInbox = "03 Log da inserire/";
const QString kReview = "Velbo_FT8/Log da ricontrollare/";

struct Preparation : testing::Test {
  // The step's window stays open after this, with its lists and counts still to be read. A test
  // that is about the exit clicks "torna_menu" itself. A second call in one test begins a new
  // sitting on the same folders.
  void StartAndRun(const QString& step) {
    desk.Start();
    desk.Click(step);
    desk.Click("rinomina");
  }

  // Read, handed on, not valid, repeated.
  QString Counts() {
    // The four numbers need not add up. One station log with two bands gives "1 2 0 0", and a
    // repeated log that still goes on under a marked name counts both as handed on and as
    // repeated.
    return desk.Text("file_letti") + ' ' + desk.Text("file_rinominati") + ' ' + desk.Text("file_nonvalidi") + ' ' +
           desk.Text("file_doppi");
  }

  // Steps 0 to 3: "v" is ticked, "+" can be chosen.
  QString Menu() {
    // The first character of an item's caption is its step number. "0v 1+ 2 3v" thus means that
    // step 0 is ticked, step 1 can be chosen, step 2 is neither, and step 3 is ticked.
    QStringList marks;
    for (const char* item : {"Converti_adif", "restore_1KM", "Rinomina_ita", "Inserire_log"}) {
      marks.append(desk.Text(item).left(1) + (desk.IsTicked(item) ? "v" : "") + (desk.IsEnabled(item) ? "+" : ""));
    }
    return marks.join(' ');
  }

  // GoogleTest makes a new fixture for each test, so none begins with another's files.
  Desk desk;
};

// Takes a generated month through the steps before insertion and compares every QSO with the
// distance that the generator gave it, so the logs are checked against numbers that the
// preparation did not make.
TEST_F(Preparation, TheExampleMonthReachesTheInbox) {
  const generator::Month month = generator::Generate(generator::ExampleMonth());
  generator::WriteInputs(month, desk.Folders.ProgramDir());
  // Listed before the run, to show further down that step 0 leaves the entrants' ADIF files where
  // they are, while the folders of steps 1 and 2 end empty.
  const QStringList adifFiles = desk.List(kAdif);
  desk.Start();
  PrepareLogs(desk);

  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
  EXPECT_EQ(Menu(), "0v 1v 2v 3+");
  EXPECT_TRUE(desk.IsVisible("caricaedi"));
  EXPECT_EQ(desk.Text("Num_log_leggere"), QString::number(adifFiles.size()));
  EXPECT_EQ(desk.List(kAdif), adifFiles);
  EXPECT_THAT(desk.List(kToRecompute) + desk.List(kRecomputed) + desk.List(kReview), IsEmpty());
  EXPECT_THAT(desk.List(kInbox), SizeIs(adifFiles.size()));
  for (const generator::BandMonth& band : month.Bands) {
    for (const generator::Log& log : band.Logs) {
      const QStringList lines = desk.ReadLines(kInbox + band.Category + '_' + log.Owner.Call + ".edi");
      // A log made from ADIF has 39 lines before its first QSO and one end line, hence 40 more
      // lines than QSOs, and QSO n, counted from 0, is lines[39 + n]. The assertion stops the test
      // before a shorter log is indexed past its end.
      ASSERT_THAT(lines, SizeIs(40 + log.Qsos.size()));
      EXPECT_EQ(lines[8], "PSect=" + band.Category);
      for (qsizetype place = 0; const generator::Qso& qso : log.Qsos) {
        EXPECT_EQ(edi::FieldOf(lines[39 + place++], edi::kPoints).toInt(), qso.Km);
      }
    }
  }
}

TEST_F(Preparation, ConversionSetsProblemsApartAndGoesOn) {
  // Two records, the second without a locator: that QSO is left out, the file itself goes on. The
  // suffix in capitals must not hide the file from the step.
  desk.WriteLines(kAdif + "a.ADI", {AdifRecord("Q1AAA/P"), AdifRecord("Q1AAA/P", "Q1CCC", "")});
  // The same station and band as a.ADI, so this is the repeated log. Its QSO is another one, so
  // neither log holds all of the other's and the earlier file goes on.
  desk.WriteLines(kAdif + "b.adi", {AdifRecord("Q1AAA/P", "Q1DDD")});
  desk.WriteLines(kAdif + "c.adi", {AdifRecord("")});
  desk.WriteLines(kAdif + "d.adi", {AdifRecord("Q1DDD", "Q1BBB", "JN55", "2m", "JN4")});
  desk.WriteLines(kAdif + "e.adi", {});
  desk.WriteLines(kAdif + "f.adi", {AdifRecord("Q1FFF", "Q1BBB", "JN55", "6m")});
  // Each band has its own contest day: 6 March for 2 m, 13 March for 70 cm and 20 March for 23 cm.
  // With the record's usual date this QSO would be left out.
  desk.WriteLines(kAdif + "g.adi", {AdifRecord("Q1GGG", "Q1BBB", "JN55", "23cm").replace("20240306", "20240320")});
  // Bears the very name that step 0 gives to its own EDI copy of g.adi in this folder. The copy
  // must step aside to "(2)", and the clean-up on leaving must take the copy and spare this file.
  desk.WriteLines(kAdif + "1K3  Mar 24 Q1GGG.edi", {"an entrant's own"});
  const QStringList given = desk.List(kAdif);
  StartAndRun("Converti_adif");
  desk.Screenshot("FT8_05_converti_adif", "conversion");

  // Seven ADIF files are read, the entrant's EDI file not being one of them: a and g go on, c, d,
  // e and f are not valid, b is repeated.
  EXPECT_EQ(Counts(), "7 2 4 1");
  EXPECT_THAT(desk.Rows("List2"), ElementsAre("144_Q1AAA.edi", "1K3_Q1GGG.edi"));
  EXPECT_THAT(
      desk.Rows("List1"),
      ElementsAre("a.ADI: 1 qso non convertito", "   QSO 2 Q1CCC: manca il locatore", "00_b.adi 144 Call doppio 1",
                  "   prosegue 144_Q1AAA.edi (a.ADI 144)", "   qso: 1 questo, 1 quello che prosegue",
                  "00_c.adi - manca call.adi", "00_d.adi - manca locatore partenza.adi", "00_e.adi - nessun qso.adi",
                  "f.adi: 1 qso non convertito", "   1 qso: banda 6M", "00_f.adi - nessun qso del contest.adi"));
  // The rows with "00_" are the exact names in the review folder, so the operator can find a file
  // from the list.
  EXPECT_THAT(desk.List(kReview), testing::UnorderedElementsAreArray(desk.Rows("List1").filter("00_")));
  EXPECT_THAT(desk.RowsCutOff("List1"), IsEmpty());
  EXPECT_EQ(desk.Color("file_nonvalidi"), kRed);
  EXPECT_TRUE(desk.IsVisible("Label3") && !desk.IsEnabled("rinomina"));
  EXPECT_THAT(desk.ReadLines(kToRecompute + "144_Q1AAA.edi"), testing::IsSupersetOf({"PCall=Q1AAA/P", "PSect=144"}));
  EXPECT_TRUE(desk.Exists(kAdif + "1K3  Mar 24 Q1GGG (2).edi"));

  // "Esci" goes back to the menu without completing the step: no tick, and step 1 stays closed.
  // Opening step 0 again shows the counts of the finished run. It takes "torna_menu" to earn the
  // tick, open step 1 and remove the step's own EDI copies.
  desk.Click("Esci");
  EXPECT_EQ(Menu(), "0+ 1 2 3v");
  desk.Click("Converti_adif");
  EXPECT_EQ(Counts(), "7 2 4 1");
  desk.Click("torna_menu");
  EXPECT_EQ(Menu(), "0v 1+ 2 3v");
  // A file set aside whole keeps its reasons beside it too.
  EXPECT_THAT(desk.List(kAdif),
              testing::UnorderedElementsAreArray(given + QStringList{"a.ADI non validi.txt", "f.adi non validi.txt"}));
  EXPECT_THAT(desk.ReadLines(kAdif + "1K3  Mar 24 Q1GGG.edi"), ElementsAre("an entrant's own"));
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
}

// A file whose QSOs all went in, but under two station calls: the list has a note, and the warning says no more. The
// log carries the call of the last QSO, as the note says.
TEST_F(Preparation, ConversionNotesTwoStationCallsWithoutSayingThatQsosWereLeftOut) {
  // Three QSOs but two calls, the first call coming back at the end. The note names each call
  // once, in the order of last use, so Q1EEE/P stands before Q1EEE and the call that the log
  // carries is the last one named.
  desk.WriteLines(kAdif + "mshv.adi", {"<STATION_CALLSIGN:5>Q1EEE<CALL:5>Q1BBB<GRIDSQUARE:4>JN55<MODE:3>FT8"
                                       "<QSO_DATE:8>20240306<TIME_ON:6>180000<BAND:2>2M<MY_GRIDSQUARE:4>JN45<EOR>",
                                       "<STATION_CALLSIGN:7>Q1EEE/P<CALL:5>Q1CCC<GRIDSQUARE:4>JN55<MODE:3>FT8"
                                       "<QSO_DATE:8>20240306<TIME_ON:6>180100<BAND:2>2M<MY_GRIDSQUARE:4>JN45<EOR>",
                                       "<STATION_CALLSIGN:5>Q1EEE<CALL:5>Q1DDD<GRIDSQUARE:4>JN55<MODE:3>FT8"
                                       "<QSO_DATE:8>20240306<TIME_ON:6>180200<BAND:2>2M<MY_GRIDSQUARE:4>JN45<EOR>"});
  StartAndRun("Converti_adif");
  EXPECT_EQ(Counts(), "1 1 0 0");
  EXPECT_THAT(desk.Rows("List1"),
              ElementsAre("mshv.adi: convertito come Q1EEE", "   2 call di stazione: Q1EEE/P, Q1EEE"));
  EXPECT_THAT(desk.ReadLines(kToRecompute + "144_Q1EEE.edi"), Contains("PCall=Q1EEE"));
  EXPECT_THAT(desk.RowsCutOff("List1"), IsEmpty());
  EXPECT_TRUE(desk.IsVisible("Label3"));
  EXPECT_EQ(desk.Text("Label3"), "Attenzione controlla l'elenco: ci sono delle note sui log");
}

TEST_F(Preparation, ConversionListsWhatItLeavesOut) {
  // As an FT8 program writes it: lower-case tags, a header line, and an empty grid when none was received.
  const QString wsjt =
      "<call:5>Q1CCC <gridsquare:0> <mode:3>FT8 <qso_date:8>20240306 <time_on:6>181000 "
      "<band:2>2m <station_callsign:5>Q1AAA <my_gridsquare:6>JN45fo <eor>";
  // Three records with one fault in the first and one in the last. The list numbers QSOs by their
  // place in the file, so the last is QSO 3 although it would be the second one left out; the
  // header line before them is not counted.
  desk.WriteLines(kAdif + "wsjt.adi", {"WSJT-X ADIF Export<eoh>", wsjt, AdifRecord("Q1AAA", "Q1CCC", "JN55"),
                                       AdifRecord("Q1AAA", "Q1DDD", "IN2dp")});
  // Upper-case tags without blanks, and a station call and a locator for each portable operation.
  desk.WriteLines(kAdif + "mshv.adi", {"<STATION_CALLSIGN:5>Q1EEE<CALL:5>Q1BBB<GRIDSQUARE:4>JN55<MODE:3>FT8"
                                       "<QSO_DATE:8>20240306<TIME_ON:6>180000<BAND:2>2M<MY_GRIDSQUARE:4>JN45<EOR>",
                                       "<STATION_CALLSIGN:7>Q1EEE/P<CALL:5>Q1CCC<GRIDSQUARE:4>JN55<MODE:3>FT8"
                                       "<QSO_DATE:8>20240306<TIME_ON:6>180100<BAND:2>2M<MY_GRIDSQUARE:6>JN46AA<EOR>"});
  // This needs the /proc of Linux. Reading starts at address 0 of the process, which is not
  // mapped, so the read fails although the open succeeds.
  ASSERT_TRUE(QFile::link("/proc/self/mem", desk.Path(kAdif + "Q1HHH wsjtx_log.adi")));  // opens, but cannot be read
  StartAndRun("Converti_adif");
  desk.Screenshot("FT8_05_converti_adif", "conversion_left_out");
  EXPECT_EQ(Counts(), "3 2 1 0");
  // The station's locators are told by their square: JN45 and JN46AA both appear with the ending
  // MM. The file that cannot be read is listed under its own name, without "00_", and the system's
  // error follows, so just the beginning of that row is compared.
  EXPECT_THAT(desk.Rows("List1"),
              ElementsAre("mshv.adi: convertito come Q1EEE/P", "   2 call di stazione: Q1EEE, Q1EEE/P",
                          "mshv.adi: convertito come JN46MM", "   2 locatori di stazione: JN45MM, JN46MM",
                          "Q1HHH wsjtx_log.adi", HasText("   non leggibile, errore "), "wsjt.adi: 2 qso non convertiti",
                          "   QSO 1 Q1CCC: manca il locatore", "   QSO 3 Q1DDD: locatore IN2dp di 5 caratteri"));
  EXPECT_THAT(desk.RowsCutOff("List1"), IsEmpty());
  const QStringList converted = desk.ReadLines(kToRecompute + "144_Q1AAA.edi");
  EXPECT_THAT(converted, Contains("CQSOs=1;1"));
  // 156 is the distance in km between the middles of JN45 and JN55: 2 degrees of longitude at
  // about 45.5 degrees north. Measured from JN45FO itself it would be some 200 km. The ending MM
  // stands for the middle of the square.
  EXPECT_THAT(converted, Contains(EdiRecord("Q1CCC", "JN55MM", "156")));
  // The reasons are also kept in a text file beside the source, without the indent that they have
  // in the list.
  EXPECT_THAT(desk.ReadLines(kAdif + "wsjt.adi non validi.txt"),
              ElementsAre("QSO 1 Q1CCC: manca il locatore", "QSO 3 Q1DDD: locatore IN2dp di 5 caratteri"));
  // For the check, which may find these QSOs missing from this log.
  EXPECT_THAT(desk.ReadLines(desk.Folders.LeftOutQsosFile(Category::Eu2, "MARZO 2024")),
              ElementsAre("Q1AAA        Q1CCC        manca il locatore",
                          "Q1AAA        Q1DDD        locatore IN2dp di 5 caratteri"));
}

// A whole station log of a month that the calendar lacks: the 2 m day is asked for once, and step 3 reads it.
TEST_F(Preparation, AStationLogGoesInWithItsContestDayAskedOnce) {
  // AdifRecord has a fixed date, so each QSO gets its own by replacing that text. The other fields
  // stay the same and just day and band decide what is left out.
  const auto qso = [](const QString& call, const QString& date, const QString& band) {
    return AdifRecord("Q1AAA", call, "JN55", band).replace("20240306", date);
  };
  desk.WriteLines(kAdif + "wsjt.adi",
                  {"WSJT-X ADIF Export<eoh>", qso("Q1BBB", "20270105", "2m"), qso("Q1CCC", "20270106", "2m"),
                   qso("Q1DDD", "20270106", "20m"), qso("Q1EEE", "20270113", "70cm")});
  desk.Start("GENNAIO 2027");
  desk.Operator.Inputs = {"270106"};
  desk.Click("Converti_adif");
  desk.Click("rinomina");
  desk.Screenshot("FT8_05_converti_adif", "conversion_station_log");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("Scrivi la data del contest ( AAMMGG )")));
  EXPECT_EQ(desk.Operator.Last.Title, "DATA CONTEST");
  // The answer is written to the month's date file, which is how step 3 can know the 2 m day later
  // without a second question.
  EXPECT_THAT(desk.ReadLines(desk.Folders.ContestDateFile(Category::Eu2)), ElementsAre("2EU 270106"));
  EXPECT_EQ(Counts(), "1 2 0 0");
  // The 70 cm QSO of 13 January goes in without a question, as the one question was for the 2 m
  // day. Of the four QSOs, that of 5 January misses the 2 m day and the 20 m one is on a band
  // outside the contest.
  EXPECT_THAT(desk.Rows("List2"), ElementsAre("144_Q1AAA.edi", "432_Q1AAA.edi"));
  EXPECT_THAT(desk.Rows("List1"), ElementsAre("wsjt.adi: 2 qso non convertiti",
                                              "   1 qso: del 2027-01-05 (contest 2027-01-06)", "   1 qso: banda 20M"));
  EXPECT_THAT(desk.RowsCutOff("List1"), IsEmpty());
  // Only QSOs were left out: every file went on.
  EXPECT_EQ(desk.Text("Label3"), "Attenzione alcuni qso non sono stati convertiti. Controlla l'elenco");

  desk.Click("torna_menu");
  for (const char* step : {"restore_1KM", "Rinomina_ita"}) WorkPreparation(desk, step);
  desk.Operator.Inputs = {"270113"};  // 432 has no day yet: its one log gives it
  InsertLogs(desk);
  // Other messages may come, such as the question for the 432 day. What must not come is the
  // question for 2EU, which step 0 has already settled.
  EXPECT_THAT(desk.TakeMessages(), Each(Not(HasText("Scrivi la data del contest ( AAMMGG )\r per la categoria 2EU"))));
  EXPECT_THAT(desk.List(kInbox), IsEmpty());
}

// A file whose 2 m QSOs are none of the 2 m day, and one whose only 70 cm QSO is of the 2 m day: each says that no QSO
// of the band is of its contest day, in the list and in the name of what is set aside.
TEST_F(Preparation, QsosOfNoContestDayAreToldAsSuch) {
  // One QSO a day early and one a day late: nothing is left of the log, so the whole file is set
  // aside. The list still gives each wrong day with its own count.
  desk.WriteLines(kAdif + "a.adi", {AdifRecord("Q1AAA").replace("20240306", "20240305"),
                                    AdifRecord("Q1AAA", "Q1CCC").replace("20240306", "20240307")});
  // The 2 m QSO is good, so the file goes on as a 144 log. The 70 cm QSO is of 6 March, not 13
  // March, so there is no 432 log, and the list has to say so because no file in the review folder
  // does.
  desk.WriteLines(kAdif + "b.adi", {AdifRecord("Q1BBB", "Q1CCC"), AdifRecord("Q1BBB", "Q1DDD", "JN55", "70cm")});
  StartAndRun("Converti_adif");
  // The band that b.adi lost is not counted as not valid: the count is of files, and b.adi went on
  // with its other band.
  EXPECT_EQ(Counts(), "2 1 1 0");
  EXPECT_THAT(desk.Rows("List2"), ElementsAre("144_Q1BBB.edi"));
  EXPECT_THAT(desk.Rows("List1"),
              ElementsAre("a.adi: 2 qso non convertiti", "   1 qso: del 2024-03-05 (contest 2024-03-06)",
                          "   1 qso: del 2024-03-07 (contest 2024-03-06)", "a.adi: manca il log 144",
                          "   nessun qso del contest, 2024-03-06", "   giorno sbagliato? vedi la guida",
                          "00_a.adi - nessun qso del contest.adi", "b.adi: 1 qso non convertito",
                          "   1 qso: del 2024-03-06 (contest 2024-03-13)", "b.adi: manca il log 432",
                          "   nessun qso del contest, 2024-03-13", "   giorno sbagliato? vedi la guida"));
  EXPECT_THAT(desk.List(kReview), ElementsAre("00_a.adi - nessun qso del contest.adi"));
}

// Step 0 may be run again after the operator has worked on its results. What was corrected must
// survive, and a log that already waits in the inbox must not be taken for a new one.
TEST_F(Preparation, ASecondConversionSparesACorrectedLog) {
  for (const QString call : {"Q1AAA", "Q1CCC", "Q1DDD"}) desk.WriteLines(kAdif + call + ".adi", {AdifRecord(call)});
  StartAndRun("Converti_adif");
  desk.WriteLines(kToRecompute + "144_Q1AAA.edi", {"corrected"});
  desk.WriteLines(kInbox + "144_Q1DDD.edi", {});
  StartAndRun("Converti_adif");

  // Q1CCC goes on as before. Q1AAA's new conversion is repeated beside the corrected log and goes
  // to the review folder. Q1DDD is repeated beside the inbox, yet goes on under a marked name, so
  // it counts twice: 2 handed on and 2 repeated out of 3 files.
  EXPECT_EQ(Counts(), "3 2 0 2");
  EXPECT_THAT(desk.ReadLines(kToRecompute + "144_Q1AAA.edi"), ElementsAre("corrected"));
  EXPECT_THAT(desk.List(kReview), ElementsAre("00_Q1AAA.adi 144 Call doppio 1"));
  EXPECT_THAT(desk.ReadLines(kToRecompute + "00_Q1DDD.adi 144 Call doppio 2"), Contains("PSect=00_"));
  desk.Click("torna_menu");
  // The EDI copies that step 0 keeps in the ADIF folder while it works are gone once the step is
  // left.
  EXPECT_THAT(desk.List(kAdif, "*.edi"), IsEmpty());
}

// A sitting that begins with the logs of an earlier one in "02 Log ricalcolati", and then takes a corrected log from
// step 0 on: the second visit of step 2 reads its folder again and runs for it, and does not pass for done without it.
TEST_F(Preparation, ASecondVisitOfStepTwoInOneSittingTakesTheCorrectedLog) {
  desk.WriteLines(kRecomputed + "144_Q1AAA.edi", EdiLog("Q1AAA"));
  desk.WriteLines(kAdif + "b.adi", {AdifRecord("Q1BBB", "Q1CCC")});
  desk.Start();
  WorkPreparation(desk, "Rinomina_ita");
  desk.Disk.Remove(desk.Path(kInbox + "2EU_Q1AAA.edi"));  // inserted by step 3
  for (const char* step : {"Converti_adif", "restore_1KM"}) WorkPreparation(desk, step);
  // Clicked one by one here, because the window's file list has to be read between the opening and
  // the run. It must show the new log and no longer the one from the first visit.
  desk.Click("Rinomina_ita");
  EXPECT_THAT(desk.Rows("vb6file"), ElementsAre("144_Q1BBB.edi"));
  desk.Click("rinomina");
  desk.Click("torna_menu");
  EXPECT_THAT(desk.List(kInbox), ElementsAre("2EU_Q1BBB.edi"));
  EXPECT_THAT(desk.List(kRecomputed), IsEmpty());
  EXPECT_EQ(Menu(), "0v 1v 2v 3+");
}

// Covers both halves of step 1. The run moves refused logs to the review folder; the exit deletes
// the sources of the recomputed ones, but must look at what lies there by then and not just at the
// names.
TEST_F(Preparation, RecomputationMovesRefusedLogsAndItsExitSparesWhatWasPutBack) {
  desk.WriteLines(kToRecompute + "a.edi", EdiLog("Q1AAA", {EdiRecord("Q1BBB", "JN5")}));
  // A station's own locator of four characters is refused here, while step 0 accepts such a
  // locator in ADIF and completes the square itself.
  desk.WriteLines(kToRecompute + "b.edi", WithLine(EdiLog("Q1BBB"), 5, "PWWLo=JN45"));
  // Starts with the three bytes of a UTF-8 byte order mark and has bare line feeds. If the mark
  // were kept as text, the first line would not match and the log would be refused.
  desk.WriteBytes(kToRecompute + "c.edi", "\xEF\xBB\xBF" + EdiLog("Q1CCC").join('\n').toLatin1());
  desk.WriteLines(kToRecompute + "d.edi", EdiLog("Q1DDD"));
  // Left from an earlier run. The list has to be replaced and not added to, or c.edi would still
  // pass for a bad file.
  desk.WriteLines(desk.Folders.BadFilesList(), {"c.edi"});
  StartAndRun("restore_1KM");
  desk.Screenshot("FT8_14_restore_1km", "recomputation");

  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("SBAGLIATO"), " Finito", HasText("sono stati spostati")));
  EXPECT_THAT(desk.List(kReview),
              ElementsAre("a.edi - qso 1 con locatore non valido.edi", "b.edi + manca locatore partenza.edi"));
  EXPECT_THAT(desk.ReadLines(desk.Folders.BadFilesList()), ElementsAre("a.edi", "b.edi"));
  EXPECT_THAT(desk.Rows("vb6file_dest"), ElementsAre("c.edi", "d.edi"));
  // Two separate counts of 2 put side by side, not twenty-two.
  EXPECT_EQ(desk.Text("num_file") + desk.Text("Text1"), "22");
  EXPECT_THAT(desk.ReadLines(kRecomputed + "c.edi"),
              testing::IsSupersetOf({edi::kFirstLine, EdiRecord("Q1BBB", "JN55MM", "156")}));

  // While the window is still open, a.edi comes back corrected and d.edi gets another call. Both
  // names were part of the run, so an exit that went by name would delete them. c.edi is unchanged
  // since it was read and goes.
  desk.WriteLines(kToRecompute + "a.edi", EdiLog("Q1AAA"));
  desk.WriteLines(kToRecompute + "d.edi", EdiLog("Q1DDD/P"));
  desk.Click("torna_menu");
  EXPECT_THAT(desk.List(kToRecompute), ElementsAre("a.edi", "d.edi"));
  // Step 1 has no tick because two logs wait for it, yet step 2 can be chosen, as c.edi and d.edi
  // are already recomputed.
  EXPECT_EQ(Menu(), "0 1+ 2+ 3v");
}

TEST_F(Preparation, RecomputationIsOfferedAgainForACorrectedLog) {
  desk.WriteLines(kToRecompute + "a.edi", EdiLog("Q1AAA", {EdiRecord("Q1BBB", "JN5")}));
  StartAndRun("restore_1KM");
  // Every log was refused, so there is nothing for step 2.
  EXPECT_THAT(desk.Text("Label1"), HasText("Nessun log ricalcolato"));
  EXPECT_NE(desk.Color("Label1"), kLightGreen);
  desk.Screenshot("FT8_14_restore_1km", "recomputation_none");

  // What the operator does with a refused log: takes it out of the review folder, corrects it and
  // puts it back under its old name. The step has to read its folder again when it is next opened
  // in the same sitting.
  desk.Disk.Remove(desk.Path(kReview + desk.List(kReview).value(0)));
  desk.WriteLines(kToRecompute + "a.edi", EdiLog("Q1AAA"));
  desk.Click("torna_menu");
  desk.Click("restore_1KM");
  EXPECT_THAT(desk.Rows("vb6file"), ElementsAre("a.edi"));
  EXPECT_FALSE(desk.IsVisible("Label1"));
  desk.Click("rinomina");
  EXPECT_THAT(desk.Rows("vb6file_dest"), ElementsAre("a.edi"));
  EXPECT_EQ(desk.Text("Label1"), "Esegui opzione 2  della lista del 'Menù di controllo'");
}

TEST_F(Preparation, AFaultyLogStopsTheRecomputation) {
  desk.WriteLines(kToRecompute + "a.edi", EdiLog("Q1AAA"));
  // The text in the place of a QSO begins like an end line but is not one. The run stops at this
  // log and names it; a.edi, which is in order, is not handed on either, so step 2 stays closed.
  desk.WriteLines(kToRecompute + "b.edi", EdiLog("Q1BBB", {"[END of log]"}));
  StartAndRun("restore_1KM");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("il log di b.edi ha un problema")));
  EXPECT_EQ(desk.Text("Label1"), " Procedura interrotta, esci e correggi/elimina il log di    b.edi");
  EXPECT_FALSE(desk.IsEnabled("rinomina"));
  desk.Screenshot("FT8_14_restore_1km", "recomputation_interrupted");
  desk.Click("torna_menu");
  EXPECT_EQ(Menu(), "0 1+ 2 3v");

  desk.WriteLines(kToRecompute + "b.edi", WithLine(EdiLog("Q1BBB"), 10, ""));
  desk.Click("restore_1KM");
  desk.Click("rinomina");
  EXPECT_THAT(desk.LastMessage(), HasText("b.edi manca la riga numero 10  PBand="));
  EXPECT_TRUE(desk.HasEnded());
  EXPECT_THAT(desk.List(kToRecompute), SizeIs(2));
  EXPECT_THAT(desk.List(kRecomputed), IsEmpty());
}

TEST_F(Preparation, RecomputationGoesOnPastAnUnreadableLogAndPutsEveryHeaderInOrder) {
  // As a mail program leaves a log that has no end line.
  QStringList signed_ = EdiLog("Q1CCC");
  // The last line is the end mark. It becomes an empty line, and the mail signature follows where
  // QSOs might stand. The name has an underscore because "signed" is a C++ keyword.
  signed_.last() = "";
  desk.WriteLines(kToRecompute + "c.edi", signed_ << "-- "
                                                  << "Inviato dal mio telefono");
  QStringList shuffled = EdiLog("Q1BBB");
  shuffled.move(8, 6);  // PSect on line 7
  // With PExch gone, the header is both out of order and one line short, so a reader that goes by
  // line number finds the wrong field.
  shuffled.removeAt(shuffled.indexOf("PExch="));
  desk.WriteLines(kToRecompute + "b.edi", shuffled);
  ASSERT_TRUE(QFile::link("/proc/self/mem", desk.Path(kToRecompute + "a.edi")));
  StartAndRun("restore_1KM");
  // A log that cannot be read costs one message and is passed over. The run reaches " Finito" and
  // the other two logs still get to the inbox.
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText(" il log a.edi non è leggibile, errore "), " Finito"));
  desk.Click("torna_menu");
  for (const char* control : {"Rinomina_ita", "rinomina", "torna_menu"}) desk.Click(control);
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
  EXPECT_THAT(desk.List(kToRecompute), ElementsAre("a.edi"));
  const QStringList inserted = desk.ReadLines(kInbox + "2EU_Q1BBB.edi");
  EXPECT_THAT(inserted.mid(5, 5), ElementsAre("PExch=", "PAdr1=", "PAdr2=", "PSect=2EU", "PBand=144"));
  EXPECT_THAT(desk.ReadLines(kInbox + "2EU_Q1CCC.edi").mid(37),
              ElementsAre("[QSORecords;9]", EdiRecord("Q1BBB", "JN55MM", "156"), HasText(edi::kEndMark)));
}

TEST_F(Preparation, RenamingKeepsEveryLog) {
  // An empty line after each line, as doubled line ends give. The log is still good and is written
  // without them.
  desk.WriteBytes(kRecomputed + "a.edi", EdiLog("Q1AAA/P").join("\n\n").toLatin1());
  // Q1AAA/P, DL/Q1AAA and q1aaa are one station: prefix, suffix and case do not make another
  // entrant, so b.edi and c.edi are both repeats.
  desk.WriteLines(kRecomputed + "b.edi", EdiLog("DL/Q1AAA"));
  desk.WriteLines(kRecomputed + "c.edi", EdiLog("q1aaa"));
  desk.WriteLines(kRecomputed + "d.edi", WithLine(EdiLog("Q1DDD"), 9, "Section=SO"));
  desk.WriteLines(kRecomputed + "e.edi", WithLine(EdiLog("Q1EEE"), 1, "[reg1test;1]"));
  // The first eight lines end just before PSect and PBand, so the log has neither category nor
  // band to be named by.
  desk.WriteLines(kRecomputed + "f.edi", EdiLog("Q1FFF").mid(0, 8));
  desk.WriteLines(kRecomputed + "g.edi", EdiLog("Q1GGG", {}, "50"));
  desk.WriteLines(kRecomputed + "h.edi", EdiLog("Q1GGG", {}, "70"));
  desk.WriteLines(kRecomputed + "i.edi", WithLine(EdiLog("Q1III"), 9, "PSect=checklog"));
  desk.WriteLines(kRecomputed + "j.edi", WithLine(EdiLog("Q1JJJ"), 1, "[REG1TEST;1] "));
  StartAndRun("Rinomina_ita");
  desk.Screenshot("FT8_05_rinomin_ITA", "renaming");

  EXPECT_THAT(desk.TakeMessages(), ElementsAre(" Manca 'PSect' - Log errato  d.edi"));
  // a, c and i reach the inbox; d, e, f, g, h and j are not valid; b and c are repeated. c.edi is
  // in two of the counts, since it goes to the inbox under a marked name, so the sum is 11 for 10
  // files.
  EXPECT_EQ(Counts(), "10 3 6 2");
  EXPECT_EQ(desk.Text("call_cambiati"), "1");
  // A station's logs of two bands that the contest lacks are no repeats of each other. A first line that ends in a
  // blank is refused by its file's name, as step 3 would refuse it.
  EXPECT_THAT(
      desk.Rows("List1"),
      ElementsAre("00_b.edi Call doppio 1", "   prosegue a.edi", "   qso: 1 questo, 1 quello che prosegue", "d.edi",
                  "00__Q1DDD manca PSect _ 3.edi", "e.edi - prima riga non corretta o riga vuota.txt",
                  "f.edi - mancano PSect o PBand.txt", "00__Q1GGG no frequenza.edi", "00__Q1GGG no frequenza (2).edi",
                  "i.edi: PSect=CHECKLOG", "   forse è un log di controllo: ora PSect=2EU",
                  "j.edi - prima riga non corretta.txt", "00_c.edi Call doppio 2"));
  // Only a file's name may be longer than the list; a note is not.
  EXPECT_THAT(desk.RowsCutOff("List1"), ElementsAre("e.edi - prima riga non corretta o riga vuota.txt"));
  desk.Click("torna_menu");
  EXPECT_EQ(Menu(), "0 1v 2v 3+");
  EXPECT_THAT(desk.List(kInbox), ElementsAre("00_c.edi Call doppio 2", "2EU_Q1AAA.edi", "2EU_Q1III.edi"));
  // Compared as bytes, so the line ends count too. Just PSect has changed: the header keeps the
  // full call Q1AAA/P, though the file is named after Q1AAA, and the QSO keeps its 7 points.
  EXPECT_EQ(desk.Disk.ReadBytes(desk.Path(kInbox + "2EU_Q1AAA.edi")),
            EncodeLines(WithLine(EdiLog("Q1AAA/P"), 9, "PSect=2EU")));
  EXPECT_THAT(desk.ReadLines(kReview + "00__Q1GGG no frequenza.edi"), Contains("PBand=50"));
  EXPECT_THAT(desk.List(kRecomputed), IsEmpty());
  EXPECT_EQ(desk.ReadLines(kReview + "f.edi - mancano PSect o PBand.txt"), EdiLog("Q1FFF").mid(0, 8));
}

// A station's two logs of the contest day, as a real entrant sent them: a copy cut short, whose name comes first, and
// the whole log. The whole one goes on; a log that is not a superset keeps the order.
TEST_F(Preparation, OfAStationsTwoLogsOfTheDayTheFullerGoesOn) {
  // EdiRecord has one fixed time, so each QSO gets its own, ten minutes apart.
  const QStringList qsos{EdiRecord("Q1BBB", "JN55AB").replace(";1812;", ";1800;"),
                         EdiRecord("Q1CCC", "JN55AB").replace(";1812;", ";1810;"),
                         EdiRecord("Q1DDD", "JN55AB").replace(";1812;", ";1820;")};
  desk.WriteLines(kRecomputed + "Q1AAA 1.edi", EdiLog("Q1AAA", qsos.mid(0, 2)));
  desk.WriteLines(kRecomputed + "Q1AAA 2.edi", EdiLog("Q1AAA", qsos));
  // Not every QSO of the first: the first goes on.
  desk.WriteLines(kRecomputed + "Q1EEE 1.edi", EdiLog("Q1EEE", qsos.mid(0, 2)));
  // This file has three QSOs against two, but its Q1BBB is at 18:01 and the first file's at 18:00,
  // so one QSO of the first is missing from it. The greater number does not win by itself; every
  // QSO of the other log must be there.
  desk.WriteLines(
      kRecomputed + "Q1EEE 2.edi",
      EdiLog("Q1EEE", qsos.mid(1, 2) + QStringList{EdiRecord("Q1BBB", "JN55AB").replace(";1812;", ";1801;")}));
  StartAndRun("Rinomina_ita");
  desk.Screenshot("FT8_05_rinomin_ITA", "renaming_fuller_log");
  EXPECT_EQ(Counts(), "4 2 0 2");
  EXPECT_THAT(desk.Rows("List1"), ElementsAre("00_Q1AAA 1.edi Call doppio 1", "   prosegue Q1AAA 2.edi, più completo",
                                              "   qso: 2 questo, 3 quello che prosegue", "00_Q1EEE 2.edi Call doppio 2",
                                              "   prosegue Q1EEE 1.edi", "   qso: 3 questo, 2 quello che prosegue"));
  EXPECT_THAT(desk.RowsCutOff("List1"), IsEmpty());
  desk.Click("torna_menu");
  EXPECT_THAT(desk.ReadLines(kInbox + "2EU_Q1AAA.edi"), testing::IsSupersetOf(qsos));
  // The review folder must hold the copy that was cut short, so the QSO that just the fuller log
  // has is not in it.
  EXPECT_THAT(desk.ReadLines(kReview + "00_Q1AAA 1.edi Call doppio 1"), Not(Contains(qsos[2])));
}

// The same at step 0, where the log that goes on is told with the ADIF file it comes from: why it goes on stands
// before the file's name, which alone may run past the list.
TEST_F(Preparation, OfAStationsTwoAdifFilesOfTheDayTheFullerGoesOn) {
  const QStringList qsos{AdifRecord("IK3HHH", "Q1BBB"), AdifRecord("IK3HHH", "Q1CCC").replace("181245", "182000"),
                         AdifRecord("IK3HHH", "Q1DDD").replace("181245", "183000")};
  desk.WriteLines(kAdif + "IK3HHH wsjtx_log.adi", qsos.mid(0, 2));
  desk.WriteLines(kAdif + "IK3HHH wsjtx_log_completo.adi", qsos);
  StartAndRun("Converti_adif");
  desk.Screenshot("FT8_05_converti_adif", "conversion_fuller_log");
  EXPECT_THAT(desk.Rows("List1"),
              ElementsAre("00_IK3HHH wsjtx_log.adi 144 Call doppio 1",
                          "   prosegue 144_IK3HHH.edi, più completo (IK3HHH wsjtx_log_completo.adi 144)",
                          "   qso: 2 questo, 3 quello che prosegue"));
  // Both files would give a log of this same name, so the name tells nothing. The third QSO shows
  // that the fuller file was the one written.
  EXPECT_THAT(desk.ReadLines(kToRecompute + "144_IK3HHH.edi"), Contains(HasText("Q1DDD")));
}

// Step 2 takes for a first line what step 3 takes for one.
TEST_F(Preparation, RenamingReadsTheFirstLineAsTheLogReaderDoes) {
  // Text after a tab does not count as part of the first line, so this log passes, while the next
  // one differs within the line itself and is refused.
  desk.WriteLines(kRecomputed + "a.edi", WithLine(EdiLog("Q1AAA"), 1, "[REG1TEST;1]\tWinContest"));
  desk.WriteLines(kRecomputed + "b.edi", WithLine(EdiLog("Q1BBB"), 1, "[REG1TEST;2]"));
  StartAndRun("Rinomina_ita");
  EXPECT_THAT(desk.Rows("List1"), ElementsAre("b.edi - prima riga non corretta.txt"));
  desk.Click("torna_menu");
  EXPECT_THAT(desk.List(kInbox), ElementsAre("2EU_Q1AAA.edi"));
}

TEST_F(Preparation, ALogThatCannotBeNamedGoesToReviewAndOneThatCannotBeReadStays) {
  // As real loggers and mail programs leave them.
  desk.WriteLines(kRecomputed + "a.edi", QStringList{"# From: q1aaa@example.org", "#", "#"} + EdiLog("Q1AAA"));
  desk.WriteLines(kRecomputed + "b.edi", WithLine(EdiLog("Q1BBB"), 1, "[REGITEST;1]"));
  desk.WriteBytes(kRecomputed + "c.edi", {});
  // Opens, but every read fails, as a log that another program holds.
  ASSERT_TRUE(QFile::link("/proc/self/mem", desk.Path(kRecomputed + "d.edi")));
  desk.WriteLines(kRecomputed + "e.edi", EdiLog("Q1EEE"));
  desk.Start();
  desk.Click("Rinomina_ita");
  desk.Click("rinomina");
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
  // d.edi is counted as not valid with the three refused logs, although it stays in its folder,
  // where the step can try it again once it can be read.
  EXPECT_EQ(Counts(), "5 1 4 0");
  EXPECT_TRUE(desk.IsVisible("Label3"));
  EXPECT_THAT(desk.Rows("List1"), ElementsAre("a.edi - prima riga non corretta o riga vuota.txt",
                                              "b.edi - prima riga non corretta o riga vuota.txt",
                                              "c.edi - prima riga non corretta o riga vuota.txt", "d.edi",
                                              HasText("   non leggibile, errore ")));
  desk.Click("torna_menu");
  EXPECT_THAT(desk.List(kInbox), ElementsAre("2EU_Q1EEE.edi"));
  EXPECT_THAT(desk.List(kRecomputed), ElementsAre("d.edi"));
  EXPECT_THAT(desk.List(kReview), ElementsAre("a.edi - prima riga non corretta o riga vuota.txt",
                                              "b.edi - prima riga non corretta o riga vuota.txt",
                                              "c.edi - prima riga non corretta o riga vuota.txt"));
  EXPECT_EQ(desk.ReadLines(kReview + "b.edi - prima riga non corretta o riga vuota.txt")[0], "[REGITEST;1]");
}

// Two copies of one microwave log under two names: each keeps a file of its own in the review folder.
TEST_F(Preparation, EqualLogsSetAsideAreAsManyFiles) {
  for (const char* name : {"a.edi", "b.edi"}) desk.WriteLines(kRecomputed + name, EdiLog("Q1AAA", {}, "10 GHz"));
  StartAndRun("Rinomina_ita");
  EXPECT_EQ(Counts(), "2 0 2 0");
  EXPECT_THAT(desk.Rows("List1"), ElementsAre("00__Q1AAA no frequenza.edi", "00__Q1AAA no frequenza (2).edi"));
  // The numbered name comes first because a blank sorts before a dot.
  EXPECT_THAT(desk.List(kReview), ElementsAre("00__Q1AAA no frequenza (2).edi", "00__Q1AAA no frequenza.edi"));
  desk.Click("torna_menu");
  EXPECT_THAT(desk.List(kRecomputed), IsEmpty());
}

// For each step, one write fails in the middle of the run. The folders must be as before, and the
// same run must succeed once there is room. Each step's good run supplies the logs of the next
// case, so the order of the cases matters.
TEST_F(Preparation, AFailedRunChangesNothingAndCanBeRepeated) {
  struct Case {
    const char* Step;
    QString FailingPath;
    QString Said;
  };
  // The QSO without a locator gives step 0 a file of reasons to write as well, one more thing that
  // a failed run must not leave behind.
  desk.WriteLines(kAdif + "a.adi", {AdifRecord("Q1AAA"), AdifRecord("Q1AAA", "")});
  desk.WriteLines(kAdif + "b.adi", {AdifRecord("Q1CCC")});
  // The paths are those of the second log, Q1CCC, so that by the time of the failure there is work
  // on Q1AAA to be undone. "24 Q1CCC" is part of the name of the EDI copy that step 0 makes in the
  // ADIF folder.
  const Case cases[] = {
      {"Converti_adif", "24 Q1CCC", " errore imprevisto numero: 61 nella linea : 70     Contatta"},
      {"restore_1KM", kRecomputed + "144_Q1CCC", " numero: 61 nella linea : 150 Modulo ricalcolo log"},
      {"Rinomina_ita", "2EU_Q1CCC", " riga 35  il programma verrà terminato. prendi nota del numero :61"},
  };
  for (const Case& entry : cases) {
    desk.Start();
    // Taken after Start, so whatever the start itself does in the folders does not pass for a
    // change made by the run.
    const auto before = desk.Snapshot();
    desk.FailWritesTo(entry.FailingPath);
    desk.Click(entry.Step);
    desk.Click("rinomina");
    const QStringList said = desk.TakeMessages();
    EXPECT_THAT(said, ElementsAre(HasText(entry.Said)));
    // The failed file is named, so that the manager knows which one to look at.
    EXPECT_THAT(said.value(0), HasText(entry.FailingPath));
    EXPECT_EQ(desk.Snapshot(), before);

    desk.FailWritesTo("");
    // After some failures the program has ended and needs a new start; after others the window is
    // still open and its button must work again. Either way the exit that follows completes the
    // step for the next case.
    desk.HasEnded() ? StartAndRun(entry.Step) : desk.Click("rinomina");
    desk.Click("torna_menu");
  }
  EXPECT_THAT(desk.List(kInbox), ElementsAre("2EU_Q1AAA.edi", "2EU_Q1CCC.edi"));
}

TEST_F(Preparation, NoSourceIsDeletedUnlessItsCopyIsOnDisk) {
  desk.WriteLines(kAdif + "a.adi", {AdifRecord("Q1AAA")});
  for (const auto& [step, target] :
       {std::pair{"Converti_adif", kToRecompute}, {"restore_1KM", kRecomputed}, {"Rinomina_ita", kInbox}}) {
    desk.Start();
    const auto before = desk.Snapshot();
    // Fails when the target folder itself is touched, not a file in it, so the copies may already
    // be written by then. If the step went on to delete its sources, the snapshot below would show
    // it. The path is captured by value because the hook is kept beyond this statement.
    desk.Disk.BeforeChange = [folder = desk.Path(target.chopped(1))](const QString& path) {
      if (path == folder) throw RunError(kDiskFull);  // the flush
    };
    for (const char* control : {step, "rinomina", "torna_menu"}) {
      // The failure may come at the run or at the exit and may end the program, after which there
      // is nothing left to click.
      if (!desk.HasEnded()) desk.Click(control);
    }
    EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("61"))) << step;
    EXPECT_EQ(desk.Snapshot(), before) << step;

    desk.FailWritesTo("");
    StartAndRun(step);
    desk.Click("torna_menu");
  }
  EXPECT_THAT(desk.List(kInbox), ElementsAre("2EU_Q1AAA.edi"));
}

TEST_F(Preparation, ALogCorrectedWhileItsMessageShowsWaitsForTheNextRun) {
  desk.WriteLines(kToRecompute + "a.edi", EdiLog("Q1AAA", {EdiRecord("Q1BBB", "JN5")}));
  desk.WriteLines(kToRecompute + "b.edi", WithLine(EdiLog("Q1BBB"), 9, " PSect="));
  desk.Start();
  // Runs while a message is on the screen, here the one about a.edi. By then the step has its list
  // of files, so late.edi must be neither recomputed nor deleted on leaving.
  desk.Operator.Meanwhile = [&] { desk.WriteLines(kToRecompute + "late.edi", EdiLog("Q1AAA")); };
  for (const char* control : {"restore_1KM", "rinomina", "torna_menu"}) desk.Click(control);
  EXPECT_THAT(desk.List(kToRecompute) + desk.List(kRecomputed), ElementsAre("late.edi", "b.edi"));

  // As a log put there by hand: the recomputation writes every header line where it belongs.
  desk.WriteLines(kRecomputed + "b.edi", WithLine(EdiLog("Q1BBB"), 9, " PSect="));
  // This time the log that the message is about is replaced while the message shows. Step 2 has
  // refused the old text, and must not move or delete the corrected file that now has the same
  // name.
  desk.Operator.Meanwhile = [&] { desk.WriteLines(kRecomputed + "b.edi", EdiLog("Q1BBB")); };
  for (const char* control : {"Rinomina_ita", "rinomina", "torna_menu"}) desk.Click(control);
  EXPECT_EQ(desk.LastMessage(), " Manca 'PSect' - Log errato  b.edi");
  EXPECT_EQ(desk.ReadLines(kRecomputed + "b.edi"), EdiLog("Q1BBB"));
}

TEST_F(Preparation, NamesThatDifferOnlyInCaseAreTwoLogs) {
  desk.WriteLines(kToRecompute + "log.edi", EdiLog("Q1AAA"));
  // Written under another name first. Where case is ignored, writing LOG.EDI directly would
  // overwrite log.edi, whereas QFile::rename does not replace an existing file and returns false,
  // and the test is skipped.
  desk.WriteLines(kToRecompute + "other", EdiLog("Q1CCC"));
  if (!QFile::rename(desk.Path(kToRecompute + "other"), desk.Path(kToRecompute + "LOG.EDI"))) {
    GTEST_SKIP() << "This file system ignores case";
  }
  StartAndRun("restore_1KM");
  for (const char* control : {"torna_menu", "Rinomina_ita", "rinomina"}) desk.Click(control);
  EXPECT_THAT(desk.List(kInbox), ElementsAre("2EU_Q1AAA.edi", "2EU_Q1CCC.edi"));
}

// The header still counts the QSO, so the reader wants that corrected before it takes the log.
// Step 0 leaves such a QSO out of the logs that it makes; a contest logger's log may hold one.
TEST_F(Preparation, ASelfQsoScoresNothingAndIsLeftToTheOperator) {
  // The second QSO is with Q1AAA, the entrant's own call once the suffixes /5 and /P are taken
  // off. The suffixes on Q1BBB show that they alone do not make a QSO one with oneself.
  QStringList log = EdiLog("Q1AAA/5/P", {EdiRecord("Q1BBB/5/P", "JN55AB"), EdiRecord("Q1AAA", "JN45AB")});
  log[11] = "[QSORecords;2]";
  // Each line goes in at the same index, ahead of the one before, so they are listed backwards and
  // end up as CQSOs, CQSOP, CToSc.
  for (const char* line : {"CToSc=156", "CQSOP=156", "CQSOs=2;1"}) log.insert(11, line);
  desk.WriteLines(kToRecompute + "a.edi", log);
  desk.Start();
  for (const char* step : {"restore_1KM", "Rinomina_ita"}) WorkPreparation(desk, step);
  InsertLogs(desk);
  EXPECT_THAT(desk.TakeMessages(), Contains(HasText("ha rilevato 1 qso error")));

  const QString refused = kReview + "2EU_Q1AAA.edi -_- correggi qso.edi";
  desk.WriteLines(kInbox + "2EU_Q1AAA.edi", WithLine(desk.ReadLines(refused), 28, "CQSOs=1;1"));
  desk.Disk.Remove(desk.Path(refused));
  desk.Start();
  InsertLogs(desk);
  const QString row = desk.ReadLines(desk.Folders.RankingFile(Category::Eu2, "MARZO 2024")).value(1);
  // One QSO and 156 km: the QSO with Q1BBB alone.
  EXPECT_EQ(NumberField(row, ranking_row::kQsos), 1);
  EXPECT_EQ(NumberField(row, ranking_row::kScore), 156);
}

TEST_F(Preparation, AFailedPreCheckRecomputesNothing) {
  // A QSO without a locator has to be set aside in the review folder, and that write fails. The
  // message must give the QSO's call, the log's path and the cause, and the log must stay where it
  // was.
  desk.WriteLines(kToRecompute + "a.edi", EdiLog("Q1AAA", {EdiRecord("Q1BBB", "")}));
  desk.FailWritesTo(kReview);
  StartAndRun("restore_1KM");
  EXPECT_THAT(desk.LastMessage(),
              AllOf(HasText(" Errore imprevisto numero: 61 nella linea : 40220 Rest 1Km   call= Q1BBB  selezionato = " +
                            desk.Path(kToRecompute + "a.edi") + "\r Il disco è pieno"),
                    HasText("Libera spazio sul disco e ripeti l'operazione.")));
  desk.Click("torna_menu");
  EXPECT_THAT(desk.List(kToRecompute) + desk.List(kRecomputed), ElementsAre("a.edi"));
}

TEST_F(Preparation, AMissingInboxOrAFailedDeletionEarnsNoTick) {
  desk.WriteLines(kRecomputed + "a.edi", EdiLog("Q1AAA"));
  desk.Start();
  desk.Click("Rinomina_ita");
  desk.Unblock(kInbox);  // removes the empty folder
  desk.Click("rinomina");
  // With no folder to write to, the message names the log that the step was working on. The window
  // stays open, so the run succeeds once the folder is there again.
  EXPECT_EQ(desk.LastMessage(), " controlla il file  (a.edi)  che causa l'errore. il file non è corretto");

  desk.Disk.MakeFolder(desk.Folders.InboxDir());
  desk.Click("rinomina");
  // Now the run has succeeded and it is the deletion of the source that fails, on the way out. The
  // step stays without a tick and can be chosen, and a second "torna_menu" completes it.
  desk.FailWritesTo(kRecomputed);
  desk.Click("torna_menu");
  EXPECT_THAT(desk.LastMessage(), HasText("numero: 61"));
  EXPECT_EQ(Menu(), "0 1 2+ 3v");
  desk.FailWritesTo("");
  desk.Click("torna_menu");
  EXPECT_THAT(desk.List(kRecomputed), IsEmpty());
}

TEST_F(Preparation, SourcesThatCouldNotAllBeDeletedStayForAnotherRun) {
  for (const QString call : {"Q1AAA", "Q1BBB", "Q1CCC"}) desk.WriteLines(kToRecompute + call + ".edi", EdiLog(call));
  StartAndRun("restore_1KM");
  // The failure hits the second of three sources. None may be lost, or the next run would work on
  // part of the logs.
  desk.FailWritesTo(kToRecompute + "Q1BBB");
  desk.Click("torna_menu");
  EXPECT_THAT(desk.LastMessage(), HasText("numero: 61"));
  desk.FailWritesTo("");

  // The step asks for this before it runs again.
  desk.Disk.RemoveMatching(desk.Folders.RecomputedDir(), "*.*");
  desk.Click("restore_1KM");
  EXPECT_TRUE(desk.IsEnabled("rinomina"));
  // Left without a run, so nothing has been recomputed in this visit and no source may go.
  desk.Click("torna_menu");
  EXPECT_THAT(desk.List(kToRecompute), SizeIs(3));
}

// Feeds damaged files to steps 0, 1 and 2. Whatever the bytes, the log must be in one of the
// folders afterwards, as a result, as a refused file or as an untouched source.
TEST_F(Preparation, NoBytesMakeAFileVanish) {
  const QByteArray adif = AdifRecord("Q1AAA").repeated(3).toLatin1();
  const QByteArray log = EncodeLines(EdiLog("Q1AAA"));
  // The fixed seed makes each run of the test use the same bytes, so a failure can be repeated.
  std::mt19937 dice(1);
  for (const auto& [folder, step] :
       {std::pair{kAdif, "Converti_adif"}, {kToRecompute, "restore_1KM"}, {kRecomputed, "Rinomina_ita"}}) {
    for (int round = 0; round < 12; ++round) {
      QByteArray bytes = folder == kAdif ? adif : log;
      // The damage grows with the round: none in round 0, 49 bytes in round 7, 121 in round 11.
      // The cut then keeps 0 to 3 thirds of the file: round 4 leaves nothing, round 5 the first
      // third, round 7 the whole length. Cutting last means that the remainder is not taken by a
      // size of zero.
      for (int spoilt = 0; spoilt < round * round; ++spoilt) bytes[dice() % bytes.size()] = static_cast<char>(dice());
      bytes.truncate(bytes.size() * (round % 4) / 3);
      Desk other;
      other.WriteBytes(folder + (folder == kAdif ? "x.adi" : "x.edi"), bytes);
      other.Start();
      for (const char* control : {step, "rinomina", "torna_menu"}) {
        // A damaged log may make the program end, as a missing header line does.
        if (!other.HasEnded()) other.Click(control);
      }
      QStringList found;
      // The ADIF folder is not searched, since step 0 keeps its source there. Exactly one file
      // must be found: none means a lost log, two mean that a source and its result both stayed.
      for (const QString& place : {kToRecompute, kRecomputed, kInbox, kReview}) found += other.List(place);
      EXPECT_THAT(found, SizeIs(1)) << step << ' ' << round;
      EXPECT_THAT(other.TakeMessages(), Each(Not(HasText("imprevisto"))));
    }
  }
}

TEST_F(Preparation, TheRenamingWindowCanBeOpenedJustToLook) {
  desk.WriteLines(kRecomputed + "a.edi", {});
  desk.WriteLines(kInbox + "b.edi", {});
  // Builds the steps directly and does not call Start, as the window is opened here on its own and
  // not from the menu.
  Contest contest{desk.Folders};
  logs::Roster roster(desk.Disk, contest.Folders);
  app::FT8_01_input main(desk.Services, contest);
  app::Steps steps(desk.Services, contest, roster, main);
  steps.ViewRenaming();
  // The button that would start a run is hidden, so looking cannot move a log.
  EXPECT_FALSE(desk.IsVisible("rinomina") || desk.HasEnded());
  // One list shows the logs that wait for step 2, the other those already in the inbox.
  EXPECT_THAT(desk.Rows("vb6file") + desk.Rows("File_rinom_ati"), ElementsAre("a.edi", "b.edi"));
}

}  // namespace
}  // namespace lumbo::test
