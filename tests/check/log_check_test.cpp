/*
 * Runs the check of a log the way an operator does: a band is written to the folders of a Desk and
 * opened, a log is double-clicked, buttons are pressed with scripted answers, and the report and
 * the ranking are read back. Open, Begin and Decide form that path in this order, and call tells
 * the helpers which log they work on. The check passes from locators and times to unique calls,
 * then to QSOs missing in other logs, and ends by saving the ranking row. The last test does this
 * for whole generated months.
 */
#include <QTest>
#include <QTimer>

#include "common/ui/controls.h"
#include "common/ui/row_list.h"
#include "small_band.h"
#include "support/month_steps.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

namespace report = logs::error_report;

const QString kMonth = QStringLiteral("MARZO 2024");

// The first log of the band is the one that is checked.
struct LogCheck : testing::Test {
  void Open(const std::vector<Log>& band) {
    // Report, Begin and Saved all look things up by this call, so a test that goes on to another
    // log assigns it first.
    call = band.front().Call;
    // The files have to be there before the program starts and opens the band. Some tests open a
    // second band over the first in the same folders.
    WriteBand(desk, band, kMonth);
    desk.Start();
    OpenBand(desk, Category::Eu2);
  }
  void Begin() {
    // The padding to twelve columns keeps Q1A from matching the row of Q1AAA. The call must be in
    // the list, since first() needs a match.
    const QStringList lines = desk.Rows("listacall_banda");
    desk.DoubleClickRow("listacall_banda", static_cast<int>(lines.indexOf(lines.filter(Fit(call, 12)).first())));
  }
  void Check(const std::vector<Log>& band) {
    Open(band);
    Begin();
  }
  void Decide(const QString& button, const QStringList& typed = {}) {
    // Replaces any answers still waiting. Leftovers after the click fail the test, so the typed
    // list also states that the button really asked that many questions.
    desk.Operator.Inputs = typed;
    desk.Click(button);
    EXPECT_THAT(desk.Operator.Inputs, IsEmpty());
  }

  QString Report() const { return desk.Folders.ErrorReportFile(Category::Eu2, call, kMonth); }
  QString StoreFile(Store store) const { return desk.Folders.StoreFile(Category::Eu2, store); }
  // Without the header, an empty list means that nothing has been recorded yet, and the closing
  // line comes last once a check is complete.
  QStringList Records() { return desk.ReadLines(Report()).mid(report::kHeaderLines); }
  // Err, ErrQRB, Punti, percentage and unique calls, as saved.
  QString Saved() { return desk.ReadLines(ranking).filter(Fit(call, 12)).first().mid(91).simplified(); }
  // Both controls are disabled while a log is being checked.
  bool IsOver() const { return desk.IsEnabled("listacall_banda") && desk.IsEnabled("elenco"); }

  // One finding of each kind: a locator, a time, a miscopied call, a stranger and a QSO that is not in the other log.
  static std::vector<Log> FaultyBand(const QString& own = "Q1AAA") {
    // Q2BBB declares JN55MM and two witnesses agree, against JN56MM here. Q3CCC is 15 minutes off.
    // Q4DDX resembles Q4DDD, which two other logs have. Nobody else has Q9NEW, and the log of
    // Q5EEE lacks the QSO. The km add up to 15793, from which the expected results below follow.
    return WithWitnesses(WithWitnesses({{own,
                                         {{"Q2BBB", "JN56MM", 14448},
                                          {"Q3CCC", "JN65MM", 300, "1830"},
                                          {"Q4DDX", "JN75MM", 40},
                                          {"Q9NEW", "KO00MM", 1000},
                                          {"Q5EEE", "JN85MM", 5}}},
                                        {"Q2BBB", {{own, "JN45MM"}}, "JN55MM"},
                                        {"Q3CCC", {{own, "JN45MM", 300, "1845"}}, "JN65MM"},
                                        {"Q5EEE", {{"Q4DDD", "JN75MM"}}, "JN85MM"}},
                                       2, {"Q2BBB", "JN55MM"}),
                         1, {"Q4DDD", "JN75MM"});
  }
  void AcceptLocatorAndTime() {
    // Accepting the QSO goes against the suggestion and has to be confirmed, hence the Yes. The
    // messages are discarded at the end so that the caller sees only its own.
    desk.Operator.Answers = {Answer::Yes};
    desk.Click("QSO_ok");
    desk.ClickRow("Lista_err_orario", 0);
    desk.Click("convalida_qso_time");
    desk.TakeMessages();
  }

  Desk desk;
  // Initialised from desk, so it has to be declared after it: members are built in the order of
  // their declaration.
  const QString ranking = desk.Folders.RankingFile(Category::Eu2, kMonth);
  QString call;
};

