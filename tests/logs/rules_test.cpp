/*
 * Runs prepared contest logs through the reader and pins down what comes out: the outcome, the
 * messages, the name under which a refused log is set aside, the score and the ranking row. Many
 * logs start from one sound log and are altered by a chain of edits, then pass through one helper
 * that fixes the contest day and the options, so that a case differs from its neighbours by its
 * fault. The later tests turn to the fixed-width lines of the QSO stores and of the error report,
 * in part by writing a line and parsing it back.
 */
#include "common/ranking_row.h"
#include "logs/error_report.h"
#include "logs/insertion.h"
#include "logs/reading/header_checks.h"
#include "logs/reading/log_reader.h"
#include "support/prepared_log.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

using edi::Key;
using namespace logs;

// From JN45MM it is 156 km to JN55MM and 111 km to JN44MM.
PreparedLog Good() { return PreparedLog("Q1AAA").Qso("Q1BBB", "JN55MM"); }

// The path goes in beside the lines, so that the name is judged as well as the content. The
// contest day is the one in the sound log's record, and no log counts as inserted before, so that
// neither decides a case that tests something else.
Reading Read(const PreparedLog& log, const QString& name = "2EU_Q1AAA.edi", bool foreignLogs = true) {
  return ReadLog(
      "/inbox/" + name, log.Lines,
      {.ContestDay = "240306", .ForeignLogsEnabled = foreignLogs, .IsInserted = [](const Station&) { return false; }});
}

// Keeps the order of the messages, since the tests compare them by position.
QStringList Said(const Reading& reading) {
  QStringList texts;
  for (const Message& message : reading.Judgement.Messages) texts.append(message.Text);
  return texts;
}

