#include <QFile>

#include <array>

#include "road/road.h"
#include "support/check_steps.h"
#include "support/month_steps.h"
#include "support/prepared_log.h"
#include "support/testing.h"

// A month in which every entrant sent a log that a careless path would leave out of the ranking, from step 0 to step 5:
// a station log whose contest day is first typed wrong, a station's logs of two months, a contest logger's log with a
// preamble, a station log with records that a later step would refuse, a log without grids, and a log mended by hand.
// The km are those of the points rule between the squares' centres, worked out apart:
// JN45-JN55 156, JN45-JN44 111, JN45-JN35 156, JN55-JN44 193, JN55-JN35 312.
namespace lumbo::test {
namespace {

const QString kAdif = "00 Log ADIF/";
const QString kToRecompute = "01 Log da RICALCOLARE/";
const QString kInbox = "03 Log da inserire/";
const QString kMonth = "DICEMBRE 2026";

QString Field(const QString& name, const QString& value) {
  return '<' + name + ':' + QString::number(value.size()) + '>' + value + ' ';
}

// As WSJT-X writes it.
QString WsjtRecord(const QString& call, const QString& grid, const QString& date, const QString& time,
                   const QString& band) {
  return Field("call", call) + Field("gridsquare", grid) + "<mode:3>FT8 <rst_sent:3>-10 <rst_rcvd:3>-12 " +
         Field("qso_date", date) + Field("time_on", time) + Field("band", band) +
         "<station_callsign:5>Q1AAA <my_gridsquare:6>JN45fo <eor>";
}

// As MSHV writes it; `fields` holds the worked call, grid and time as they stand.
QString MshvRecord(const QString& fields) {
  return "<STATION_CALLSIGN:5>Q1DDD" + fields + "<MODE:4>MFSK<SUBMODE:3>FT8<QSO_DATE:8>20261202<BAND:2>2M" +
         "<MY_GRIDSQUARE:4>JN35<EOR>";
}

QString Tag(const QString& name, const QString& value) {
  return '<' + name + ':' + QString::number(value.size()) + '>' + value;
}

// A contest logger's log, as step 1 takes it.
QStringList EdiLog(const QString& call, const QString& locator, const QString& date, const QStringList& qsos, int km) {
  QStringList records;
  for (const QString& qso : qsos) records.append(date + ';' + qso + ";0;;;;");
  return QStringList{"[REG1TEST;1]",
                     "TName=Activity FT8",
                     "TDate=20" + date + ";20" + date,
                     "PCall=" + call,
                     "PWWLo=" + locator,
                     "PExch=",
                     "PAdr1=",
                     "PAdr2=",
                     "PSect=SINGLE",
                     "PBand=144 MHz",
                     "SPowe=50",
                     "CQSOs=" + QString::number(qsos.size()) + ";1",
                     "CQSOP=" + QString::number(km),
                     "CWWLs=" + QString::number(qsos.size()) + ";0;1",
                     "CToSc=" + QString::number(km),
                     "CODXC=;;0",
                     "[Remarks]",
                     "[QSORecords;" + QString::number(records.size()) + ']'} +
         records + QStringList{"[END;" + call + ']'};
}

void PutMonth(Desk& desk) {
  // Two days on 2 m, so that step 0 asks for the day; one day on 70 cm.
  desk.WriteLines(
      kAdif + "Q1AAA wsjtx_log.adi",
      {"WSJT-X ADIF Export<eoh>", WsjtRecord("Q1EEE", "JN35", "20261125", "201500", "2m"),
       WsjtRecord("Q1BBB", "JN55", "20261202", "180000", "2m"), WsjtRecord("Q1CCC", "JN44", "20261202", "181000", "2m"),
       WsjtRecord("Q1BBB", "JN55", "20261202", "183000", "70cm"),
       WsjtRecord("Q1DDD", "JN35", "20261202", "185000", "2m")});
  // Each record after the second would refuse the whole log at step 1 or step 3.
  desk.WriteLines(
      kAdif + "Q1DDD.adi",
      {MshvRecord(Tag("CALL", "Q1BBB") + Tag("GRIDSQUARE", "JN55") + Tag("TIME_ON", "184000")),
       MshvRecord(Tag("CALL", "Q1AAA") + Tag("GRIDSQUARE", "JN45") + Tag("TIME_ON", "185000")),
       MshvRecord(Tag("CALL", QString("Q9AA") + QChar(0x8D)) + Tag("GRIDSQUARE", "JN55") + Tag("TIME_ON", "190000")),
       MshvRecord(Tag("CALL", "Q9BB") + Tag("GRIDSQUARE", "JS45") + Tag("TIME_ON", "190100")),
       MshvRecord(Tag("CALL", "Q9CC") + Tag("GRIDSQUARE", "JN55")),
       MshvRecord(Tag("CALL", "Q9DD") + Tag("GRIDSQUARE", "JN55") + Tag("TIME_ON", "256100"))});
  // As LoTW writes it: no grid at all.
  desk.WriteLines(kAdif + "Q1FFF lotw.adi",
                  {"<call:5>Q1AAA <mode:3>FT8 <qso_date:8>20261202 <time_on:6>182000 <band:2>2m "
                   "<station_callsign:5>Q1FFF <my_gridsquare:4>JN46 <eor>",
                   "<call:5>Q1BBB <mode:3>FT8 <qso_date:8>20261202 <time_on:6>182500 <band:2>2m "
                   "<station_callsign:5>Q1FFF <my_gridsquare:4>JN46 <eor>"});
  // Last month's log beside this month's, named so that it comes first.
  desk.WriteLines(kToRecompute + "Q1BBB nov.edi",
                  EdiLog("Q1BBB", "JN55MM", "261104", {"1800;Q1AAA;FT8;-10;001;-12;001;;JN45MM"}, 156));
  // A tab after the first line, which the log reader does not read.
  QStringList ofB = EdiLog("Q1BBB", "JN55MM", "261202",
                           {"1800;Q1AAA;FT8;-10;001;-12;001;;JN45MM", "1820;Q1CCC;FT8;-10;002;-12;002;;JN44MM",
                            "1840;Q1DDD;FT8;-10;003;-12;003;;JN35MM"},
                           661);
  ofB.first() = "[REG1TEST;1]\t";
  desk.WriteLines(kToRecompute + "Q1BBB.edi", ofB);
  // A contest logger's preamble, and a blank after the first line.
  QStringList winContest =
      EdiLog("Q1CCC", "JN44MM", "261202",
             {"1810;Q1AAA;FT8;-10;001;-12;001;;JN45MM", "1820;Q1BBB;FT8;-10;002;-12;002;;JN55MM"}, 304);
  winContest.first() = "[REG1TEST;1] ";
  desk.WriteLines(kToRecompute + "Q1CCC.edi", QStringList{"[WinContest]"} + winContest);
}

// Mended by hand after a refusal and put straight into the inbox: the km of its records are as they were, 0 where the
// locator was wrong and an old figure where it was not.
PreparedLog MendedLog() {
  return PreparedLog("Q1EEE", "JN35MM")
      .Of("2EU", "144", "261202")
      .Qso("Q1AAA", "JN45MM", "0")
      .Qso("Q1BBB", "JN55MM", "99999")
      .With(edi::Key::CQSOP, "468")
      .With(edi::Key::CWWLs, "2;0;1")
      .With(edi::Key::CToSc, "936");
}

QStringList Ranking(Desk& desk, Category category) { return RankingByCall(desk, category, kMonth); }

TEST(MendedMonth, EveryEntrantIsRankedOrSetAsideWithATrueReason) {
  Desk desk;
  PutMonth(desk);
  desk.Start(kMonth);

  // Step 0, with the 2 m day mistyped: a real day of the month, but not the contest's. Told that the files hold no QSO
  // of it, the manager keeps it all the same, so that step 3 puts it right.
  desk.Operator.Inputs = {"261203", "261203"};
  desk.Click("Converti_adif");
  desk.Click("rinomina");
  desk.Screenshot("FT8_05_converti_adif", "mended_month_step0");
  EXPECT_THAT(desk.Rows("List2"), ElementsAre("144_Q1DDD.edi", "432_Q1AAA.edi"));
  EXPECT_THAT(desk.Rows("List1"),
              ElementsAre("Q1AAA wsjtx_log.adi: 4 qso non convertiti", "   1 qso: del 2026-11-25 (contest 2026-12-03)",
                          "   3 qso: del 2026-12-02 (contest 2026-12-03)", "Q1AAA wsjtx_log.adi: manca il log 144",
                          "   nessun qso del contest, 2026-12-03", "   giorno sbagliato? vedi la guida",
                          "Q1DDD.adi: 4 qso non convertiti", "   QSO 3 Q9AA: carattere ';' o di controllo",
                          "   QSO 4 Q9BB: locatore JS45 non valido", "   QSO 5 Q9CC: manca l'ora",
                          "   QSO 6 Q9DD: ora 256100 errata", "Q1FFF lotw.adi: 2 qso non convertiti",
                          "   QSO 1 Q1AAA: manca il locatore", "   QSO 2 Q1BBB: manca il locatore",
                          "00_Q1FFF lotw.adi - nessun qso valido.adi"));
  EXPECT_THAT(desk.RowsCutOff("List1"), IsEmpty());
  EXPECT_EQ(desk.Text("file_nonvalidi"), "1");
  EXPECT_THAT(desk.ReadLines(kAdif + "Q1FFF lotw.adi non validi.txt"),
              ElementsAre("QSO 1 Q1AAA: manca il locatore", "QSO 2 Q1BBB: manca il locatore"));
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(HasText("per la categoria 2EU (144 MHz) di DICEMBRE 2026"),
                          HasText(" Nei log ADIF ed EDI il 2026-12-03 ha 0 qso di 144, il 2026-12-02 ne ha 16.")));
  desk.Click("torna_menu");