TEST_F(LogCheck, EveryKindOfErrorCostsItsOwnKm) {
  Check(FaultyBand("DL/Q1AAA/QRP"));
  EXPECT_THAT(desk.Rows("Lista_dubbi"), ElementsAre("DL/Q1AAA/QRP Q2BBB       JN56MM 14448 1"));
  // The witnesses are named after their place in the band: four logs come before them, which gives
  // W4W and W5W.
  EXPECT_THAT(desk.Rows("Lista_locatori"),
              ElementsAre("W4W         Q2BBB       JN55MM *", "W5W         Q2BBB       JN55MM *"));
  // The two labels are joined as text, 1 and 2; this is not a sum.
  EXPECT_EQ(desk.Text("log_uguali") + desk.Text("log_diverso"), "12");
  EXPECT_THAT((QList{desk.Color("infoloc"), desk.Color("conferma_errore"), desk.Color("kmerr")}),
              ElementsAre(kRed, kLightRed, kRed));
  // The time decision stays locked until a row of its list is picked, and the unique calls until
  // the stage before them is done.
  EXPECT_FALSE(IsOver() || desk.IsEnabled("conf_err_time") || desk.IsEnabled("unici"));

  desk.ClickRow("Lista_err_orario", 0);
  EXPECT_EQ(desk.Text("kmerr") + desk.Text("messaggio"), "300 corrispondente=Q3CCC");
  desk.Screenshot("FT8_02_Controlli", "run_locators");
  // Records are numbered in the order of the decisions, so the time error of Q3CCC becomes number
  // 1 although Q2BBB comes earlier in the log.
  Decide("conf_err_time");
  Decide("conferma_errore");

  EXPECT_EQ(desk.Text("call_scorretto") + desk.Text("Prob_call_corretto"), "Q4DDXQ4DDD");
  EXPECT_EQ(desk.Color("error_call_unici"), kRed);
  desk.Click("vis_err2");
  EXPECT_THAT(desk.Rows("List_errori"), SizeIs(8));
  desk.Screenshot("FT8_02_Controlli", "run_unique");
  Decide("error_call_unici");
  EXPECT_FALSE(desk.IsVisible("List_errori"));
  EXPECT_EQ(desk.Color("marca_unico"), kYellow);
  Decide("marca_unico");

  EXPECT_THAT(desk.Rows("Lista_simili"), ElementsAre("Q5EEE       5     NOT in log"));
  EXPECT_EQ(desk.Color("NO_in_log"), kLightRed);
  desk.Click("vedi_log2");
  desk.Screenshot("FT8_02_Controlli", "run_not_in_log");
  desk.ClickHidden("error_call_unici");  // out of its stage
  Decide("NO_in_log");

  EXPECT_THAT(Records(), ElementsAre("  1    Q3CCC       234    errore time       1830        1845  *15  -",
                                     "  2    Q2BBB       001    errore locator    JN56MM      JN55MM      ",
                                     "  3    Q4DDX       003    errore call       Q4DDX       Q4DDD      -",
                                     "  4    Q9NEW       004    call   unico      Q9NEW                   ",
                                     "  5    Q5EEE              NOT in LOG                               -",
                                     report::kClosingLine));
  // Four errors in five QSOs are 80.0 percent and cost 14448 + 300 + 40 + 5 = 14793 km. The 1000
  // left belong to Q9NEW, which is counted as unique but costs nothing.
  EXPECT_EQ(Saved(), "4 14793 1000 80.0 1");
  EXPECT_EQ(desk.Text("messaggio"), " i rapporti risultano corretti");
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
  EXPECT_TRUE(IsOver());
  // The store does not exist after this log, which had a time finding; the check of Q2BBB below,
  // which has none, creates it.
  EXPECT_FALSE(desk.Exists(StoreFile(Store::OperatingTime)));

  // Nothing of it reaches the next log.
  call = "Q2BBB";
  Begin();
  // One QSO of 100 km without findings: Begin alone runs to the end and saves the row, with none
  // of the earlier penalties.
  EXPECT_EQ(Saved(), "0 0 100 0.0 0");
  EXPECT_THAT(desk.ReadLines(StoreFile(Store::OperatingTime)),
              ElementsAre("2EU  Q2BBB        1    Qso   0  ore   0  minuti"));
}

TEST_F(LogCheck, AcceptedFindingsLeaveNoTrace) {
  Check(FaultyBand());
  desk.Click("QSO_ok");  // against the suggestion, and not confirmed
  EXPECT_EQ(desk.LastMessage() + desk.Text("messaggio"), " Vuoi considerare valido il qso ?7");
  // All five are still offered, so the unconfirmed click decided nothing.
  EXPECT_THAT(AnswerFindings(desk), SizeIs(5));
  EXPECT_THAT(Records(), ElementsAre(report::kClosingLine));
  EXPECT_EQ(Saved(), "0 0 15793 0.0 0");
}

