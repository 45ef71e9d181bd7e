/*
 * Checks the rules by which a received log becomes one fit for the contest, mostly with tables of
 * input and expected output. ADIF text is split into QSOs, which the conversion filters, groups by
 * contest band and writes as EDI lines, giving reasons for those left out. EDI logs are named by
 * category, checked before use, and recomputed. Header lines are known by their place: WithLine
 * counts them from 1 and the lists from 0, so the PCall line is 4 in the one and 3 in the other.
 */
#include "prep/conversion.h"
#include "prep/log_name.h"
#include "prep/pre_check.h"
#include "prep/recomputation.h"
#include "prep/small_logs.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

using namespace prep;

// The conversion closes a log with exactly this. The recomputation writes it with 044 after it,
// followed by the log's own end line if that reads like [END;x].
const QString kEnd = "[END; converter adi to edi by qx9vno]";

// The QSOs of a file whose bands lie on one day each must not need a contest day.
const ContestDayOf kNoDayAsked = [](Category) -> std::optional<QString> {
  // Marks the test as failed without stopping it; the empty answer lets the conversion run to its
  // end.
  ADD_FAILURE() << "the contest day was asked for";
  return std::nullopt;
};

// By default a conversion that asks for the contest day fails the test, so a test whose QSOs of
// one band span several days must pass its own answer.
Conversion ConversionOf(const QString& adif, const ContestDayOf& contestDay = kNoDayAsked) {
  return ConvertToEdi(ReadAdif(adif), contestDay);
}

ConvertedLog Converted(const QString& adif) {
  const Conversion conversion = ConversionOf(adif);
  EXPECT_THAT(conversion.Logs, SizeIs(1));
  // A failed expectation does not leave the function, and front() of an empty list is undefined,
  // so an empty log is returned instead.
  return conversion.Logs.empty() ? ConvertedLog() : conversion.Logs.front();
}

QStringList LinesOf(const std::vector<LeftOutQso>& qsos) {
  QStringList lines;
  for (const LeftOutQso& qso : qsos) lines.append(qso.Line());
  return lines;
}

// The records follow 37 header lines, [Remarks] and [QSORecords;n], and one end line follows them:
// a log of 4 records has 44 lines, of which 4 are taken from index 39.
QStringList RecordsOf(const ConvertedLog& log) { return log.Lines.mid(39, log.Lines.size() - 40); }

TEST(Adif, IsReadByFieldsNotByLines) {
  // A value is as long as its tag says: the 13 characters of the comment take in "<call:5>Q9ZZZ",
  // which is therefore no call. A second call opens a new QSO even without <eor>, and of two modes
  // in one QSO the first stays. Tags with an impossible length are passed over, and a call cut off
  // by the end of the text gives no QSO.
  const std::pair<QString, QString> cases[] = {
      {"export <call:4>none\n<EOH>", ""},
      {"<mode:3>SSB<eoh><CALL:5>Q1BBB\n<Mode:3:E>FT8\r<eor>", "Q1BBB/FT8"},
      {"<mode:3>FT4<call:5>Q1BBB<mode:3>FT8<call:5>Q1CCC", "Q1BBB/FT4 Q1CCC/"},
      {"<comment:13><call:5>Q9ZZZ a < b <call:5>Q1BBB <name:1>Ã¨ <mode:3>FT8", "Q1BBB/FT8"},
      {"<mode:3>FT4<eor><call:5>Q1BBB<mode:x>FT8<mode:-1><mode:99999999999>", "-/FT4 Q1BBB/"},
      {"<mode:3>FT4<eoh><eor><comment:2>no<eor><time_on:4>1812", "-/"},
      {"<call:5>Q1BBB<eor><call:5>Q1C", "Q1BBB/"},
      {"<<>><:><call", ""},
      // Two exports put one after the other: the second header ends none of the first file's records.
      {"<call:5>Q1BBB<eor>WSJT-X ADIF Export <call:3>Q9Z <call:3>Q9Y<eoh><call:5>Q1CCC<eor>", "Q1BBB/ Q1CCC/"},
  };
  for (const auto& [text, expected] : cases) {
    QStringList read;
    // A dash stands for a missing call, so that a QSO without one still shows in the joined text.
    for (const AdifQso& qso : ReadAdif(text)) read.append(qso.Call.value_or("-") + '/' + qso.Mode.value_or(""));
    EXPECT_EQ(read.join(' '), expected) << text.toStdString();
  }
}

