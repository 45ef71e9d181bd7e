#include "common/ranking_row.h"
#include "prep/small_logs.h"
#include "road/road.h"
#include "support/check_steps.h"
#include "support/month_steps.h"
#include "support/testing.h"

// A month of whole station logs as the FT8 programs keep them, and of EDI logs as contest loggers write them, from
// step 0 to step 5. The km are those of the points rule between the squares' centres, worked out apart:
// JN45-JN55 156, JN45-JN44 111, JN45-JN35 156, JN55-JN44 193, JN55-JN35 312.
namespace lumbo::test {
namespace {

const QString kAdif = "00 Log ADIF/";
const QString kToRecompute = "01 Log da RICALCOLARE/";

// As WSJT-X writes it: lower-case tags, one record a line, the grid empty when none was received.
QString WsjtRecord(const QString& call, const QString& grid, const QString& date, const QString& time,
                   const QString& band, const QString& mode = "FT8") {
  const auto field = [](const QString& name, const QString& value) {
    return '<' + name + ':' + QString::number(value.size()) + '>' + value + ' ';
  };
  const QString where = band.contains('.') ? field("freq", band) : field("band", band);
  return field("call", call) + field("gridsquare", grid) + field("mode", mode) + "<rst_sent:3>-10 <rst_rcvd:3>-12 " +
         field("qso_date", date) + field("time_on", time + "00") + field("time_off", time + "45") + where +
         "<station_callsign:5>Q1AAA <my_gridsquare:6>JN45fo <tx_pwr:3>100 <eor>";
}

// As MSHV writes it: upper-case tags without blanks, MFSK with its submode.
QString MshvRecord(const QString& call, const QString& gridTag, const QString& date, const QString& time,
                   const QString& band) {
  return "<STATION_CALLSIGN:5>Q1BBB<CALL:" + QString::number(call.size()) + '>' + call + gridTag +
         "<MODE:4>MFSK<SUBMODE:3>FT8<RST_SENT:3>-05<RST_RCVD:3>-07<QSO_DATE:8>" + date + "<TIME_ON:6>" + time +
         "00<BAND:" + QString::number(band.size()) + '>' + band + "<MY_GRIDSQUARE:4>JN55<EOR>";
}

// A contest logger's header: PSect on line 7, PAdr1 and PAdr2 missing, the points as the logger declares them.
QStringList ContestLog(const QString& call, const QString& locator, const QStringList& records, int validQsos, int km) {
  QStringList lines{"[REG1TEST;1]",
                    "TName=Activity FT8",
                    "TDate=20270106;20270106",
                    "PCall=" + call,
                    "PWWLo=" + locator,
                    "PExch=",
                    "PSect=SINGLE",
                    "PBand=144 MHz",
                    "PClub=",
                    "RName=Operatore",
                    "RCall=" + call,
                    "RAdr1=",
                    "RAdr2=",
                    "RPoCo=",
                    "RCity=",
                    "RCoun=",
                    "RPhon=",
                    "RHBBS=",
                    "MOpe1=",
                    "MOpe2=",
                    "STXEq=FT-991",
                    "SPowe=50 W",
                    "SRXEq=",
                    "SAnte=Yagi",
                    "SAntH=10;400",
                    "CQSOs=" + QString::number(validQsos) + ";1",
                    "CQSOP=" + QString::number(km),
                    "CWWLs=2;0;1",
                    "CWWLB=0",
                    "CExcs=0;0;1",
                    "CExcB=0",
                    "CDXCs=0;0;1",
                    "CDXCB=0",
                    "CToSc=" + QString::number(km),
                    "CODXC=;;0",
                    "[Remarks]",
                    "[QSORecords;" + QString::number(records.size()) + ']'};
  return lines + records;
}

QString Row(const QString& time, const QString& call, const QString& locator) {
  return "270106;" + time + ';' + call + ";FT8;-10;001;-12;001;;" + locator + ";0;;;;";
}

void PutMonth(Desk& desk) {
  desk.WriteLines(
      kAdif + "Q1AAA wsjtx_log.adi",
      {"WSJT-X ADIF Export<eoh>", WsjtRecord("Q1BBB", "JN55", "20270105", "2000", "2m"),
       WsjtRecord("Q9XX", "PM95", "20270106", "1700", "20m"), WsjtRecord("Q1BBB", "JN55", "20270106", "1800", "2m"),
       WsjtRecord("Q1CCC", "JN44", "20270106", "1805", "144.174"), WsjtRecord("Q1DDD", "", "20270106", "1815", "2m"),
       WsjtRecord("Q1CCC", "JN44", "20270106", "1830", "2m", "SSB"),
       WsjtRecord("Q1BBB", "JN55", "20270113", "1800", "70cm")});
  desk.WriteLines(kAdif + "Q1BBB.adi", {MshvRecord("Q1AAA", "<GRIDSQUARE:4>JN45", "20270106", "1800", "2M"),
                                        MshvRecord("Q1CCC", "<GRIDSQUARE:4>JN44", "20270106", "1810", "2M"),
                                        MshvRecord("Q1DDD", "", "20270106", "1820", "2M"),
                                        MshvRecord("Q1AAA", "<GRIDSQUARE:4>JN45", "20270113", "1800", "70CM"),
                                        // No CALL: the station and its locator are not those of the log.
                                        "<STATION_CALLSIGN:5>Q1ZZZ<MY_GRIDSQUARE:4>KN11<BAND:2>2M<EOR>"});
  // As some contest loggers write it: a cancelled QSO without a time, counted by the header; no end line; and a mail
  // signature.
  desk.WriteLines(kToRecompute + "Q1CCC.edi",
                  ContestLog("Q1CCC", "JN44FO",
                             {Row("1805", "Q1AAA", "JN45FO"), "270106;;ERROR;3;59;038;;;;JN89VQ;0;;;;",
                              Row("1810", "Q1BBB", "JN55AB")},
                             2, 304) +
                      QStringList{"", "-- ", "Inviato dal mio telefono"});
  const QStringList ofD =
      ContestLog("Q1DDD", "JN35MM", {Row("1815", "Q1AAA", "JN45MM"), Row("1820", "Q1BBB", "JN55MM")}, 2, 468) +
      QStringList{"[END;Q1DDD]"};
  desk.WriteLines(kToRecompute + "Q1DDD.edi", ofD);
  // The same log cut to its first hour, sent again.
  desk.WriteLines(kToRecompute + "Q1DDD_1815utc.edi",
                  ContestLog("Q1DDD", "JN35MM", {Row("1815", "Q1AAA", "JN45MM")}, 1, 156) << "[END;Q1DDD]");
}

QStringList Ranking(Desk& desk, Category category, const QString& month = "GENNAIO 2027") {
  return RankingByCall(desk, category, month);
}

TEST(StationLogs, EveryContestQsoOfTheDayCountsAndEveryOtherIsListed) {
  Desk desk;
  PutMonth(desk);
  desk.Start("GENNAIO 2027");

  // Step 0: only Q1AAA's 2 m QSOs lie on two days, so the 2 m day is asked for once.
  desk.Operator.Inputs = {"270106"};
  desk.Click("Converti_adif");
  desk.Click("rinomina");
  desk.Screenshot("FT8_05_converti_adif", "station_logs_step0");
  EXPECT_THAT(desk.Rows("List2"), ElementsAre("144_Q1AAA.edi", "144_Q1BBB.edi", "432_Q1AAA.edi", "432_Q1BBB.edi"));
  EXPECT_THAT(
      desk.Rows("List1"),
      ElementsAre("Q1AAA wsjtx_log.adi: 4 qso non convertiti", "   QSO 5 Q1DDD: manca il locatore",
                  "   1 qso: del 2027-01-05 (contest 2027-01-06)", "   1 qso: banda 20M", "   1 qso: modo SSB",
                  "Q1BBB.adi: 2 qso non convertiti", "   QSO 3 Q1DDD: manca il locatore", "   QSO 5: manca il call"));
  EXPECT_EQ(desk.Text("file_nonvalidi"), "0");
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(HasText("Scrivi la data del contest ( AAMMGG )\r per la categoria 2EU")));
  desk.Click("torna_menu");