TEST_F(LogCheck, WellConfirmedDoubtsAreAcceptedAndTheRowIsSavedOnce) {
  const std::vector<Qso> qsos{{"Q7X"}, {"Q8X"}, {"Q9X"}};
  Open({{"Q1AAA", qsos, "JN11MM"},
        {"Q2BBB", qsos},
        {"Q3CCC", qsos},
        {"Q4DDD", {{"Q7X", "JN56MM", 900}, {"Q8X", "JN56MM"}, {"Q9X", "JN56MM"}}}});
  const QStringList others = desk.ReadLines(ranking).mid(2);
  Begin();
  EXPECT_THAT(Records(), ElementsAre(report::kClosingLine));
  EXPECT_THAT(desk.ReadLines(ranking), testing::IsSupersetOf(others));

  call = "Q2BBB";
  // The option is on at first, which lets the doubts of Q1AAA pass without a question. Switched
  // off, the same doubts of Q2BBB are shown; switched on again, they are settled at the next click
  // on a doubt.
  desk.Click("NOT_ERROR");
  Begin();
  EXPECT_EQ(desk.Text("infoloc") + desk.Text("N_dubbi"), "Locator OK3");
  desk.Click("NOT_ERROR");
  desk.ClickRow("Lista_dubbi", 1);
  EXPECT_EQ(desk.Color("unici"), kGreen);
  desk.Click("unici");
  EXPECT_EQ(Saved(), "0 0 300 0.0 0");
}

TEST_F(LogCheck, TheCorrectValueOfADoubtIsAskedFor) {
  Check({{"Q1AAA", {{"Q7X"}, {"Q8X"}, {"Q9X"}}},
         {"Q2BBB", {{"Q7X", "JN56MM"}, {"Q8X", "JN56MM"}, {"Q9X", "JN56MM"}}},
         {"Q3CCC", {{"Q7X", "JN57MM"}}}});
  // Three and six characters are refused and the question comes back; the star then gives up
  // without a decision.
  Decide("conferma_errore", {"jn5", "jn56mm", "*"});
  EXPECT_EQ(desk.Operator.LastProposal, "JN57");
  // A locator of six characters is no square, and the operator is told so.
  EXPECT_THAT(desk.TakeMessages(), testing::IsSupersetOf({HasText(" 'JN5' ne ha 3. Scrivilo di nuovo."),
                                                          HasText(" 'JN56MM' ne ha 6. Scrivilo di nuovo.")}));
  // An empty answer cancels as well, so there is still no record.
  Decide("errore_call", {""});
  EXPECT_THAT(Records(), IsEmpty());
  Decide("conferma_errore", {"jn45"});
  EXPECT_EQ(desk.Text("infoloc"), " ho un DUBBIO !! ");
  // The column of the right call has eleven places before the dash, so this call of twelve appears
  // in the report as DL/Q8XYZ/QR-.
  Decide("errore_call", {"dl/q8xyz/qrp"});
  desk.ClickRow("Lista_locatori", 0);
  desk.Click("vedi_locator");
  EXPECT_THAT(desk.Internet.Opened, ElementsAre(HasText("JN56MM")));
  // No answer is scripted here, and the record ends up with Q9X in both columns.
  Decide("errore_call");
  EXPECT_THAT(Records(), ElementsAre(HasText("JN55MM      JN45MM      "), HasText("Q8X         DL/Q8XYZ/QR-"),
                                     HasText("Q9X         Q9X        -"), report::kClosingLine));
}

TEST_F(LogCheck, AQsoWithOneselfIsAnErrorEvenAfterAFailedWrite) {
  Open({{"Q1AAA", {{"Q1AAA", "JN45MM", 1}}}});
  // The record of such a QSO is attempted as soon as the check begins. When the write fails, the
  // finding has to stay open for the operator, and the later record must still be number 1.
  desk.FailWritesTo(".err");
  Begin();
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(HasText(" Il call Q1AAA è uguale al dichiarante. "),
                          " errore imprevisto numero: 61 in : 161 err_call   0.4.4\r Il disco è pieno: non è stato "
                          "possibile scrivere " +
                              desk.Path("Velbo_FT8/2EU/2EU-Q1AAA Lista errori MARZO 2024.err") +
                              ".\r Libera spazio sul disco e ripeti l'operazione."));
  desk.FailWritesTo("");
  Decide("conferma_errore", {""});
  EXPECT_EQ(desk.LastMessage(), " Scrivi il locatore esatto o conferma locatore");
  Decide("errore_call");
  EXPECT_THAT(Records(), ElementsAre("  1    Q1AAA       001    errore call       Q1AAA       Q1AAA      -",
                                     report::kClosingLine));
  // One error of 1 km: the failed attempt is not charged on top of the successful one.
  EXPECT_EQ(Saved(), "1 1 0 100 0");
}