  // Steps 1 and 2: of a station's two logs the month's own goes on; the preamble's log keeps its name.
  WorkPreparation(desk, "restore_1KM");
  desk.Click("Rinomina_ita");
  desk.Click("rinomina");
  desk.Screenshot("FT8_05_rinomin_ITA", "mended_month_step2");
  EXPECT_THAT(desk.Rows("List1"), ElementsAre("00_Q1BBB nov.edi Call doppio 1", "   prosegue Q1BBB.edi, del mese",
                                              "   qso: 1 questo, 3 quello che prosegue"));
  EXPECT_THAT(desk.RowsCutOff("List1"), IsEmpty());
  desk.Click("torna_menu");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(" Finito"));
  EXPECT_THAT(desk.List(kInbox), ElementsAre("2EU_Q1BBB.edi", "2EU_Q1CCC.edi", "2EU_Q1DDD.edi", "3EU_Q1AAA.edi"));
  desk.WriteLines(kInbox + "2EU_Q1EEE.edi", MendedLog().Lines);

  // Step 3: the first 2 m log tells of the mistyped day; the manager takes the log's own, and is told which station
  // log step 0 must convert again.
  desk.Operator.Answers = {Answer::Yes};
  desk.Operator.Inputs = {"261202"};
  InsertLogs(desk);
  EXPECT_THAT(
      desk.TakeMessages(),
      ElementsAre(
          HasText("I qso del log 2EU_Q1BBB.edi sono tutti del 2026-12-02"),
          " Il passo 0 ha lasciato fuori i qso del 2026-12-02 di questi file ADIF, e il loro log di "
          "quella banda manca o non li ha:\r Q1AAA wsjtx_log.adi\r Finito il passo 3, togli da '00 Log ADIF' gli "
          "altri file ADIF, riavvia e ripeti per questi i passi da 0 a 3.",
          HasText("per la categoria 3EU (432 MHz) di DICEMBRE 2026")));
  EXPECT_THAT(desk.List(kInbox), IsEmpty());
  EXPECT_THAT(desk.ReadLines(desk.Folders.ContestDateFile(Category::Eu2)), ElementsAre("2EU 261202"));