// A row states the review name, the number of messages and a fragment of each. Where a row holds
// two faults it shows which is told: with the bad locator JN5Z in QSO 2 and no mode in QSO 3, the
// one message expected is about QSO 3.
TEST(Reader, RefusesEachFaultUnderItsName) {
  struct Case {
    PreparedLog Log;
    // Some reasons put the category in front. It is taken from the header and not from the file
    // name, and it is cleaned: a PSect of "../4EU" gives "___4EU", which cannot lead into another
    // folder.
    QString ReviewName;  // "*" for the log's name
    // One fragment for each expected message, in order. At least one is needed, because the trace
    // in the loop takes the first.
    QStringList Messages;
    // The defaults of the last two members let a row spell out the name or the switch only where
    // the case depends on it.
    QString Name = "2EU_Q1AAA.edi";
    bool ForeignLogs = true;
  };
  // Closes the messages of each row filed as bad_Title_, and of no other row.
  const QString interrupted = " lettura  interrotta";
  PreparedLog empty = Good();
  empty.Lines.clear();
  // The closing line gives way to the separator of a mail signature. The reader then meets it
  // among the records and tells it alone, not the line after it.
  PreparedLog signedByMail = Good().WithLine(-1, "-- ");
  signedByMail.Lines.append("Inviato dal mio telefono");
  PreparedLog withoutRecords = Good();
  withoutRecords.Lines.removeAt(39);
  PreparedLog withEmptyLine = Good();
  withEmptyLine.Lines.insert(40, "");
  const std::vector<Case> cases{
      {Good().WithLine(40, "240307;1800;Q1BBB"), "* -_- bad_data_qso.edi", {"è : <2024-03-07 >"}},
      {Good().Qso("Q1CCC", "JN44MM").WithLine(40, ""), "* -_- bad_data_qso.edi", {"è : <20 r-ig-a  >"}},
      {Good().WithLine(1, "[REG1TEST;1] "), "* -_- bad_Title_.edi", {"ci sono 13 e non 12", interrupted}},
      {Good().WithLine(1, "[REGITEST;1]"),
       "* -_- bad_Title_.edi",
       {"-[REGITEST;1]- invece di -[REG1TEST;1]-", interrupted}},
      // A header line that cannot be read sends the log away with the line, so that the next one can be read.
      {Good().WithLine(7, ""), "* -_- bad_Title_.edi", {"alla riga 7 ci deve essere PAdr1= seguito", interrupted}},
      {Good().WithLine(39, "[QSORecords]"),
       "* -_- bad_Title_.edi",
       {"nella riga [QSORecords] manca il numero", interrupted}},
      {Good().With(Key::PWWLo, "JN45"), "* -_- bad_Title_.edi", {"invece ho trovato : PWWLo=JN45", interrupted}},
      {Good().With(Key::PWWLo, ""), "* -_- bad_Title_.edi", {"NON c'è dichiarato il locatore", interrupted}},
      {Good().WithLine(30, "CWWLs"),
       "* -_- bad_Title_.edi",
       {"alterati riga 30", "riga 30 ci deve essere CWWLs=", interrupted}},
      {Good().WithLine(34, "CDXCs"), "* -_- bad_Title_.edi", {"alterati riga 33", "riga 34", interrupted}},
      {Good().With(Key::CWWLs, ";0;1"),
       "* -_- bad_Title_.edi",
       {"riga 30 (CWWLs=) ci devono essere solo numeri", interrupted}},
      {Good().With(Key::CQSOs, "1,1"),
       "* -_- bad_Title_.edi",
       {"riga 28 (CQSOs=) ci devono essere solo numeri interi, separati da ';'\r invece ho trovato : CQSOs=1,1",
        interrupted}},
      {empty, "* -_- bad_Title_.edi", {"assicurati che sia un file .EDI", interrupted}},
      {Good().WithLine(2, "x").WithLine(4, "y").WithLine(9, "z"),
       "* -_- bad_Title_.edi",
       {"riga 2 ci deve essere il nome contest  < TName >    invece ho trovato : x", "riga 4", interrupted}},
      {Good().WithLine(39, "[QSORecords;0]"), "* -_- qso a zero.edi", {"i qso sono ZERO"}},
      {signedByMail,
       "* -_- bad_data_qso.edi",
       {"tra i qso c'è una riga che non è un qso : <-- >  (manca la riga [END ?)"}},
      {Good(), "* -_- call senza numero.edi", {"non c'è il numero"}, "2EU_QAAA-1.edi"},
      {Good(), "* -_- call senza numero.edi", {"non c'è il numero"}, "2EU_DL_Q1AAA.edi", false},
      {Good().With(Key::PCall, "DL/Q1AAA"), "* -_- call no numero.edi", {"non ha il numero"}, "2EU_Q1AAA.edi", false},
      {Good().With(Key::PCall, " "), "* -_- call no numero.edi", {"non ha il numero"}},
      {Good().With(Key::CQSOs, ";1"), "* -_- manca numero qso.edi", {"dichiarati ZERO qso"}},
      {Good().With(Key::CQSOP, "156 "), "* -_- manca punteggio.edi", {"è stato trovato : CQSOP=156 "}},
      {Good().With(Key::CQSOP, ""),
       "* -_- manca punteggio.edi",
       {"manca il numero del punteggio dichiarato.\r Questo dato NON è optional, è calcolato dal programma utilizzato "
        "\r per generare il file edi e non deve essere mancante\r Questo log non può essere inserito.\r \r Inserisci "
        "in "
        "quella riga la somma dei punti (km) dei qso del log,"}},
      {Good().WithLine(36, "ctosc="), "* -_- no totale punti.edi", {"alla riga 36"}},
      {Good().With(Key::CODXC, "a;b").With(Key::PSect, "../4EU"), "___4EU * -_- noDX no PuntiV.edi", {"riga CODXC"}},
      {Good().With(Key::CQSOs, "2"), "* -_- qso validi magg dei tot.edi", {"sono maggiori del numero"}},
      {Good().WithLine(39, ""), "* -_- qso validi magg dei tot.edi", {"NON è stato trovata la riga"}},
      {withEmptyLine, "* -_- n qso errati.edi", {"qso dichiarati= 1   qso letti =2"}},
      {Good().WithLine(39, "[QSORecords;99999999999999999999999]"),
       "* -_- n qso errati.edi",
       {"riga    [QSORecords;99999999999999999999999]\r"}},
      {Good().WithLine(-1, "[END;  converter adi to edi"), "* -_- no ricalcolo.edi", {"ricalcolo del qrb"}},
      {withoutRecords, "2EU * -_- log_errato.edi", {"non ci sono qso"}},
      {Good().Record("Q1CCC;;;;;;;JN44MM;1;"), "2EU * -_- log_errato.edi", {"240306;1800;Q1CCC; 1 ; 59;..."}},
      // The log does not go in, so the locator's "inserito ugualmente" would tell another outcome.
      {Good().Qso("Q1CCC", "JN5Z").Record("Q1DDD;;;;;;;JN44MM;1;"),
       "2EU * -_- log_errato.edi",
       {"il qso n° 3 è privo del modo di emissione."}},
      {Good().Record("Q1CCC;FT8;;;;;;JN44MM;1;"), "* -_- correggi qso.edi", {"validi a log che sono  2"}},
      {Good().Qso("Q1BBB", "JN55MM").Qso("ERROR", ""), "* -_- correggi qso.edi", {"sostituisci 3   con   1"}},
      {Good().Qso("Q1CCC", "JN5Z").With(Key::CQSOs, "1"), "* -_- correggi qso.edi", {"validi a log che sono  2"}},
      {Good().Qso(" ", "JN44MM"), "* -_- correggi qso.edi", {"sostituisci 2   con   1"}},
      {Good(), "*-_-nome e cat diverse.edi", {"[2EU] categoria nel nome file = [3eu]"}, "3eu_Q1AAA.edi"},
      // What the check could not read, and a log that would score nothing, are told once and sent away.
      {Good().WithLine(40, "240306;17x5;Q1BBB;FT8;-10;;-12;;;JN55MM;100;;;;"),
       "* -_- ora qso errata.edi",
       {" ATTENZIONE il qso n° 1 ha l'ora '17X5', che deve essere di 4 cifre (HHMM)\r 240306;17X5;Q1BBB"}},
      {Good().Qso("Q1CCC", "JN5Z").WithLine(41, "240306;123;Q1CCC;FT8;-10;;-12;;;JN5Z;100;;;;"),
       "* -_- ora qso errata.edi",
       {"il qso n° 2 ha l'ora '123'"}},
      {Good().WithLine(40, "240306;2560;Q1BBB;FT8;-10;;-12;;;JN55MM;100;;;;"),
       "* -_- ora qso errata.edi",
       {"l'ora '2560', ma le ore vanno da 00 a 23"}},
      {Good().WithLine(40, "240306;1860;Q1BBB;FT8;-10;;-12;;;JN55MM;100;;;;"),
       "* -_- ora qso errata.edi",
       {"l'ora '1860', ma i minuti vanno da 00 a 59"}},
      {PreparedLog("Q1AAA").Qso("Q1BBB", "JN5Z").Qso("Q1CCC", ""),
       "* -_- punteggio zero.edi",
       {"ZERO: nessun qso vale dei punti.\r qso con il locatore sbagliato : 2,"}},
      {Good().With(Key::PCall, QString("Q1AAA") + QChar(1)), "* -_- call non valido.edi", {"call trovato : Q1AAA<01>"}},
      // A byte that the code page leaves undefined reads as a control character too.
      {Good().With(Key::PCall, QString("Q1AAA") + QChar(0x81)),
       "* -_- call non valido.edi",
       {"call trovato : Q1AAA<81>"}},
      {Good().With(Key::PCall, "Q1A;AA"), "* -_- call non valido.edi", {"call trovato : Q1A;AA"}},
      // A record that cannot be taken is told alone, named, and its log leaves the inbox.
      {Good().Qso("Q1CCC", "JN5Z").Qso(QString("Q1D") + QChar(0) + "D", "JN44MM"),
       "* -_- call non valido.edi",
       {" ATTENZIONE il call del qso n° 3 contiene caratteri di controllo\r 240306;1800;Q1D<00>D;"}},
      {Good().Qso("Q1CCC", "JN5Z").Qso("q1aaa", "JN45MM"),
       "2EU * -_- log_errato.edi",
       {"Sostituisci Q1AAA con 'ERROR'     qso numero 3"}},
      {Good().Qso("Q1CCC", "JN5Z").Record("Q1DDD;FT8;;;;;;JN44MM;1"),
       "2EU * -_- log_errato.edi",
       {" ATTENZIONE il qso n° 3 ha meno campi di un qso (15, separati da ';')\r 240306;1800;Q1DDD;FT8;"}},
  };
  for (const Case& each : cases) {
    // Names the row in a failure, as all rows share the same assertions.
    SCOPED_TRACE((each.ReviewName + each.Messages.first()).toStdString());
    const Reading reading = Read(each.Log, each.Name, each.ForeignLogs);
    // Fatal, because the next line dereferences the reason.
    ASSERT_EQ(reading.Judgement.Result, Outcome::Refused);
    EXPECT_EQ(ReviewName(*reading.Judgement.Reason, "*", reading.Header.CurrentCategory()), each.ReviewName);
    // Fatal as well: with fewer messages than fragments the loop would index past the end. It also
    // catches an extra message, which no fragment would reveal.
    ASSERT_THAT(Said(reading), SizeIs(each.Messages.size()));
    for (qsizetype n = 0; n < each.Messages.size(); ++n) EXPECT_THAT(Said(reading)[n], HasText(each.Messages[n]));
  }
}