TEST_F(LogCheck, ACallIsPenalisedOnceWhateverBecomesOfTheReport) {
  // Both other logs have 1900 against the default 1800. Q2BBB thus has a wrong locator and a wrong
  // time, Q3CCC only a wrong time.
  Check({{"Q1AAA", {{"Q2BBB", "JN56MM"}, {"Q3CCC", "JN45MM", 7}}},
         {"Q2BBB", {{"Q1AAA", "JN45MM", 1, "1900"}}, "JN55MM"},
         {"Q3CCC", {{"Q1AAA", "JN45MM", 1, "1900"}}}});
  EXPECT_TRUE(desk.IsVisible("err_loc_log"));
  EXPECT_EQ(desk.Text("infoloc"), " DUBBIO ");
  desk.Block(Report());
  Decide("conferma_errore");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(" Il file è protetto da scrittura , accesso negato."));
  desk.Unblock(Report());
  // Throws at each change on the disk until FailWritesTo with an empty name removes it; otherwise
  // the third attempt would fail too.
  desk.Disk.BeforeChange = [](const QString&) { throw RunError(33); };
  Decide("conferma_errore", {"JN55"});
  EXPECT_THAT(desk.LastMessage(), HasText(" si è verificato l'errore numero 33 alla riga 161  dovuto"));
  desk.FailWritesTo("");
  Decide("conferma_errore", {"JN55"});

  // Losing the report does not make the check forget whom it has charged: the time error of Q2BBB
  // is still refused, and the finding has to be accepted to get on to Q3CCC.
  desk.Disk.Remove(Report());
  desk.Click("vis_err");
  EXPECT_EQ(desk.LastMessage(), " NON ci sono errori da visualizzare");
  desk.ClickRow("Lista_err_orario", 0);
  Decide("conf_err_time");
  EXPECT_THAT(desk.LastMessage(), HasText(" Il call Q2BBB è già presente  sulla lista degli errori \r"));
  Decide("convalida_qso_time");
  Decide("conf_err_time");
  EXPECT_THAT(desk.ReadLines(Report()),
              ElementsAre(QString(77, '='), HasText("    Lista errori  "), HasText("è stato cancellato"),
                          " Call: Q1AAA       Loc. JN45MM     Banda 144 Mhz  Cat.2EU", QString(77, '-'), SizeIs(68),
                          HasText("  2    Q3CCC"), report::kClosingLine));
  // 100 km for Q2BBB, charged once despite two failed attempts, and 7 for Q3CCC.
  EXPECT_EQ(Saved(), "2 107 0 100 0");
}

TEST_F(LogCheck, RepeatedQsosAreAllOfferedButCostOnceWhateverTheLengthOfTheCalls) {
  for (const QString own : {"Q1A", "EA8/Q1AAA/P"}) {
    const QString late = "DL/Q2BBB/QRP";
    const QString silent = "Q3C";
    Check({{own, {{late, "JN55MM", 12345}, {silent, "JN55MM", 700}, {late, "JN55MM", 9}, {silent, "JN55MM", 9}}},
           {late, {{own, "JN45MM", 1, "1811"}}, "JN55MM"},
           {silent, {{"Z9Z"}}, "JN55MM"}});
    EXPECT_THAT(AnswerFindings(desk, [](const Finding&) { return true; }), SizeIs(4));
    // The call of twelve characters touches the number after it, because the report keeps its
    // columns and adds no blank, unlike the lists on the screen.
    EXPECT_THAT(Records(), ElementsAre("  1    DL/Q2BBB/QRP234    errore time       1800        1811  *11  -",
                                       "  2    Q3C                NOT in LOG                               -",
                                       report::kClosingLine));
    // Only the first QSO with each call is charged: 12345 + 700 = 13045. The repeats keep their 9
    // + 9 = 18 km, and two errors in four QSOs are 50.0 percent.
    EXPECT_EQ(Saved(), "2 13045 18 50.0 0");
  }
}

TEST_F(LogCheck, TheHighlightedFindingIsTheOneThatIsDecided) {
  Check({{"Q1AAA", {{"Q7X"}, {"DL/Q8XXX/QRP"}}}});
  auto* const list = desk.Find<RowList>("Call_unici");
  const auto at = [&](int row) { return list->visualRect(list->model()->index(row, 0)).center(); };
  // value() returns an empty string when no row is selected, so the comparison fails instead of
  // reading outside the list.
  const auto highlighted = [&] { return list->Rows().value(list->SelectedRow()); };

  // The buttons act on the finding named in nome_call. Neither a right click nor a drag may move
  // the highlight to another row while that name stays.
  QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at(1));
  EXPECT_THAT(highlighted(), HasText(desk.Text("nome_call")));
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at(1));  // and dragged off the row
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at(1) + QPoint(0, 40));
  EXPECT_THAT(highlighted(), HasText(desk.Text("nome_call")));
  desk.ClickRow("Call_unici", 1);
  desk.Screenshot("FT8_02_Controlli", "run_long_call");
  // Only the call that fills its column gets a blank after it.
  EXPECT_THAT(list->Rows(), ElementsAre(HasText("Q1AAA       Q7X         JN55MM 100  1"),
                                        HasText("Q1AAA       DL/Q8XXX/QRP JN55MM 100  2")));
  EXPECT_EQ(desk.Text("nome_call"), "DL/Q8XXX/QRP");
  EXPECT_EQ(list->SelectedRow(), 1);
}

TEST_F(LogCheck, AReportWithoutItsHeaderKeepsNoOldPenalty) {
  Open(FaultyBand());
  desk.WriteLines(Report(), {"  1    Q2BBB       001    errore locator    JN56MM      JN55MM      "});
  Begin();
  AnswerFindings(desk);
  // Reads the whole file, because without a header Records would skip lines that matter here. The
  // old record must be gone.
  EXPECT_THAT(desk.ReadLines(Report()), ElementsAre(report::kClosingLine));
}