TEST(Conversion, WritesTheWholeLog) {
  // The power stands after an <eor>, so it belongs to the record of Q1DDD, and still reaches the
  // header. Q1BBB comes twice: the second record is kept with 0 points and a D, and CQSOs counts 3
  // of the 4.
  const ConvertedLog log =
      Converted(AdifRecord("q1aaa/p", "q1bbb", "jn55ab") + AdifRecord("", "Q1CCC", "JN35") +
                AdifRecord("", "Q1BBB", "JN46") + "<tx_pwr:2>50" + AdifRecord("", "Q1DDD", "JN45AA12", "2M", ""));
  // The month and year come from the date of the QSOs, and the slash of the call, which no file
  // name can hold, becomes an underscore.
  EXPECT_EQ(log.FileName, "144  Mar 24 Q1AAA_P.edi");
  // Locators are brought to the middle of their square, jn55ab to JN55MM, so distances go from
  // square to square, and a station in the own square gives 1 point.
  EXPECT_EQ(log.Lines.join('|'),
            "[REG1TEST;1]|TName= Corvanta FT8|TDate=20240306;20240306|PCall=Q1AAA/P|PWWLo=JN45MM|PExch=|PAdr1=|PAdr2=|"
            "PSect=|PBand=144|PClub=|RName=|RCall=|RAdr1=|RAdr2=|RPoCo=|RCity=|RCoun=|RPhon=|RHBBS=|MOpe1=|MOpe2=|"
            "STXEq=|SPowe=50|SRXEq=|SAnte=|SAntH=1;1|CQSOs=3;1|CQSOP=424|CWWLs=4;0;1|CWWLB=0|CExcs=0;0;1|CExcB=0|"
            "CDXCs=1;0;1|CDXCB=4|CToSc=12|CODXC=Q1BBB;JN55MM;156|[Remarks]|[QSORecords;4]|"
            "240306;1812;Q1BBB;FT8;-10;;+02;;;JN55MM;156;;;;|240306;1812;Q1CCC;FT8;-10;;+02;;;JN35MM;156;;;;|"
            "240306;1812;Q1BBB;FT8;-10;;+02;;;JN46MM;0;;;;D|240306;1812;Q1DDD;FT8;-10;;+02;;;JN45MM;1;;;;|" +
                kEnd);
}