  // As the message says.
  for (const QString& name : desk.List(kAdif)) {
    if (!name.startsWith("Q1AAA wsjtx_log.adi")) QFile::remove(desk.Path(kAdif + name));
  }
  Restart(desk);
  PrepareLogs(desk);
  EXPECT_THAT(desk.List(kInbox), ElementsAre("2EU_Q1AAA.edi", "3EU_Q1AAA.edi"));
  InsertLogs(desk);
  // Its 70 cm log is in already.
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(HasText("Lumbo_book.bin"), HasText("log già inserito in questa categoria")));
  EXPECT_THAT(desk.List("Velbo_FT8/Log doppi/"), ElementsAre("3EU_Q1AAA.edi"));

  // Step 4: of the mended log's two QSOs that the other side lacks, the one with Q1BBB is an error; its km are those
  // that it scored.
  Restart(desk);
  const std::vector<Finding> findings = CheckBand(desk, Category::Eu2, [](const Finding& finding) {
    return finding == Finding{generator::ErrorKind::NotInLog, "Q1EEE", "Q1BBB"};
  });
  EXPECT_THAT(findings, Contains(Finding{generator::ErrorKind::NotInLog, "Q1EEE", "Q1BBB"}));
  CheckBand(desk, Category::Eu3);

  // Step 5: squares times the QSOs without errors; a QSO not in the other log keeps its square.
  ScoreBand(desk, Category::Eu2);
  ScoreBand(desk, Category::Eu3);
  EXPECT_THAT(Ranking(desk, Category::Eu2), ElementsAre("Q1AAA 3 3 423 9", "Q1BBB 3 3 661 9", "Q1CCC 2 2 304 4",
                                                        "Q1DDD 2 2 468 4", "Q1EEE 2 2 156 2"));
  EXPECT_THAT(Ranking(desk, Category::Eu3), ElementsAre("Q1AAA 1 1 156 1"));
}

