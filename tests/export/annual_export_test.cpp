/*
 * Runs the yearly export on a simulated desk and reads the saved workbooks and PDF files back. The
 * fixture puts monthly scores into the deposit, Export lets the chain of the window build the
 * annual rankings and publish them, and an optional hook steps in between those stages to lose a
 * file, untick a box or make a write fail. Scores have to be deposited before Export, since the
 * annual rankings are built from them. The desk lives as long as one test, so a second export in
 * the same test meets the files of the first.
 */
#include "common/month.h"
#include "export/annual/alternative_styles.h"
#include "export/annual/annual_sheet.h"
#include "support/month_steps.h"
#include "support/read_back.h"
#include "support/scored_ranking.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

constexpr auto kDone = " Procedura terminata correttamente";

// Q1 scores most.
FinalScores Entrants(int count, const QString& suffix) {
  FinalScores scores;
  // Scores fall by one per place from 4999, which gives Q2GEN 4998 and Q1000GEN 4000; the expected
  // rows further down rest on this.
  for (int place = 1; place <= count; ++place) scores.emplace_back("Q" + QString::number(place) + suffix, 5000 - place);
  return scores;
}

struct AnnualExport : testing::Test {
  void DepositBand(Category band, int general = 3, int hp = 1, int lp = 2) {
    // The suffix tells the three rankings apart in the output: a call such as Q1HP can only come
    // from the HP scores.
    DepositScores(desk, band, RankingKind::General, "MARZO 2024", Entrants(general, "GEN"));
    DepositScores(desk, band, RankingKind::Hp, "MARZO 2024", Entrants(hp, "HP"));
    DepositScores(desk, band, RankingKind::Lp, "MARZO 2024", Entrants(lp, "LP"));
  }

  void Export(Category band, const std::function<void()>& beforeExport = {}) {
    desk.Start();
    BuildYear(desk, band, beforeExport);
  }
  // The chain writes the annual rankings anew, so a file removed before it runs would come back.
  // The hook runs late enough for the loss to last until the export.
  void ExportWithout(Category band, const QString& pattern) {
    Export(band,
           [&] { desk.Disk.RemoveMatching(desk.Folders.CategoryDir(band), pattern + " Classifica Annuale.txt"); });
  }

  // Gives the copy in the program folder; the one in the folder of the band has the same file
  // name.
  QString Published(Category band, const QString& extension) {
    return desk.Path(Info(band).Band + " Classifica Annuale a MARZO 2024" + extension);
  }
  SavedWorkbook Workbook(Category band) { return ReadWorkbook(Published(band, ".xlsx")); }
  // The first entrant's call on each page of the PDF file.
  QStringList PageOpeners(Category band) {
    QStringList calls;
    for (const QStringList& page : ReadPdfPages(Published(band, ".pdf"))) {
      // An entrant's line reads like "36 Q36GEN ...", so the call is the second word. A page
      // without entrants adds an empty string and still counts as a page.
      calls.append(page.filter(" Q").value(0).section(' ', 1, 1));
    }
    return calls;
  }

  Desk desk;
};