TEST(Conversion, DropsBadQsosAndCountsOnlyWhatItWrites) {
  // The mode tag before Q1EEE claims four characters and so takes in the line end, which makes it
  // a value with a control character. The last record has a power, a locator and a station call
  // but no call worked.
  const QString adif = AdifRecord("Q1AAA", "Q1BBB", "") + AdifRecord("Q1AAA", "Q1BBB") +
                       AdifRecord("Q1AAA", "Q1CCC", "ZZ99") + AdifRecord("Q1AAA", "Q1CCC", "JN56A") +
                       AdifRecord("Q1AAA", "Q1;DD", "IO91") + "<mode:4>FT8\n" + AdifRecord("Q1AAA", "Q1EEE") +
                       "<call:5>Q1FFF<rst_sent:0><eor>" + AdifRecord("Q1AAA", "") +
                       "<band:4>70cm<tx_pwr:2>50<my_gridsquare:4>JN55<station_callsign:5>Q1ZZZ<eor>";
  // The power of 50 stands in the record without a call, so the log gets 500, as it does when no
  // power is given.
  const ConvertedLog log = Converted(adif);
  // A QSO left out makes no later one with the same call a repeat: the log shows no earlier one.
  EXPECT_THAT(RecordsOf(log), ElementsAre(EdiRecord("Q1BBB", "JN55MM", "156")));
  // A record without a call names neither the station nor its locator.
  EXPECT_THAT(log.Lines, testing::IsSupersetOf({"PCall=Q1AAA", "PWWLo=JN45MM", "SPowe=500", "CQSOs=1;1", "CQSOP=156",
                                                "CWWLs=4;0;1", "CDXCB=4"}));
  // The numbers count every record read, the good QSO 2 included, so that the operator can find
  // them in the file. A call is shown only up to its forbidden character: "Q1;DD" as Q1.
  EXPECT_THAT(LinesOf(ConversionOf(adif).LeftOut),
              ElementsAre("QSO 1 Q1BBB: manca il locatore", "QSO 3 Q1CCC: locatore ZZ99 non valido",
                          "QSO 4 Q1CCC: locatore JN56A di 5 caratteri", "QSO 5 Q1: carattere ';' o di controllo",
                          "QSO 6 Q1EEE: carattere ';' o di controllo", "QSO 7 Q1FFF: manca la banda",
                          "QSO 8: manca il call", "QSO 9: manca il call"));
  // Neither record has a call, which is told apart from calls that were all left out for other
  // faults.
  EXPECT_EQ(ConversionOf("<mode:3>FT8<eor><time_on:4>1812<eor>").Failure, Unconvertible::NoQsos);
}

// Each record here would refuse the whole log at step 1 or step 3; a sibling of each is left out already.
TEST(Conversion, LeavesOutARecordThatALaterStepWouldRefuse) {
  const QString good = AdifRecord("Q1AAA", "Q1BBB", "JN55");
  // The first letters of a locator go from A to R, so JS45 is no place on earth, and 256100 would
  // be 25 hours and 61 minutes. The edits match the exact text that AdifRecord writes: if that
  // changes, they do nothing and the record stays good.
  const std::pair<QString, QString> cases[] = {
      {AdifRecord("Q1AAA", QString("Q1CC") + QChar(0x8D), "JN55"), "QSO 2 Q1CC: carattere ';' o di controllo"},
      {AdifRecord("Q1AAA", "Q1CCC", "JS45"), "QSO 2 Q1CCC: locatore JS45 non valido"},
      {AdifRecord("Q1AAA", "Q1CCC", "JN55").remove("<time_on:6>181245 "), "QSO 2 Q1CCC: manca l'ora"},
      {AdifRecord("Q1AAA", "Q1CCC", "JN55").replace("181245", "256100"), "QSO 2 Q1CCC: ora 256100 errata"},
      {AdifRecord("Q1AAA", "Q1CCC", "JN55").replace("<time_on:6>181245", "<time_on:3>812"),
       "QSO 2 Q1CCC: ora 812 errata"},
  };
  for (const auto& [record, reason] : cases) {
    // The good record goes first, so the bad one is QSO 2 in each reason, and the log must come
    // out as if it had not been there.
    const Conversion conversion = ConversionOf(good + record);
    ASSERT_THAT(conversion.Logs, SizeIs(1)) << reason.toStdString();
    EXPECT_THAT(RecordsOf(conversion.Logs[0]), ElementsAre(EdiRecord("Q1BBB", "JN55MM", "156")));
    EXPECT_THAT(conversion.Logs[0].Lines, Contains("CQSOs=1;1"));
    EXPECT_THAT(LinesOf(conversion.LeftOut), ElementsAre(reason));
  }
  // As LoTW writes it: no grid at all. No record would be left, which step 3 refuses.
  const QString noGrids = AdifRecord("Q1AAA").remove("<gridsquare:4>JN55 ");
  // The calls differ so that neither QSO is a repeat of the other: the missing grid alone leaves
  // both out.
  const Conversion lotw = ConversionOf(noGrids + QString(noGrids).replace("Q1BBB", "Q1CCC"));
  EXPECT_EQ(lotw.Failure, Unconvertible::NoValidQsos);
  EXPECT_THAT(LinesOf(lotw.LeftOut), ElementsAre("QSO 1 Q1BBB: manca il locatore", "QSO 2 Q1CCC: manca il locatore"));
  // The other band still gives its log.
  EXPECT_THAT(ConversionOf(good + QString(noGrids).replace("2m", "70cm")).Logs, SizeIs(1));
}