  // Steps 1 and 2: the EDI logs go in as their loggers wrote them; the second log of a station is set apart.
  WorkPreparation(desk, "restore_1KM");
  desk.Click("Rinomina_ita");
  desk.Click("rinomina");
  desk.Screenshot("FT8_05_rinomin_ITA", "station_logs_step2");
  EXPECT_THAT(desk.Rows("List1"), ElementsAre("00_Q1DDD_1815utc.edi Call doppio 1", "   prosegue Q1DDD.edi",
                                              "   qso: 1 questo, 2 quello che prosegue"));
  desk.Click("torna_menu");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(" Finito"));

  // Step 3 asks only for the 432 day, which no file needed before.
  desk.Operator.Inputs = {"270113"};
  InsertLogs(desk);
  EXPECT_THAT(desk.List("03 Log da inserire/"), IsEmpty());
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(HasText("Scrivi la data del contest ( AAMMGG )\r per la categoria 3EU")));

  // The program starts again, as it must once the manager has dealt with the review folder.
  Restart(desk);

  // Step 4: Q1DDD's QSOs with the two stations whose grid-less QSO step 0 left out are recalled with the reason.
  QStringList recalled;
  QStringList cutOff;
  desk.BeforeAction = [&](const QString& control) {
    if (control != "no_errore" || !desk.IsVisible("lista_notlog")) return;
    if (recalled.isEmpty()) desk.Screenshot("FT8_02_Controlli", "station_logs_not_in_log");
    recalled = desk.Rows("lista_notlog");
    cutOff += desk.RowsCutOff("lista_notlog");
  };
  const std::vector<Finding> findings = CheckBand(desk, Category::Eu2);
  EXPECT_THAT(findings, ElementsAre(Finding{generator::ErrorKind::NotInLog, "Q1DDD", "Q1AAA"},
                                    Finding{generator::ErrorKind::NotInLog, "Q1DDD", "Q1BBB"}));
  EXPECT_THAT(
      recalled,
      Contains(HasText("Nel log di Q1BBB   non risulta il qso con Q1DDD: escluso dal passo 0 (manca il locatore).")));
  EXPECT_THAT(cutOff, IsEmpty());
  desk.BeforeAction = [](const QString&) {};
  CheckBand(desk, Category::Eu3);

  // Step 5. The final score is the squares times the QSOs. Step 1 declares the square of every record, the cancelled
  // one's too, as it always has; it gives no multiplier.
  ScoreBand(desk, Category::Eu2);
  ScoreBand(desk, Category::Eu3);
  EXPECT_THAT(Ranking(desk, Category::Eu2),
              ElementsAre("Q1AAA 2 2 267 4", "Q1BBB 2 2 349 4", "Q1CCC 2 3 304 4", "Q1DDD 2 2 468 4"));
  EXPECT_THAT(Ranking(desk, Category::Eu3), ElementsAre("Q1AAA 1 1 156 1", "Q1BBB 1 1 156 1"));
}