// "Controll log" comes close to a section that the reader knows. It answers with the spelling it
// wants and with Failed, which is an outcome apart from Refused.
TEST(Reader, LeavesALogThatItCannotMakeOut) {
  const std::vector<std::pair<PreparedLog, QStringList>> cases{
      {Good().With(Key::PSect, "Controll log"), {"vuole essere Control log"}},
  };
  for (const auto& [log, messages] : cases) {
    const Reading reading = Read(log);
    EXPECT_EQ(reading.Judgement.Result, Outcome::Failed);
    ASSERT_THAT(Said(reading), SizeIs(messages.size()));
    for (qsizetype n = 0; n < messages.size(); ++n) EXPECT_THAT(Said(reading)[n], HasText(messages[n]));
  }
}

TEST(Reader, TheQsoBlockFollowsTheLastLineThatOpensIt) {
  const Reading reading = Read(Good().WithLine(38, "[QSORecords;7]"));
  EXPECT_EQ(reading.Judgement.Result, Outcome::Accepted);
  EXPECT_THAT(Said(reading), IsEmpty());
}

TEST(Reader, JudgesNamesAndBands) {
  // No value means no objection. A hyphen or a blank separates as well as an underscore, and small
  // letters are taken.
  for (const char* name : {"2eu-q1aaa.edi", "4EU Q1AAA.edi"}) EXPECT_FALSE(CheckFileName(name)) << name;
  for (const char* name : {"2EU", "2EU.edi", "5EU_Q1AAA.edi"})
    EXPECT_EQ(CheckFileName(name)->Reason, Refusal::FileName);
  // The name already bears the " -_- " mark of a review name, and the result is Failed instead of
  // a refusal.
  EXPECT_EQ(CheckFileName("2EU_Q1AAA.edi -_- x.edi")->Result, Outcome::Failed);

  // Asks the header alone, without a full reading, whether the declared band leads to a category.
  const auto fits = [](const char* category, const char* band) {
    return LogHeader(Good().Of(category, band, {}).Lines).CategoryOfBand().has_value();
  };
  EXPECT_TRUE(fits("2EU ", "145 MHz") && fits("3EU", "430") && fits("4EU", "1K3") && fits("4EU", "1.3 GHz"));
  // Small letters in "2eu" are not taken here, unlike in a file name, and an empty band fits
  // nothing.
  EXPECT_FALSE(fits("2EU", "432") || fits("2eu", "144") || fits("2IT", "144") || fits("3EU", ""));
}