// As the FT8 programs keep it: every band and mode of the station, and grids that were never received.
TEST(Conversion, AStationLogGivesOneLogForEachContestBand) {
  // The band and the grid are given as whole tags, so that a case can leave them out, give a
  // frequency instead, or add further fields.
  const auto mshv = [](const QString& call, const QString& band, const QString& mode, const QString& grid) {
    // "MFSK FT4" for MFSK with that submode; MFSK alone is FT8.
    const QString submode = mode.size() > 5 ? mode.mid(5) : "FT8";
    // The submode follows the five characters of "MFSK ", and its tag counts on a length of three.
    // An empty mode gives a tag of length 0, which is read as no mode.
    const QString modeTags = mode.startsWith("MFSK") ? "<MODE:4>MFSK<SUBMODE:3>" + submode
                                                     : "<MODE:" + QString::number(mode.size()) + '>' + mode;
    // The band stands before the own locator, so a MY_GRIDSQUARE passed along with it comes first
    // and is the one that counts: JN46 for Q1CCC.
    return "<STATION_CALLSIGN:5>Q1AAA<CALL:5>" + call + modeTags + "<QSO_DATE:8>20270106<TIME_ON:6>180000" + band +
           "<MY_GRIDSQUARE:6>JN45FO" + grid + "<EOR>";
  };
  // The header's call is no QSO, so Q1BBB is number 1. Q1EEE has no band but a frequency within 2
  // metres, and goes to that log. RR73 has the shape of a locator but is how FT8 stations sign
  // off, and R-18 is a report, so both count as no grid.
  const QString adif =
      "<PROGRAMID:4>MSHV<CALL:5>Q9ZZZ<EOH>" + mshv("Q1BBB", "<BAND:2>2M", "FT8", "<GRIDSQUARE:4>JN55") +
      // Each band's power and own locator are those of its own QSOs.
      mshv("Q1CCC", "<BAND:4>70CM<TX_PWR:2>10<MY_GRIDSQUARE:4>JN46", "MFSK", "<GRIDSQUARE:4>JN55") +
      mshv("Q1DDD", "<BAND:3>20M", "FT8", "<GRIDSQUARE:4>PM95") +
      mshv("Q1EEE", "<FREQ:7>144.174", "FT8", "<GRIDSQUARE:4>JN35") +
      mshv("Q1FFF", "<FREQ:6>14.074", "FT8", "<GRIDSQUARE:4>PM95") +
      mshv("Q1GGG", "<BAND:2>2m", "SSB", "<GRIDSQUARE:4>JN55") + mshv("Q1HHH", "<BAND:2>2M", "FT8", "") +
      mshv("Q1JJJ", "<BAND:2>2M", "FT8", "<GRIDSQUARE:4>RR73") +
      mshv("Q1KKK", "<BAND:2>2M", "FT8", "<GRIDSQUARE:4>R-18") +
      mshv("Q1LLL", "<BAND:4>23CM", "MFSK FT4", "<GRIDSQUARE:4>JN55") + mshv("Q1MMM", "<BAND:4>70CM", "", "") +
      mshv("Q1NNN", "", "FT8", "<GRIDSQUARE:4>JN55");
  const Conversion conversion = ConversionOf(adif);
  ASSERT_THAT(conversion.Logs, SizeIs(2));
  const ConvertedLog& twoMetres = conversion.Logs[0];
  const ConvertedLog& seventyCentimetres = conversion.Logs[1];
  EXPECT_EQ(twoMetres.FileName, "144  Gen 27 Q1AAA.edi");
  EXPECT_EQ(seventyCentimetres.FileName, "432  Gen 27 Q1AAA.edi");
  // Q1BBB and Q1EEE are left, at 156 points each: 312. The 10 watts of the other band must not
  // show here.
  EXPECT_THAT(twoMetres.Lines,
              testing::IsSupersetOf({"PWWLo=JN45MM", "PBand=144", "SPowe=500", "CQSOs=2;1", "CQSOP=312", "CWWLs=2;0;1",
                                     "CODXC=Q1BBB;JN55MM;156", "[QSORecords;2]"}));
  EXPECT_THAT(seventyCentimetres.Lines, testing::IsSupersetOf({"PWWLo=JN46MM", "PBand=432", "SPowe=10", "CQSOs=1;1",
                                                               "CWWLs=1;0;1", "CODXC=Q1CCC;JN55MM;190"}));
  // MSHV's way of saying FT8 is written as FT8, so that the mode counts as such.
  EXPECT_THAT(RecordsOf(seventyCentimetres), ElementsAre("270106;1800;Q1CCC;FT8;;;;;;JN55MM;190;;;;"));
  EXPECT_THAT(
      LinesOf(conversion.LeftOut),
      ElementsAre("QSO 3 Q1DDD: banda 20M", "QSO 5 Q1FFF: frequenza 14.074 MHz", "QSO 6 Q1GGG: modo SSB",
                  "QSO 7 Q1HHH: manca il locatore", "QSO 8 Q1JJJ: manca il locatore", "QSO 9 Q1KKK: manca il locatore",
                  "QSO 10 Q1LLL: modo FT4", "QSO 11 Q1MMM: manca il modo", "QSO 12 Q1NNN: manca la banda"));
  // The QSO is sound but on a band outside the contest, which has a failure of its own.
  EXPECT_EQ(ConversionOf(mshv("Q1DDD", "<BAND:3>20M", "FT8", "<GRIDSQUARE:4>PM95")).Failure,
            Unconvertible::NoContestQsos);
}