TEST_F(AnnualExport, SheetShowsTheWholeYearUnderItsTitleBlock) {
  DepositBand(Category::Eu2);
  for (const QString& month : MonthNames()) {
    // "1E5" has to stay a call and not turn into the number 100000. Twelve months of 999999 make
    // 11999988 points, and the multiplier of 12 months makes 143999856.
    DepositScores(desk, Category::Eu2, RankingKind::Hp, month + " 2024", {{"1E5", 999999}, {"IK2Q1AAAAQRP", 99}});
  }
  Export(Category::Eu2);
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(kDone + ("\r File salvato in   " + desk.Path("Velbo_FT8/2EU")) + "\r e in   " +
                          desk.Folders.ProgramDir() + "\r Nome file :   144 Classifica Annuale a MARZO 2024.xlsx"));
  // One workbook and one PDF file, copied into the folder of the band.
  EXPECT_THAT(desk.List("Velbo_FT8/2EU", "144 Classifica Annuale a *"), SizeIs(2));

  const SavedWorkbook workbook = Workbook(Category::Eu2);
  EXPECT_THAT(workbook.SheetNames(), ElementsAre("2EU-Annuale", "2HP-Annuale", "2LP-Annuale", "144-TUTTO"));
  EXPECT_EQ(workbook.ActiveSheet, "144-TUTTO");
  const SavedSheet& hp = workbook["2HP-Annuale"];
  EXPECT_THAT(hp.Merges, ElementsAre("A1:C1", "A2:Q2", "A3:Q3", "D1:O1", "P1:Q1"));
  EXPECT_EQ(hp.Text("A1") + hp.Text("D1") + hp.Text("P1"), "F.T.8Corvanta2024");
  EXPECT_EQ(hp.Text("A3"), "Info : contest@example.org");
  EXPECT_EQ(hp.Row(4),
            "n°|Call|Gennaio|Febbraio|Marzo|Aprile|Maggio|Giugno|Luglio|Agosto|Settembre|Ottobre|Novembre|Dicembre|"
            "Moltiplier|Punti mesi|Total Score");
  EXPECT_EQ(hp.Row(5), "1|1E5|" + QString("999999|").repeated(12) + "12|11999988|143999856");
  EXPECT_EQ(hp.Row(6), "2|IK2Q1AAAAQRP|" + QString("99|").repeated(12) + "12|1188|14256");
  EXPECT_EQ(hp["Q5"].NumberFormat, "#,##0");
  EXPECT_EQ(hp["A4"].Fill, "solid #fcd4c8");
  EXPECT_EQ(hp.Footer, "FT8 2024 - 0.4.4| Aggiornata a : MARZO |pag. &P di &N");
  EXPECT_EQ(hp.Page, "landscape 88%");
  EXPECT_EQ(hp.Margins, "top 1.50 bottom 0.50 footer 0.80 cm");
  // March is the one month with a score, so the multiplier is 1 and the total equals the points of
  // the month.
  EXPECT_EQ(workbook["2EU-Annuale"].Row(6).remove(' '), "2|Q2GEN|||4998||||||||||1|4998|4998");

  const auto pages = ReadPdfPages(Published(Category::Eu2, ".pdf"));
  // Two pages for three rankings: the PDF of this band starts with HP and has no page for the
  // general ranking, unlike that of 4EU below.
  ASSERT_THAT(pages, SizeIs(2));
  EXPECT_THAT(pages[0], Contains(HasText("999.999 12 11.999.988 143.999.856")));
  EXPECT_EQ(pages[1].last(), "FT8 2024 - 0.4.4 Aggiornata a : MARZO pag. 2 di 2");
}

TEST_F(AnnualExport, CategoryLineShowsTheBandLarge) {
  const exports::AnnualHeading heading{"Categoria   -  144 MHz  -   Classifica annuale", "", RankingKind::Lp};
  const Sheet sheet = exports::BuildAnnualSheet("Annuale", heading, {desk.Folders}, {}, {});
  QStringList runs;
  for (const TextRun& run : sheet.At(2, 1).Runs()) {
    runs.append(QString("%1|%2 %3").arg(run.Text).arg(run.Font.Size).arg(run.Font.Color.name()));
  }
  // The three runs put together give the heading back character for character, blanks included;
  // just the middle part with the band is set in 14 points.
  EXPECT_THAT(runs,
              ElementsAre("Categoria |10 #0000ff", "  -  144 MHz  -   |14 #0000ff", "Classifica annuale|10 #0000ff"));
}

TEST_F(AnnualExport, PagesHold35EntrantsAndBlocksFollowTheBandsOrder) {
  DepositBand(Category::Eu4, 71, 35, 36);
  Export(Category::Eu4);
  EXPECT_THAT(PageOpeners(Category::Eu4), ElementsAre("Q1GEN", "Q36GEN", "Q71GEN", "Q1LP", "Q36LP", "Q1HP"));

  const SavedWorkbook workbook = Workbook(Category::Eu4);
  const SavedSheet& general = workbook["1K3-Annuale"];
  // A page takes 41 rows: four title rows, 35 entrants and two spare rows. The breaks therefore
  // stand above rows 42 and 83, the titles return in rows 83 to 86, and entrant 71 lands in row
  // 87.
  EXPECT_THAT(general.BreaksAbove, ElementsAre(42, 83));
  EXPECT_EQ(general.Row(86), general.Row(4));
  EXPECT_THAT(general.RowHeights.values().mid(0, 5), ElementsAre(50, 25, 18, 15, 12.75));
  EXPECT_EQ(general.RowHeights[86], 15);
  EXPECT_EQ(general.Text("B87"), "Q71GEN");
  // In the combined sheet the next ranking begins four rows below the last entrant of the one
  // before. Q71GEN is in row 87, so LP starts at 91; its 36th entrant goes to a second page at 132
  // and stands in row 136, so HP starts at 140.
  EXPECT_THAT(workbook["4EU-TUTTO"].BreaksAbove, ElementsAre(42, 83, 91, 132, 140));
  EXPECT_EQ(workbook["4HP-Annuale"]["A4"].Fill, general["A4"].Fill);
  EXPECT_EQ(workbook["4LP-Annuale"].Text("A3"), "");
}