// The nine records are numbered from 1 in the notes below. WithLine(-2) overwrites the record
// appended just before it, as the last line is the closing one, and so gives that record a form of
// its own.
TEST(Reader, OnlyValidQsosScore) {
  const Reading reading = Read(PreparedLog("q1aaa-p", "jn45mm12")
                                   .Record("Q1CCC;FT8;;;;;error;JO45MM;1;")
                                   .Qso("Q1BBB", "jn55")
                                   .Record("q1bbb;FT4;;;;;;JN55MM;1;")
                                   .Qso("Q1CCC", "JN44MM")
                                   .WithLine(-2, "240306;1800;Q1CCC;FT8;;;;;;JN44MM;1;\tERROR")
                                   .Record("Q1CCC;FT8;;;;;;;0;;;;D")
                                   .Record("ERROR;;;;;;;;0;;;;D")
                                   .Qso("Q1DDD", "JN45")
                                   .Qso("Q1EEE", "JN4")
                                   // A cancelled QSO as a contest logger writes it, without a time.
                                   .Record("x")
                                   .WithLine(-2, "240306;;ERROR;3;59;038;;;;JN89VQ;0;;;;"));
  // A wrong locator costs the QSO its points but does not keep the log out.
  EXPECT_EQ(reading.Judgement.Result, Outcome::Accepted);
  EXPECT_THAT(Said(reading), ElementsAre(HasText("Il locatore JN4 del QSO n° 8 di Q1EEE è SBAGLIATO.")));
  // The owner is normalised: "q1aaa-p" becomes "Q1AAA/P", and "jn45mm12" is cut to six characters
  // in capitals.
  EXPECT_EQ(reading.Owner.Call + reading.Owner.Locator, "Q1AAA/PJN45MM");
  const QsoBlock& block = reading.Block;
  // Record 2 gives 156, its short JN55 counting like JN55MM. Record 4 gives 111, as the ERROR
  // behind its points does not cancel it. Record 7 gives 1, lying in the owner's own square.
  // Record 8 has the wrong locator and adds nothing.
  EXPECT_EQ(block.RecomputedScore, 156 + 111 + 1);
  // The errors are records 1, 6 and 9, the doubles 3 and 5. Modes are counted whether or not a QSO
  // scores: FT8 in 1, 2, 4, 5, 7 and 8, FT4 in 3.
  EXPECT_THAT((std::array{block.ErrorQsoCount, block.DoublesDetected, block.Ft8QsoCount, block.Ft4QsoCount}),
              ElementsAre(3, 2, 6, 1));
  // JO45MM in record 1 lies much farther away, but that record is cancelled.
  EXPECT_EQ(block.DxLocator, "JN55");
}