TEST(Conversion, KeepsOnlyTheQsosOfTheBandsContestDay) {
  // Puts the wanted date into the record's text, in place of the 20240306 that AdifRecord writes.
  const auto qso = [](const QString& call, const QString& date, const QString& band) {
    return AdifRecord("Q1AAA", call, "JN55", band).replace("20240306", date);
  };
  const QString adif = qso("Q1BBB", "20270105", "2m") + qso("Q1CCC", "20270106", "2m") +
                       qso("Q1DDD", "20270106", "2m") + qso("Q1EEE", "20270112", "2m") +
                       qso("Q1FFF", "20270113", "70cm");
  QList<Category> asked;
  const Conversion conversion = ConversionOf(adif, [&](Category category) {
    asked.append(category);
    // The day is given as in an EDI record, with two digits for the year, while the QSOs carry
    // 20270106.
    return std::optional<QString>("270106");
  });
  EXPECT_THAT(asked, ElementsAre(Category::Eu2));  // the 432 QSOs lie on one day
  ASSERT_THAT(conversion.Logs, SizeIs(2));
  // The day given for 144 must not touch the other band: Q1FFF, a week later, keeps its own log
  // and is not among those left out.
  EXPECT_THAT(RecordsOf(conversion.Logs[0]), ElementsAre(HasText("270106;1812;Q1CCC"), HasText("270106;1812;Q1DDD")));
  EXPECT_THAT(conversion.Logs[0].Lines, Contains("TDate=20270106;20270106"));
  EXPECT_THAT(conversion.Logs[1].Lines, Contains("TDate=20270113;20270113"));
  EXPECT_THAT(LinesOf(conversion.LeftOut), ElementsAre("QSO 1 Q1BBB: del 2027-01-05 (contest 2027-01-06)",
                                                       "QSO 4 Q1EEE: del 2027-01-12 (contest 2027-01-06)"));
  // Without an answer the conversion fails, although the 70 cm QSOs alone would have needed none.
  EXPECT_EQ(ConversionOf(adif, [](Category) { return std::nullopt; }).Failure, Unconvertible::NoContestDay);
}