// Records that step 1 or step 3 would take for what they are not, and refuse the whole log for: a test QSO with the
// station's own portable call, a repeat whose call ends in a blank, a worked call spelt as the word of a cancelled QSO.
// Each costs only itself.
TEST(StationLogs, ARecordThatALaterStepWouldMistakeCostsOnlyItself) {
  Desk desk;
  desk.WriteLines(kAdif + "Q1AAA wsjtx_log.adi",
                  {"WSJT-X ADIF Export<eoh>", AdifRecord("Q1AAA", "Q1BBB"), AdifRecord("Q1AAA", "Q1AAA/P", "JN45"),
                   AdifRecord("Q1AAA", "Q1BBB ").replace("181245", "182000"),
                   AdifRecord("Q1AAA", "ERROR").replace("181245", "183000"),
                   AdifRecord("Q1AAA", "Q1CCC", "JN44").replace("181245", "184000")});
  desk.Start("MARZO 2024");
  desk.Click("Converti_adif");
  desk.Click("rinomina");
  EXPECT_THAT(desk.Rows("List1"),
              ElementsAre("Q1AAA wsjtx_log.adi: 2 qso non convertiti", "   QSO 2 Q1AAA/P: è il call della stazione",
                          "   QSO 4 ERROR: qso annullato"));
  EXPECT_THAT(desk.RowsCutOff("List1"), IsEmpty());
  desk.Click("torna_menu");
  for (const char* step : {"restore_1KM", "Rinomina_ita"}) WorkPreparation(desk, step);
  InsertLogs(desk);
  EXPECT_THAT(desk.TakeMessages(), Each(Not(HasText("2EU_Q1AAA.edi"))));
  EXPECT_THAT(desk.List("03 Log da inserire/") + desk.List("Velbo_FT8/Log da ricontrollare/"), IsEmpty());
  // The repeat is written as one, with no points.
  EXPECT_THAT(Ranking(desk, Category::Eu2, "MARZO 2024"), ElementsAre("Q1AAA 2 2 267 "));
}