TEST_F(LogCheck, TheUniquePanelOffersItsEvidence) {
  // Each QSO tries one thing: JN4OMM has a letter O for a zero, Q7X is repeated with 0 km and
  // resembles Z1Z and Z2Z, and Q8X is also in the other log.
  Check({{"Q1AAA", {{"QOABC", "JN4OMM"}, {"Q7X", "JN56MM"}, {"Q7X", "JN56MM", 0}, {"Q8X", "JN57MM"}}},
         {"Q2BBB", {{"Z1Z", "JN56MM"}, {"Z2Z", "JN56MM"}, {"Q8X", "JN57MM"}}}});
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText(" il locatore JN4OMM del QSO n° 1 di QOABC        è SBAGLIATO"),
                                               HasText(" il locatore JN4OMM è SBAGLIATO \r")));
  EXPECT_TRUE(desk.IsVisible("troppi_numeri") && desk.Find<QTimer>("Timer1")->isActive());
  desk.Click("log_call");
  desk.Screenshot("FT8_02_Controlli", "run_missing_digit");
  Decide("Errore_locatore", {"", "JN45KL", "*"});
  EXPECT_THAT(desk.TakeMessages(), testing::IsSupersetOf({HasText(" '' ne ha 0."), HasText(" 'JN45KL' ne ha 6.")}));
  Decide("Errore_locatore", {"jn40"});
  // Typing a valid square settles the finding, which must also stop the timer and hide its
  // warning.
  EXPECT_FALSE(desk.IsVisible("troppi_numeri") || desk.Find<QTimer>("Timer1")->isActive());

  // The first mark goes to Q7X. The second meets the same call again in QSO 3 and is refused,
  // which leaves that finding open.
  Decide("marca_unico");
  Decide("marca_unico");
  EXPECT_THAT(desk.LastMessage(), HasText(" Il call Q7X          è già presente"));
  desk.ClickRow("lista_call_unici", 1);
  EXPECT_EQ(desk.Text("log_calldacercare"), "cerca  sul log di Z2Z");
  desk.Click("log_calldacercare");
  EXPECT_THAT(desk.Rows("List_log_call_esame"), ElementsAre(HasText(";Q7X;"), HasText(";Q7X;")));
  EXPECT_THAT(desk.Rows("List_log_corrispondente"), Contains(" il log diZ2Z NON è pervenuto"));
  Decide("error_call_unici");  // the mark is no penalty

  EXPECT_EQ(desk.Color("CercaDtbIaru"), kYellow);
  desk.ClickRow("lista_call_unici", 0);
  Decide("error_call_unici", {"q8y"});  // another log has this call too
  EXPECT_THAT(Records(), ElementsAre(HasText("errore locator    JN4OMM      JN40MM     -"), HasText("002    call   u"),
                                     HasText("003    errore call       Q7X         Z2Z        -"),
                                     HasText("Q8X         Q8Y        -"), report::kClosingLine));
  // QOABC and Q8X cost 100 km each and the repeated Q7X costs 0, hence 200. The first Q7X was only
  // marked, so its 100 km remain; three errors in four QSOs are 75.0 percent.
  EXPECT_EQ(Saved(), "3 200 100 75.0 1");
}

// Calls that fill their twelve columns never run into what follows them in the lists of the check.
TEST_F(LogCheck, LongCallsStandApartInEveryList) {
  // Q1/IZ9ABCDE, one letter shorter and from no entrant, is the unique call; the full one in the
  // log of Q2BBB is offered as similar. Q2/IZ9ABCDEF sent a log without the QSO and supplies the
  // last stage.
  Check({{"Q1AAA", {{"Q1/IZ9ABCDEF", "JN55MM", 1046, "2010"}, {"Q1/IZ9ABCDE", "JN55MM"}, {"Q2/IZ9ABCDEF", "JN55MM"}}},
         {"Q1/IZ9ABCDEF", {{"Q1AAA", "JN45MM", 1046, "1950"}}, "JN55MM"},
         {"Q2/IZ9ABCDEF", {{"Q9ZZZ"}}, "JN55MM"},
         {"Q2BBB", {{"Q1/IZ9ABCDEF", "JN61MM", 1046}}, "JN55MM"}});
  EXPECT_THAT(desk.Rows("Lista_err_orario"), ElementsAre(HasText("Q1AAA 2010 1950 Q1/IZ9ABCDEF *20   1046")));
  desk.Screenshot("FT8_02_Controlli", "long_calls_time");
  desk.ClickRow("Lista_err_orario", 0);
  desk.Click("convalida_qso_time");
  EXPECT_THAT(desk.Rows("Lista_simili"), ElementsAre("Q2BBB       Q1/IZ9ABCDEF JN61MM 1046"));
  EXPECT_THAT(desk.Text("messaggio_unici"), HasText(" Q1/IZ9ABCDEF ha dichiarato: JN55MM"));
  desk.Screenshot("FT8_02_Controlli", "long_calls_unique");
  desk.Click("ok_call_unici");
  EXPECT_THAT(desk.Rows("Lista_simili"), ElementsAre("Q2/IZ9ABCDEF 100   NOT in log"));
  EXPECT_THAT(desk.Rows("lista_notlog"), ElementsAre(HasText("Nel log di Q2/IZ9ABCDEF non risulta il qso con Q1AAA.")));
  desk.Screenshot("FT8_02_Controlli", "long_calls_not_in_log");
}