TEST(Adif, ReadsUtf16AsWellAsOurCodePage) {
  const QString text = "<call:5>Q1BBB <gridsquare:4>JN55 <eor>";
  // The same text as UTF-16 with a byte order mark, UTF-16 without one, and one byte per
  // character. The mark is that of little-endian text while utf16() gives the machine's own order,
  // so the first case holds on little-endian machines only.
  for (const QByteArray& bytes :
       {QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2),
        QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2), text.toLatin1()}) {
    const auto qsos = ReadAdif(DecodeAdif(bytes));
    ASSERT_THAT(qsos, SizeIs(1));
    EXPECT_EQ(qsos[0].Locator, "JN55");
  }
}

TEST(LogName, ComesFromTheBaseCallAndTheBand) {
  // Each row is a call, a band and the name expected. Prefixes and suffixes around the call go,
  // and so does what follows a tab; characters that a file name cannot hold, and dots, become
  // underscores. A band is known by its exact forms, so 145 gives 2EU but 145.5 no category. Names
  // that begin with 00__ tell what kept the log from getting one.
  const std::array<QString, 3> cases[] = {
      {"n0call", "145", "2EU_n0call.edi"},
      {" n0c all", "144 MHz", "2EU_N0CALL.edi"},
      {"n0call/p", "435", "3EU_N0CALL.edi"},
      {"IV3/N0CALL/P", "1K3", "4EU_N0CALL.edi"},
      {"N0CALL\tx", "1.3 GHz", "4EU_N0CALL.edi"},
      {"N0:..*#", "1296", "4EU_N0____#.edi"},
      {"N0CALL", "145.5", "00__N0CALL no frequenza.edi"},
      {"N0CALL", "2.3 GHz", "00__N0CALL no frequenza.edi"},
      {"N0CALL/ABCDEF", "144", "00__Log non valido.edi"},
      {"A/N0CALL/P/1", "144", "00__call non valido.edi"},
      {"", "144", "00__call non valido.edi"},
  };
  for (const auto& [call, band, name] : cases) {
    // value() throws when there is no name, so that case fails the test too.
    EXPECT_EQ(NameByCategory(EdiLog(call, {}, band), "x.edi", 0).Name.value().FileName(), name);
  }
}

TEST(LogName, TellsWhatIsWrongWithAHeader) {
  const QStringList good = EdiLog("N0CALL");
  // The 3 passed to NameByCategory comes back at the end of the names that tell of a missing key.
  // An empty expectation means that no name is given at all.
  const std::pair<QStringList, QString> cases[] = {
      {WithLine(good, 4, "Call=x"), "2EU_Q1AAA.edi.edi"},
      {WithLine(good, 9, "Section=SO").mid(0, 9), "00__N0CALL manca PSect _ 3.edi"},
      {WithLine(good, 10, "Band=144"), "00__N0CALL manca PBand _ 3.edi"},
      {WithLine(good, 10, "PBAND=144"), ""},
      {good.mid(0, 9), ""},
  };
  for (const auto& [lines, expected] : cases) {
    const auto name = NameByCategory(lines, "144_Q1AAA.edi", 3).Name;
    EXPECT_EQ(name ? name->FileName() : "", expected);
  }
}