TEST_F(AnnualExport, ThousandthEntrantLooksLikeTheFirst) {
  DepositBand(Category::Eu3, 1000);
  Export(Category::Eu3);
  const SavedSheet general = Workbook(Category::Eu3)["432-Annuale"];
  EXPECT_THAT(general.BreaksAbove, SizeIs(12));
  // Title blocks are no longer repeated after the twelfth break: 1000 entrants, 13 blocks of four
  // title rows and 12 gaps of two rows add up to row 1076.
  EXPECT_EQ(general.Row(1076).remove(' '), "1000|Q1000GEN|||4000||||||||||1|4000|4000");
  EXPECT_EQ(general["B1076"].Font, general["B5"].Font);
  EXPECT_EQ(general.RowHeights[1076], general.RowHeights[5]);
}

// The chain of the window builds the three files, so one that is missing was lost since.
TEST_F(AnnualExport, MissingRankingKeepsThePublishedFilesAsTheyWere) {
  for (const Category band : kCategories) {
    DepositBand(band);
    Export(band);
  }
  desk.TakeMessages();
  const auto published = desk.Snapshot();
  // New scores for 3EU make sure that an export which went through by mistake would change its
  // published files.
  DepositBand(Category::Eu3, 5, 2, 3);
  for (const auto& [band, pattern] : {std::pair(Category::Eu3, "3HP"), std::pair(Category::Eu2, "144"),
                                      std::pair(Category::Eu4, "4LP"), std::pair(Category::Eu3, "*")}) {
    ExportWithout(band, pattern);
    EXPECT_THAT(desk.TakeMessages(), ElementsAre(AllOf(HasText(" Esportazione NON eseguita: mancano i file delle"
                                                               " classifiche annuali "),
                                                       HasText("I file pubblicati sono rimasti come erano."))));
    for (const QString& path : published.keys()) {
      // The " a" at the end of the pattern picks the published files and passes over the working
      // "Classifica Annuale.txt" files, which the chain writes again on each run.
      if (path.contains("Classifica Annuale a")) {
        EXPECT_EQ(desk.Snapshot()[path], published[path]) << path.toStdString();
      }
    }
  }
}

TEST_F(AnnualExport, UntickedBoxMeansNoPdfExceptInThe432FolderAndTakesAnEarlierOneAway) {
  for (const Category band : kCategories) DepositBand(band);
  Export(Category::Eu2);
  Export(Category::Eu3);
  desk.TakeMessages();
  DepositBand(Category::Eu2, 4, 2, 3);
  DepositBand(Category::Eu3, 4, 2, 3);
  Export(Category::Eu2, [&] { desk.Click("Check2"); });
  EXPECT_THAT(
      desk.TakeMessages(),
      ElementsAre(AllOf(HasText(kDone), HasText("\r PDF non richiesto: eliminato quello di un' esportazione "
                                                "precedente in\r   " +
                                                desk.Path("Velbo_FT8/2EU") + "\r   " + desk.Folders.ProgramDir()))));
  Export(Category::Eu3, [&] { desk.Click("Check3"); });
  // For 432 the message names the program folder alone, because the PDF in the 3EU folder is
  // written with or without the tick.
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("precedente in\r   " + desk.Folders.ProgramDir())));
  EXPECT_THAT(desk.List("", "*.xlsx"), SizeIs(2));
  EXPECT_THAT(desk.Snapshot().keys().filter(".pdf"), ElementsAre(HasText("3EU/432 Classifica Annuale a MARZO 2024")));
  // The first deposit held a single HP entrant, so Q2HP can only come from the second export.
  EXPECT_THAT(ReadPdfPages(desk.Path("Velbo_FT8/3EU/432 Classifica Annuale a MARZO 2024.pdf"))[0],
              Contains(HasText("Q2HP")));  // written again, with the new year
  Export(Category::Eu2, [&] { desk.Click("Check2"); });
  // The export before this one already took the PDF files away, so there is nothing to delete and
  // nothing to report.
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(Not(HasText("PDF"))));
}