TEST_F(LogCheck, AnErrorCanBeForced) {
  Open({{"Q1AAA", {{"Q2BBB"}}}, {"Q2BBB", {{"Q1AAA", "JN45MM"}}, "JN55MM"}, {"Q3CCC", {{"Q2BBB"}}}});
  desk.Click("assegna_errore_qso");
  // Set directly and not through Decide, because the question comes during Begin. The leading
  // blank and the lower case must not matter.
  desk.Operator.Inputs = {" q2bbb"};
  Begin();
  EXPECT_FALSE(desk.IsTicked("assegna_errore_qso"));
  EXPECT_EQ(desk.Text("messaggio_locatore"), " Nel log inviato Q2BBB        ha dichiarato: JN55MM");
  desk.ClickRow("lista_call_unici", 0);
  Decide("Errore_locatore", {"JN66"});
  // Declaration and witness both agree with the log, so the one error comes from the forced
  // examination.
  EXPECT_EQ(Saved(), "1 100 0 100 0");
}

TEST_F(LogCheck, NotInLogCannotBeBypassedButMayBeSkipped) {
  Check(FaultyBand());
  AcceptLocatorAndTime();
  EXPECT_FALSE(desk.IsEnabled("aggiorna_punt_class"));
  desk.Click("ok_call_unici");
  // Asking to save at this point opens the stage of the missing QSOs instead.
  desk.Click("aggiorna_punt_class");
  EXPECT_TRUE(desk.IsVisible("NO_in_log"));
  // An unchecked row lacks the error count and the deducted km, which leaves three numbers instead
  // of five.
  EXPECT_EQ(Saved(), "15793 0.0 0");

  desk.Click("nasondi");
  desk.Screenshot("FT8_02_Controlli", "run_skipped");
  desk.Click("aggiorna_punt_class");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText(" Hai saltato il controllo"), HasText("è stato azzerato")));
  EXPECT_EQ(Saved(), "15793 0.0 0");
  EXPECT_TRUE(IsOver());

  desk.Click("NOT_IN_LOG");
  desk.Click("no_control_time");
  Begin();
  EXPECT_THAT(Records(), IsEmpty());
  // With times and missing QSOs switched off, three of the five findings remain: the locator and
  // the two unique calls.
  EXPECT_THAT(AnswerFindings(desk), SizeIs(3));
}

TEST_F(LogCheck, SkippedLogIsSavedAsBeforeItsCheckAndEndsLikeALogCheckedOnce) {
  const auto confirmAll = [](const Finding&) { return true; };
  Check(FaultyBand());
  AnswerFindings(desk, confirmAll);
  // Result of an uninterrupted check, kept for comparison with the one that follows a skipped run.
  const QStringList once = QStringList(Saved()) + Records();

  Check(FaultyBand());
  desk.ClickRow("Lista_err_orario", 0);
  Decide("conf_err_time");
  Decide("conferma_errore");
  desk.Click("nasondi");
  desk.Click("aggiorna_punt_class");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText(" Hai saltato il controllo"), HasText("è stato azzerato")));
  EXPECT_EQ(Saved(), "15793 0.0 0");

  Begin();
  AnswerFindings(desk, confirmAll);
  // A penalty left over from the skipped run would change the km, the numbering or the records.
  EXPECT_EQ(QStringList(Saved()) + Records(), once);
}

TEST_F(LogCheck, ACheckedLogKeepsItsReportUnlessItIsCheckedAgain) {
  Check(FaultyBand());
  AnswerFindings(desk, [](const Finding&) { return true; });
  const auto checked = desk.Snapshot();
  Begin();
  // No Yes is scripted for this question, so the check does not start and the files stay the same.
  EXPECT_THAT(desk.LastMessage(), HasText("Questo call è gia stato verificato"));
  EXPECT_TRUE(IsOver() && desk.Snapshot() == checked);

  // Even after a Yes, a check that cannot get at its store must leave the files as they were.
  desk.Block(StoreFile(Store::QsoSum));
  desk.Operator.Answers = {Answer::Yes};
  Begin();
  desk.Unblock(StoreFile(Store::QsoSum));
  EXPECT_TRUE(IsOver() && desk.Snapshot() == checked);

  desk.Operator.Answers = {Answer::Yes};
  Begin();
  Decide("conferma_errore");
  // Leaving halfway, with one new error already decided, brings back the files of the finished
  // check.
  desk.Click("exit");
  EXPECT_TRUE(desk.Snapshot() == checked);

  // Checked to the end, but left after the ranking could not be saved.
  const QStringList records = Records();
  OpenBand(desk, Category::Eu2);
  desk.Operator.Answers = {Answer::Yes};
  Begin();
  // Only the ranking fails, so the check gets through its stages and breaks at the very last step.
  // The old report has to survive that as well.
  desk.Disk.BeforeChange = [](const QString& path) {
    if (path.endsWith(".cla")) throw RunError(kDiskFull);
  };
  AcceptLocatorAndTime();
  for (const char* button : {"ok_call_unici", "ok_call_unici", "no_errore", "exit"}) desk.Click(button);
  desk.FailWritesTo("");
  EXPECT_EQ(Records(), records);

  OpenBand(desk, Category::Eu2);
  desk.Operator.Answers = {Answer::Yes};
  Begin();
  // What the message says: the report is as it was until the row is saved.
  EXPECT_THAT(desk.LastMessage(), HasText(" A T T E N Z I O N E  il report degli errori ricomincia da capo e \r"
                                          " non verrà registrato se non si porta a termine il controllo:\r"
                                          " fino ad allora resta quello di prima."));
  AnswerFindings(desk);
  desk.Click("exit");
  // This time the row is saved, and only now does the new report, without errors, take the place
  // of the old one.
  EXPECT_THAT(Records(), ElementsAre(report::kClosingLine));
  EXPECT_EQ(Saved(), "0 0 15793 0.0 0");
}