TEST(PreCheck, RefusesWithAReasonOrNamesTheMissingKey) {
  const QStringList good = EdiLog("Q1AAA", {EdiRecord("Q1BBB", " jn55ab "), "", EdiRecord("ERROR", "x"),
                                            EdiRecord("Q1BBB", "") + 'D', EdiRecord("Q1CCC", "JN46AA") + ";;"});
  struct Case {
    QStringList Lines;
    QString Suffix;
    QString Said;
  };
  const Case cases[] = {
      {good, "", ""},
      {WithLine(WithLine(good, 3, "-SUP "), 4, "pcall=Q1AAA"), "", ""},
      {WithLine(good, 3, "-SUP"), " - intestazione con programma errato.edi", " riga 3    -SUP\r riga 4    PCall="},
      {WithLine(good, 15, "a;b"), " - mancano punti virgola, no 14.edi", " Nel qso 2 sotto elencato ci sono 1 punti"},
      {WithLine(good, 5, "PWWLo=JN45"), " + manca locatore partenza.edi", ""},
      {WithLine(good, 5, "PWWLo= jn45yy"), " + manca locatore partenza.edi", " Il Locatore di Q1AAA è errato JN45YY\r"},
      {WithLine(good, 17, EdiRecord("Q1CCC", "jn46")), " - qso 4 con locatore non valido.edi",
       "QSO n° 4 nel log di a.edi\r risulta essere \"JN46\""},
      {{}, "", " Attenzione nel log di a.edi manca la riga numero 4  PCall=\r"},
      {WithLine(good, 5, "pwwlo=JN45FO"), "", "numero 5  PWWLo=\r Nel log manca il Locatore."},
      // The recomputation writes PExch and PSect empty where the log lacks them.
      {WithLine(WithLine(good, 6, ""), 9, ""), "", ""},
      {WithLine(good, 10, ""), "", "numero 10  PBand=\r Nel log manca la Frequenza di partecipazione."},
  };
  for (const Case& entry : cases) {
    const PreCheckVerdict verdict = PreCheck(entry.Lines, "/logs/a.edi");
    const Refusal refusal = verdict.Refused.value_or(Refusal());
    // The text comes from the missing key if there is one, else from the refusal, which may carry
    // a suffix without any explanation.
    const QString said = verdict.MissingKey.value_or(refusal.Explanation.value_or(Message()).Text);
    EXPECT_EQ(refusal.Suffix, entry.Suffix);
    // An empty text is found in every other, so the check below would let an unexpected
    // explanation pass; this one does not.
    EXPECT_EQ(said.isEmpty(), entry.Said.isEmpty());
    EXPECT_THAT(said, HasText(entry.Said));
  }
}

TEST(Recomputation, ScoresEachRecordAndCountsTheSquares) {
  // Points are worked out afresh, so the 150 of the first record becomes 156. A call already heard
  // gets 0 whatever its case, and dl/q1aa is the own station Q1AA under a prefix, so its call
  // becomes ERROR. A record that arrives with a D keeps it and is still scored, while one marked
  // ERROR gets 0. Incomplete locators get their MM all the same, but no points.
  const std::pair<QString, QString> records[] = {
      {" 240306 ;10:12;Q1BBB ; FT8;-10;;+02;;; JN55AB;150;; x;;",
       "240306;10:12;Q1BBB ;FT8;-10;;+02;;;JN55MM;156;; x;;"},
      {EdiRecord("q1bbb", "jn55ab"), EdiRecord("q1bbb", "JN55MM", "0")},
      {EdiRecord("Q1AAB", "JN45AA"), EdiRecord("Q1AAB", "JN45MM", "1")},
      {EdiRecord("dl/q1aa", "JN45AA"), EdiRecord("ERROR", "JN45MM", "0")},
      {EdiRecord("Q1CCC", "IO91AA") + 'D', EdiRecord("Q1CCC", "IO91MM", "992") + 'D'},
      {EdiRecord("Q1DDD", "JN55AA") + "ERROR", EdiRecord("Q1DDD", "JN55MM", "0") + "ERROR"},
      {EdiRecord("Q1EEE", ""), EdiRecord("Q1EEE", "MM", "0")},
      {EdiRecord("Q1FFF", "JN"), EdiRecord("Q1FFF", "JNMM", "0")},
  };
  QStringList given;
  QStringList expected;
  for (const auto& [before, after] : records) {
    // An empty line after each record shows that such lines are dropped without disturbing the
    // order.
    given << before << "";
    expected << after;
  }
  expected.prepend("[QSORecords;9]");
  expected.append(kEnd + "044[END;x]");
  // The line added after the end line must not reach the result.
  const Recomputation result = Recompute(EdiLog("Q1AA/P", given) << "after the end", "a.edi");
  EXPECT_EQ(result.Lines.mid(37), expected);
  EXPECT_EQ(result.Lines[4] + ' ' + result.Lines[29], "PWWLo=JN45MM CWWLs=4;0;0");
  EXPECT_THAT(result.Messages, IsEmpty());
}