TEST(Reader, TakesALogOfAnyLength) {
  PreparedLog log("Q1AAA");
  // Each call differs, so that no QSO is a double and each one scores 156.
  for (int n = 0; n < 12000; ++n) log.Qso("Q" + QString::number(n), "JN55MM");
  const Reading reading = Read(log);
  EXPECT_EQ(reading.Judgement.Result, Outcome::Accepted);
  // 12000 times 156 is 1872000. The blanks belong to the column and are compared too.
  EXPECT_EQ(Field(NewRankingRow(reading), ranking_row::kScore), " 1872000  ");
}

TEST(Reader, DeclarationsReachTheRankingRow) {
  const auto field = [](Key key, const char* value, Column column) {
    return Field(NewRankingRow(Read(Good().With(key, value))), column);
  };
  // An empty power is entered as 500, a unit is dropped, and a decimal comma becomes a point.
  EXPECT_EQ(field(Key::SPowe, "", ranking_row::kPower), " 500 ");
  EXPECT_EQ(field(Key::SPowe, "100 W", ranking_row::kPower), " 100 ");
  EXPECT_EQ(field(Key::SPowe, "2,5", ranking_row::kPower), " 2.5 ");
  // Neither declaration leaves its column blank: both come out as 0, filled up to the column's
  // width.
  EXPECT_EQ(field(Key::SAntH, "10;120m", ranking_row::kAltitude), "0    ");
  EXPECT_EQ(field(Key::CWWLs, ";;", ranking_row::kDeclared), " 0        ");
}