// Its time check adds a line to the operating times, which must go with the rest.
TEST_F(LogCheck, ARecheckLeftUnsavedPutsBackTheOperatingTimeThatItAdded) {
  // The times are five minutes apart and raise no finding, but the locator does. The recheck
  // therefore waits there with its operating time already written, and can be left.
  Check({{"Q1AAA", {{"Q2BBB", "JN56MM", 14448, "1800"}}}, {"Q2BBB", {{"Q1AAA", "JN45MM", 1, "1805"}}, "JN55MM"}});
  AnswerFindings(desk, [](const Finding&) { return true; });
  const auto checked = desk.Snapshot();
  desk.Operator.Answers = {Answer::Yes};
  Begin();
  // One line from the finished check and one from the recheck; leaving must take away only the
  // second.
  EXPECT_THAT(desk.ReadLines(StoreFile(Store::OperatingTime)), SizeIs(2));
  desk.Click("exit");
  EXPECT_TRUE(desk.Snapshot() == checked);
  EXPECT_THAT(desk.ReadLines(StoreFile(Store::OperatingTime)), ElementsAre(HasText("Q1AAA")));
}

TEST_F(LogCheck, AStageThatFailsLeavesTheRowUnchecked) {
  // With 2575 as the time, the log passes the comparison of times but not the check as a whole;
  // the later rounds use 1800.
  const auto band = [](const QString& time) -> std::vector<Log> {
    return {{"Q1AAA", {{"Q2BBB", "JN45MM", 1, time}}}, {"Q2BBB", {{"Q1AAA", "JN45MM"}}}};
  };
  const auto failsWith = [&](const QString& message) {
    Begin();
    EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText(message)));
    EXPECT_FALSE(ranking_row::IsChecked(desk.ReadLines(ranking).at(1)));
    EXPECT_TRUE(IsOver());
    desk.FailWritesTo("");
    // Restores the files, so that each failure below starts from a complete band and shows one
    // message of its own.
    WriteBand(desk, band("1800"), kMonth);
  };
  Open(band("2575"));
  failsWith(" errore imprevisto numero: 13 nella linea : 666   32 Contatta");
  desk.Disk.Remove(Report());
  failsWith(
      "\r Senza di esso il log non si può controllare: eliminalo con [ Solo Classifica ] ---> [ Cancella un"
      " log ],\r che lo rimette in '03 Log da inserire', e inseriscilo di nuovo con il passo 3.");
  desk.Disk.Remove(StoreFile(Store::QsoSum));
  failsWith(" ERRORE non previsto in 'control time'  ");
  desk.FailWritesTo("tempi.txt");
  failsWith(" errore imprevisto numero: 61 nella linea : 777   32 Contatta");
  desk.Disk.Remove(StoreFile(Store::TotalLibrary));
  failsWith(" ERRORE. File NON trovato in 'UNICI'  riga 2000");

  desk.Click("vis_mess");
  // Makes the final save fail after the stages have passed. The check stays at that step, and
  // pressing the button again saves the row without a new start.
  desk.FailWritesTo("_scorta");
  Begin();
  EXPECT_THAT(desk.TakeMessages(), ElementsAre("   LOG SENZA LOCATORI ERRATI ", HasText("primo  qso ore :18:00"),
                                               " LOG SENZA QSO UNICI ", HasText(" aggiorna ")));
  desk.FailWritesTo("");
  desk.Click("aggiorna_punt_class");
  EXPECT_EQ(Saved(), "0 0 1 0.0 0");
}