TEST(Recomputation, RepairsTheHeaderAndSuppliesTheEndLine) {
  const Recomputation result =
      Recompute(WithLine(WithLine(EdiLog(" q1aaa", {}), 12, "[QSORecords:25]"), 13, "[END]"), "a.edi");
  // The key comes out in capitals along with the repaired call.
  EXPECT_EQ(result.Lines[3], "PCALL=Q1AAA");
  EXPECT_EQ(result.Lines[29], "CWWLs=0;0;0");
  // The number 25 stays although the log has no records: the line is mended, not counted again.
  EXPECT_THAT(result.Lines.mid(37), ElementsAre("[QSORecords;25]", kEnd + "044"));
  EXPECT_THAT(result.Messages,
              ElementsAre(" attenzione carattere non valido del qso alla riga 0\r del log di   a.edi\r   \r"
                          " C'è un due punti (:)  al posto del (;) punto e virgola\r"
                          " nella posizione del carattere numero 12\r il programma corregge automaticamente l' errore."
                          "\r  \r qso originale = [QSORecords:25]\r  \r qso corretto  = [QSORecords;25]"));
  // Without a valid own locator no distance can be worked out, so the outcome says so.
  EXPECT_EQ(Recompute(WithLine(EdiLog("Q1AAA"), 5, "PWWLo=ZZ45AA"), "a.edi").Result,
            Recomputation::Outcome::InvalidOwnLocator);
}

// As real contest loggers write it: a mail line or a preamble before, a blank after the first line, PSect where it
// pleased, optional lines missing.
TEST(Recomputation, WritesTheHeaderInTheStandardOrder) {
  const QStringList header{"# From: q1aaa@example.org",
                           "[REG1TEST;1] ",
                           "TName=x",
                           "pcall=Q1AAA",
                           "PSect=SINGLE",
                           "PWWLo=JN45FO",
                           "CsExcs=0",
                           "PBand=144 MHz",
                           "PSect=again",
                           "[Remarks]",
                           "[QSORecords;1]"};
  const Recomputation result = Recompute(header + QStringList{EdiRecord("Q1BBB", "JN55AB"), "[END;x]"}, "a.edi");
  // The 37 standard lines come first, missing ones with an empty value. The other 7 are the five
  // listed below, the record and the end line.
  ASSERT_THAT(result.Lines, SizeIs(37 + 7));
  EXPECT_THAT(result.Lines.mid(0, 10), ElementsAre("[REG1TEST;1]", "TName=x", "TDate=", "pcall=Q1AAA", "PWWLo=JN45MM",
                                                   "PExch=", "PAdr1=", "PAdr2=", "PSect=SINGLE", "PBand=144 MHz"));
  EXPECT_EQ(result.Lines[36], "CODXC=");
  // What has no place in the standard header is kept behind it in its former order. That includes
  // the second PSect, as the first one has taken the place.
  EXPECT_THAT(result.Lines.mid(37, 5),
              ElementsAre("# From: q1aaa@example.org", "CsExcs=0", "PSect=again", "[Remarks]", "[QSORecords;1]"));
}

}  // namespace
}  // namespace lumbo::test