// A whole station log with two 2 m QSOs of the contest day and one of the next day, and another station's 2 m log of
// the contest day; the day is mistyped as the next one. The manager answers step 0's second question truly, and both
// stations are ranked on their contest QSOs, whichever log step 3 reads first.
struct Readings {
  QString Station;
  QString Other;
};

void PrintTo(const Readings& readings, std::ostream* out) {
  *out << readings.Station.toStdString() << " and " << readings.Other.toStdString();
}

class MistypedDay : public testing::TestWithParam<Readings> {
 protected:
  // The station's 2 m QSO with the other station on the contest day, then these, each as call, grid, date and time;
  // the other station's log of the contest day holds that QSO and one with Q1DDD.
  void PutLogs(const std::vector<std::array<QString, 4>>& more) {
    const auto [station, other] = GetParam();
    QStringList records{"WSJT-X ADIF Export<eoh>", WsjtRecord(other, "JN55", "20261202", "180000", "2m")};
    for (const auto& [call, grid, date, time] : more) records.append(WsjtRecord(call, grid, date, time, "2m"));
    desk.WriteLines(kAdif + station + " wsjtx_log.adi", records.replaceInStrings("Q1AAA", station));
    desk.WriteLines(
        kToRecompute + other + ".edi",
        EdiLog(other, "JN55MM", "261202",
               {"1800;" + station + ";FT8;-10;001;-12;001;;JN45MM", "1820;Q1DDD;FT8;-10;002;-12;002;;JN35MM"}, 468));
    desk.Start(kMonth);
  }

  Desk desk;
};

TEST_P(MistypedDay, IsPutRightAtStepZero) {
  const auto [station, other] = GetParam();
  PutLogs({{"Q1DDD", "JN35", "20261202", "181000"}, {"Q1EEE", "JN44", "20261203", "190000"}});

  desk.Operator.Inputs = {"261203", "261202"};
  desk.Click("Converti_adif");
  desk.Click("rinomina");
  EXPECT_THAT(
      desk.TakeMessages(),
      ElementsAre(HasText("Scrivi la data del contest ( AAMMGG )\r per la categoria 2EU"),
                  " Nei log ADIF ed EDI il 2026-12-03 ha 1 qso di 144, il 2026-12-02 ne ha 4.\r Scrivi la data del "
                  "contest ( AAMMGG )\r per la categoria 2EU (144 MHz) di DICEMBRE 2026"));
  EXPECT_EQ(desk.Operator.LastProposal, "261202");
  EXPECT_THAT(desk.ReadLines(desk.Folders.ContestDateFile(Category::Eu2)), ElementsAre("2EU 261202"));
  EXPECT_THAT(desk.Rows("List1"), ElementsAre(station + " wsjtx_log.adi: 1 qso non convertito",
                                              "   1 qso: del 2026-12-03 (contest 2026-12-02)"));
  desk.Click("torna_menu");
  for (const char* step : {"restore_1KM", "Rinomina_ita"}) WorkPreparation(desk, step);
  InsertLogs(desk);
  EXPECT_THAT(desk.List(kInbox) + desk.List("Velbo_FT8/Log da ricontrollare/"), IsEmpty());
  EXPECT_THAT(Ranking(desk, Category::Eu2), testing::UnorderedElementsAre(station + " 2 2 312 ", other + " 2 2 468 "));
}