// Q1AAA's station log holds a QSO with each of six entrants that step 0 leaves out, each for a reason of its own; each
// of them logged it as a good FT8 QSO. The check of each proposes it as not in Q1AAA's log, and says why.
TEST(StationLogs, EveryQsoThatStepZeroLeftOutIsRecalledWithItsReason) {
  Desk desk;
  const QStringList ofA{AdifRecord("Q1AAA", "Q1HHH"),
                        AdifRecord("Q1AAA", "Q1BBB", ""),
                        AdifRecord("Q1AAA", "Q1CCC", "RR73"),
                        AdifRecord("Q1AAA", "Q1DDD").replace("<mode:3>FT8", "<mode:3>FT4"),
                        AdifRecord("Q1AAA", "Q1EEE").remove("<mode:3>FT8 "),
                        AdifRecord("Q1AAA", "Q1FFF").replace("20240306", "20240305"),
                        AdifRecord("Q1AAA", "Q1GGG", "JN55", "6m")};
  desk.WriteLines(kAdif + "Q1AAA wsjtx_log.adi", QStringList{"WSJT-X ADIF Export<eoh>"} + ofA);
  for (const QString other : {"Q1BBB", "Q1CCC", "Q1DDD", "Q1EEE", "Q1FFF", "Q1GGG"}) {
    desk.WriteLines(kAdif + other + ".adi", {AdifRecord(other, "Q1AAA", "JN45", "2m", "JN55AA")});
  }
  desk.Start("MARZO 2024");
  PrepareLogs(desk);
  InsertLogs(desk);
  EXPECT_THAT(desk.List("03 Log da inserire/"), IsEmpty());
  desk.TakeMessages();

  // The longest explanation is read by scrolling the list.
  QStringList recalled;
  desk.BeforeAction = [&](const QString& control) {
    if (control != "no_errore" || !desk.IsVisible("lista_notlog")) return;
    if (recalled.isEmpty()) desk.Screenshot("FT8_02_Controlli", "station_logs_recalled");
    recalled += desk.Rows("lista_notlog");
  };
  CheckBand(desk, Category::Eu2);
  const auto recall = [](const QString& call, const QString& reason) {
    return HasText("Nel log di Q1AAA   non risulta il qso con " + call + ": escluso dal passo 0 (" + reason + ").");
  };
  EXPECT_THAT(recalled, testing::IsSupersetOf(
                            {recall("Q1BBB", "manca il locatore"), recall("Q1CCC", "manca il locatore"),
                             recall("Q1DDD", "modo FT4"), recall("Q1EEE", "manca il modo"),
                             recall("Q1FFF", "del 2024-03-05 (contest 2024-03-06)"), recall("Q1GGG", "banda 6M")}));
}

}  // namespace
}  // namespace lumbo::test