TEST(Reader, ComparesTheDeclaredTotal) {
  const auto text = [](qint64 declared, qint64 recomputed) {
    const ScoreDifference difference = CompareScores(declared, recomputed);
    return difference.Sign + QString::number(difference.Points) + ' ' + difference.Percentage;
  };
  // The sign is that of declared minus recomputed, and the percentage refers to the recomputed
  // score: 1000 of 3000 is 33,3, while 1000 of 2000 would be 50. For 37 of 3000 it is 1,233, shown
  // as 1,23.
  EXPECT_EQ(text(2000, 3000), "-1000 -33,3 %");
  EXPECT_EQ(text(3037, 3000), "+37 1,23 %");
  EXPECT_EQ(text(3000, 3000), "0 0 %");
}

TEST(Stores, ShortLocatorsGiveNoLine) {
  const Station owner{"Q1AAA", "JN45MM"};
  // Empty points are written as 0, so that the line still ends in a number.
  EXPECT_EQ(qso_library::Line(owner, {"Q1BBB", "JN55", ""}), "Q1AAA       Q1BBB       JN55 0");
  // Three characters are too few for this store. The next one refuses even four, with the points
  // given.
  EXPECT_FALSE(qso_library::Line(owner, {"Q1BBB", "JN5", "1"}));
  EXPECT_FALSE(total_library::Line(owner, {"Q1BBB", "JN55", "156"}));
  // The exact word DELETED earns this short record a line; one wrong letter loses it.
  EXPECT_TRUE(qso_sum::Line(owner, "240306;DELETED"));
  EXPECT_FALSE(qso_sum::Line(owner, "240306;DELETET"));
}

// Six characters come back whole, even with a blank among them, as in "JN 5MM". Longer ones are
// cut to six, and a blank at any length but six brings back the mark.
TEST(Stores, ALocatorOfAnyLengthLeavesThePointsReadable) {
  // A blank would end a locator of another length: the mark stands for it.
  const QList<std::pair<QString, QString>> cases{{"JN55MM", "JN55MM"}, {"JN55", "JN55"},       {"JN55M", "JN55M"},
                                                 {"JN 5MM", "JN 5MM"}, {"JN55MM12", "JN55MM"}, {"JN 45MM", "*"},
                                                 {"J 999999", "*"},    {"JN 45", "*"}};
  for (const auto& [logged, read] : cases) {
    // value() throws where there is no line, so the test also demands that each of these locators
    // gets one.
    const LibraryQso qso = qso_library::Parse(qso_library::Line({"Q1AAA"}, {"Q1BBB", logged, "156"}).value());
    EXPECT_EQ(qso.Locator, read);
    // The digits behind the blank in "J 999999" must not be taken for the points.
    EXPECT_EQ(qso.Points, 156) << logged.toStdString();
  }
}

TEST(ErrorReport, OnlyARecordWithACorrectValueExcludesItsQso) {
  namespace report = error_report;
  const QString locator = report::RecordLine({123, "Q1BBB", "007", report::kLocatorError, "JN55", "JN56       -"});
  // The sequence 123 appears as 12 in a locator error, while the time error below shows all three
  // digits: the layout depends on the kind.
  EXPECT_EQ(locator, "  12   Q1BBB       007    errore locator    JN55        JN56       -");
  EXPECT_EQ(report::RecordLine({.Sequence = 123, .Kind = report::kTimeError}).left(7), "  123  ");
  // JN56 stands in the place of the correct value, so the QSO is excluded. The other record has
  // just blanks and a dash there.
  EXPECT_TRUE(report::ExcludesQso(locator));
  EXPECT_FALSE(report::ExcludesQso(report::RecordLine({3, "Q1DDD", "", "NOT in LOG", "", "           -"})));
}

}  // namespace
}  // namespace lumbo::test