// The station worked more on the mistyped day than on the contest day, but the other station's log holds the contest
// day's QSOs too: step 0 counts them, and asks again.
TEST_P(MistypedDay, IsPutRightAtStepZeroByTheOtherLogsToo) {
  const auto [station, other] = GetParam();
  PutLogs({{"Q1EEE", "JN44", "20261203", "190000"}, {"Q1FFF", "JN35", "20261203", "191000"}});
  desk.Operator.Inputs = {"261203", "261202"};
  PrepareLogs(desk);
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(HasText("per la categoria 2EU"),
                          HasText(" Nei log ADIF ed EDI il 2026-12-03 ha 2 qso di 144, il 2026-12-02 ne ha 3.\r")));
  InsertLogs(desk);
  EXPECT_THAT(desk.List(kInbox) + desk.List("Velbo_FT8/Log da ricontrollare/"), IsEmpty());
  EXPECT_THAT(Ranking(desk, Category::Eu2), testing::UnorderedElementsAre(station + " 1 1 156 ", other + " 2 2 468 "));
}

// As many QSOs on either day, so that step 0 has no reason to doubt the day typed: the station log made of the QSOs of
// the wrong day is named when step 3 puts the day right, and converted again. Run again for that file, step 0 keeps the
// day that the band's ranking holds, though the file holds more QSOs of another day: it asks nothing, not even of a
// manager who takes whatever is proposed.
TEST(MendedMonth, AStationLogCutOnAMistypedDayIsNamedWhenTheDayIsPutRight) {
  Desk desk;
  desk.WriteLines(
      kAdif + "Q1CCC wsjtx_log.adi",
      {"WSJT-X ADIF Export<eoh>", WsjtRecord("Q1BBB", "JN55", "20261202", "180000", "2m").replace("Q1AAA", "Q1CCC"),
       WsjtRecord("Q1EEE", "JN44", "20261203", "190000", "2m").replace("Q1AAA", "Q1CCC"),
       WsjtRecord("Q1FFF", "JN35", "20261203", "191000", "2m").replace("Q1AAA", "Q1CCC")});
  desk.WriteLines(kToRecompute + "Q1BBB.edi",
                  EdiLog("Q1BBB", "JN55MM", "261202", {"1800;Q1CCC;FT8;-10;001;-12;001;;JN45MM"}, 156));
  desk.Start(kMonth);
  desk.Operator.Inputs = {"261203"};
  PrepareLogs(desk);
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("per la categoria 2EU")));

  desk.Operator.Answers = {Answer::Yes};
  InsertLogs(desk);
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(HasText("I qso del log 2EU_Q1BBB.edi sono tutti del 2026-12-02"),
                          HasText("di questi file ADIF, e il loro log di quella banda manca o non li ha:\r Q1CCC "
                                  "wsjtx_log.adi\r Finito"),
                          HasText("2EU_Q1CCC.edi")));
  Restart(desk);
  desk.Operator.AcceptsProposals = true;
  PrepareLogs(desk);
  EXPECT_THAT(desk.TakeMessages(), Each(Not(HasText("Nei log"))));
  EXPECT_THAT(desk.ReadLines(desk.Folders.ContestDateFile(Category::Eu2)), ElementsAre("2EU 261202"));
  InsertLogs(desk);
  EXPECT_THAT(desk.List(kInbox), IsEmpty());
  EXPECT_THAT(Ranking(desk, Category::Eu2), ElementsAre("Q1BBB 1 1 156 ", "Q1CCC 1 1 156 "));
}

INSTANTIATE_TEST_SUITE_P(Readings, MistypedDay, testing::Values(Readings{"Q1AAA", "Q1BBB"}, Readings{"Q1CCC", "Q1BBB"}),
                         [](const testing::TestParamInfo<Readings>& info) {
                           return info.param.Station < info.param.Other ? "StationLogFirst" : "StationLogSecond";
                         });

}  // namespace
}  // namespace lumbo::test