// A log with doubts needs both stores as much as one without.
TEST_F(LogCheck, AStoreThatWentMissingStopsTheCheckAndSaysWhich) {
  Open(FaultyBand());
  // Without this store the check stops and names the file, but the program goes on; the missing
  // list of entrants below ends the program. In neither case may the row count as checked.
  desk.Disk.Remove(StoreFile(Store::QsoLibrary));
  Begin();
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(testing::AllOf(HasText(" errore imprevisto numero: 53 nella linea : 10  29"),
                                         HasText("manca il file: 2EUlibreria.qso"))));
  EXPECT_FALSE(ranking_row::IsChecked(desk.ReadLines(ranking).at(1)));
  EXPECT_TRUE(IsOver());

  Open(FaultyBand());
  desk.Disk.Remove(StoreFile(Store::Entrants));
  Begin();
  EXPECT_THAT(desk.LastMessage(), HasText(" si tratta della lista dei partecipanti"));
  EXPECT_TRUE(desk.HasEnded());
  EXPECT_FALSE(ranking_row::IsChecked(desk.ReadLines(ranking).at(1)));
}

TEST_F(LogCheck, SomeDamageEndsTheProgram) {
  // The damaged time is in the log of Q3CCC and not in the one being checked. The message has to
  // name Q3CCC as the log to correct.
  Check({{"Q1AAA", {{"Q2BBB"}}}, {"Q3CCC", {{"Q2BBB", "JN55MM", 1, "12A5"}}}});
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText(" il qso :  12A5;Q2BBB;"), HasText("correggi il log , rileggi"),
                                               HasText("il log da correggere è di Q3CCC       ")));
  EXPECT_TRUE(desk.HasEnded());

  Open({{"Q1AAA", {{"Q2BBB"}}}});
  desk.Disk.Remove(StoreFile(Store::Entrants));
  Begin();
  EXPECT_THAT(desk.LastMessage(), HasText(" Programma terminato."));
  EXPECT_TRUE(desk.HasEnded());
}

TEST_F(LogCheck, TheHiddenDecisionsHaveRecordsOfTheirOwn) {
  Check(FaultyBand());
  desk.ClickHidden("not_inlog");
  // One error in five QSOs, from a decision that has already been counted.
  EXPECT_EQ(desk.Text("evidenzia").mid(114), "20.0%   ");
  desk.ClickHidden("check_N_ric");
  desk.ClickRow("Lista_err_orario", 0);
  EXPECT_FALSE(desk.IsEnabled("conf_err_time") || desk.IsVisible("conf_err_RST"));
  desk.ClickHidden("conf_err_RST");
  EXPECT_THAT(Records(), ElementsAre(Fit("  1    Q2BBB       001    NOT IN LOG", 67),
                                     testing::AllOf(HasText("  2    Q3CCC       234    errore num ric."), SizeIs(72))));
  // 15793 less 14448 and 300: both hidden decisions deduct the km of their QSO.
  EXPECT_EQ(desk.Text("QRB_ufficiale_finale"), "1045");
  EXPECT_EQ(desk.Color("unici"), kGreen);
}

// What the generator expects is worked out without the program's code.
void ExpectBandAsGenerated(Desk& desk, const generator::BandMonth& band) {
  const Category category = *CategoryOfCode(band.Category);
  // Plays the check of the whole band and collects the findings it offers, which are compared at
  // the end.
  const std::vector<Finding> offered = CheckBand(desk, category, PlantedIn(band));
  const QStringList rows = desk.ReadLines(desk.Folders.RankingFile(category, kMonth));
  std::vector<Finding> expected;
  for (const generator::Log& log : band.Logs) {
    const QString& call = log.Owner.Call;
    for (const auto& error : FindingsOf(band, call)) expected.push_back({error.Kind, call, error.WorkedCall});
    // ExpectedResult gets one log with its own errors, so those planted in other logs are removed
    // from a copy.
    std::vector<generator::PlantedError> own = band.Errors;
    std::erase_if(own, [&](const generator::PlantedError& error) { return error.Owner != call; });
    const generator::Result result = ExpectedResult(log, own);
    const QString row =
        *std::find_if(rows.begin(), rows.end(), [&](auto& any) { return ranking_row::CallOf(any) == call; });
    // These 23 characters hold the errors, the deducted km and the result. The percentage starts
    // right after them and is not compared.
    EXPECT_EQ(row.mid(91, 23).simplified(),
              QString("%1 %2 %3").arg(result.Errors).arg(result.DeductedKm).arg(result.Km - result.DeductedKm));
  }
  // Order is ignored: the expected list is built log by log from the generator, while the check
  // offers its findings stage by stage.
  EXPECT_THAT(offered, testing::UnorderedElementsAreArray(expected));
}

TEST(GeneratedMonth, TheCheckFindsThePlantedErrorsAndNothingElse) {
  // With zero the expected list is empty, so any finding would be a false alarm; with three in
  // each count, a missed one would show.
  for (const int errors : {0, 3}) {
    const generator::Month month = generator::Generate({.Errors = {errors, errors, errors, errors}});
    // A new Desk for each round keeps the files of one month out of the next. The inputs must be
    // written before the start, and the logs prepared and inserted before a band can be checked.
    Desk desk;
    generator::WriteInputs(month, desk.Folders.ProgramDir());
    desk.Start();
    PrepareLogs(desk);
    InsertLogs(desk);
    for (const generator::BandMonth& band : month.Bands) ExpectBandAsGenerated(desk, band);
  }
}

}  // namespace
}  // namespace lumbo::test