TEST_F(AnnualExport, FailureIsReportedAndLeavesThePublishedFilesAsTheyWere) {
  DepositBand(Category::Eu4);
  Export(Category::Eu4);
  // Other entrant counts than in the first export, so that a file replaced by a failed export
  // would differ from the published one.
  DepositBand(Category::Eu4, 9, 4, 5);

  struct Case {
    QString Extension;
    bool InProgramFolder;
    int Error;
    QString Message;
  };
  const QString inFolder = desk.Path("Velbo_FT8/4EU/1K3 Classifica Annuale a MARZO 2024");
  const QString inProgramFolder = desk.Path("1K3 Classifica Annuale a MARZO 2024");
  const QString mayBeOpen = "\r Forse è aperto in un altro programma: chiudilo e ripeti.";
  for (const Case& failure :
       {Case{".pdf", false, kDiskFull,
             "61 nella linea : 296 101 excel   1k3 mhz Contatta l' autore del software_0.4.4"
             "\r Il disco è pieno: non è stato possibile scrivere " +
                 inFolder + ".pdf."},
        Case{".pdf", true, kPermissionDenied,
             "Accesso negato al file. (forse è aperto da altro prog.)\r File : " + inProgramFolder + ".pdf"},
        Case{".xlsx", false, kOutOfRange, "errore numero 9  riga 5005"},
        Case{".xlsx", true, kFileAccess,
             "75 nella linea : 3120 101 excel   1k3 mhz Contatta l' autore del "
             "software_0.4.4\r File : " +
                 inProgramFolder + ".xlsx" + mayBeOpen}}) {
    QMap<QString, QByteArray> before;
    Export(Category::Eu4, [&] {
      // Taken after the chain has written its working files and before the export begins. The
      // comparison can then cover the whole disk, and a copy that was written before the failure
      // has to be undone as well.
      before = desk.Snapshot();
      desk.Disk.BeforeChange = [&](const QString& path) {
        // The two copies of a file share their name, so the folder decides which of the two writes
        // fails.
        const bool inProgramFolder = FolderOf(path) == desk.Folders.ProgramDir();
        if (path.endsWith(failure.Extension) && inProgramFolder == failure.InProgramFolder)
          throw RunError(failure.Error);
      };
    });
    // Cleared before the next round, whose chain and snapshot must run without a failing disk.
    desk.Disk.BeforeChange = {};
    EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText(failure.Message)));
    EXPECT_TRUE(desk.Snapshot() == before) << failure.Message.toStdString();
  }
}

TEST_F(AnnualExport, UnreadableContestDayIsToldAndTheYearIsPublishedAllTheSame) {
  DepositBand(Category::Eu2);
  Export(Category::Eu2, [&] { desk.Block("Velbo_FT8/2EU/2EU data contest.dat"); });
  // Both messages are expected: the unreadable day is a warning, and the export still runs to its
  // end.
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("2345 File della data (2EU)inestistente."), HasText(kDone)));
  EXPECT_THAT(Workbook(Category::Eu2).SheetNames(), Contains("2EU-Annuale"));
}

TEST_F(AnnualExport, AlternativeStyleHasAShorterFirstPageAndItsNotes) {
  Sheet sheet("Annuale");
  for (int place = 1; place <= 66; ++place)
    sheet.SetValue({place + exports::kTitleRows, 1}, static_cast<double>(place));
  sheet.SetValue("G3", QString("Info : here"));
  // Titles are formatted before they are repeated, so the blocks on later pages show the same runs
  // as the first.
  exports::FormatTitleRowsAlt(sheet);
  exports::RepeatTitleBlocksOld(sheet);
  exports::WriteQsoErrorNote(sheet);
  exports::WriteNotApplicableNote(sheet, 85);
  // The first page has room for 30 entrants and ends at row 36; the second takes 35 in 41 rows.
  // Entrant 66 thus opens the third page, in row 82 under the titles of rows 78 to 81.
  EXPECT_TRUE(sheet.HasPageBreakAbove(37) && sheet.HasPageBreakAbove(78));
  EXPECT_THAT(sheet.At(80, 1).Runs(), SizeIs(3));
  EXPECT_EQ(std::get<double>(sheet.At(82, 1).Value), 66);
  // This note finds its own place, two rows below the last entrant, while the row of the other
  // note is passed in.
  EXPECT_THAT(std::get<QString>(sheet.At(84, 7).Value), HasText("QSO Error"));
  EXPECT_THAT(std::get<QString>(sheet.At(85, 7).Value), HasText("Non Applicabile"));
}

}  // namespace
}  // namespace lumbo::test
