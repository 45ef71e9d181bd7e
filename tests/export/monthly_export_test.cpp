/*
 * Drives the monthly export through its window on a simulated desk and reads back the workbook,
 * its copies and the PDF files. A test puts ranking files on the disk, Open starts the program and
 * shows the export window, and Export runs it, returns to the main window and hands over the
 * messages shown. Rankings are read when the export button is clicked, so a test may still change
 * them after Open. Later tests cover the cleaning up of earlier exports, unscored rankings,
 * failing writes and errors that end the program. A few call the sheet, date and error functions
 * directly, without the window.
 */
#include "export/monthly/monthly_export.h"

#include <QAction>

#include "common/ranking_row.h"
#include "common/ui/controls.h"
#include "export/monthly/area_table.h"
#include "export/monthly/export_failure.h"
#include "export/monthly/monthly_sheets.h"
#include "export/monthly/title_block.h"
#include "export/publishing.h"
#include "generator/month.h"
#include "support/check_steps.h"
#include "support/month_steps.h"
#include "support/read_back.h"
#include "support/scored_rankings.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

using enum Category;
using enum RankingKind;

constexpr const char* kSuccess = " Procedura terminata correttamente.";
// Cells are joined with "|" as the read-back rows are. Of the 16 titles, the eighth is three
// blanks and the thirteenth is empty, and both have to stay for the later ones to keep their
// columns.
constexpr const char* kColumnTitles =
    "n°|Call|Loc|PWR|QSO|Squares|Punti (Declared)|   |Score  qrb|Error|H/L|Unici||Squares validi|Qso validi|Punti Mese";

struct MonthlyExport : testing::Test {
  QString RankingFile(Category category, RankingKind kind = General) {
    return desk.Folders.RankingFile(category, "MARZO 2024", kind);
  }

  void Open() {
    desk.Start();
    // Switched off by hand, so a test that finds it enabled afterwards knows that the export did
    // it.
    desk.Find<QAction>("Carica_classifica")->setEnabled(false);
    desk.Click("CLA_mese_excel");
  }

  // From the open window back to the main one; returns what was said.
  QStringList Export() {
    desk.Click("crea_cla_band_xls_01");
    desk.Click("torna_casa");
    return desk.TakeMessages();
  }

  // The bands that were exported are part of the file name, so asking for "144 432" also checks
  // which bands went in.
  SavedWorkbook Saved(const QString& bands) {
    return ReadWorkbook(desk.Path(bands + " Classifica Mese di MARZO 2024.xlsx"));
  }
  QList<QStringList> Pdf(const QString& code) {
    return ReadPdfPages(desk.Path(code + " Classifica Mese di MARZO 2024.pdf"));
  }

  // For each page: the sheet's title, and the calls of its first and last entrants.
  QStringList PdfOutline(const QString& code) {
    QStringList outline;
    for (const QStringList& page : Pdf(code)) {
      const QStringList entrants = page.filter(" JN45 ");
      // Gives, for example, "Categoria HP - 144 MHz - MARZO: Q1HP-Q60HP". A page without entrants
      // ends in ": -", because value() returns an empty string for an index outside the list, and
      // a page without a title begins with ": ".
      outline.append(page.filter(" MARZO").join("") + ": " + entrants.value(0).section(' ', 1, 1) + '-' +
                     entrants.value(entrants.size() - 1).section(' ', 1, 1));
    }
    return outline;
  }

  QMap<QString, QByteArray> Published() {
    QMap<QString, QByteArray> files = desk.Snapshot();
    for (const QString& path : files.keys()) {
      // Ranking files are named "Classifica Mensile" and so drop out, as do the temporary
      // workbooks. The record of what was published contains the pattern and stays in.
      if (!path.contains("Classifica Mese di")) files.remove(path);
    }
    return files;
  }

  Desk desk;
};

TEST_F(MonthlyExport, WritesTheWorkbookItsCopiesAndThePdfFiles) {
  PutScoredRankings(desk, Eu2, 60, 140);
  PutScoredRankings(desk, Eu3, 2, 3);
  PutScoredRankings(desk, Eu4, 1, 2);
  desk.WriteLines("Velbo_FT8/old.mes", {});
  Open();
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_15_Excel_mese"));
  // Opening the window already deletes the leftover .mes file, before anything is exported.
  EXPECT_FALSE(desk.Exists("Velbo_FT8/old.mes") || desk.IsVisible("Bar1"));
  desk.Screenshot("FT8_15_Excel_mese", "export_open");

  desk.Click("crea_cla_band_xls_01");
  desk.Screenshot("FT8_15_Excel_mese", "export_done");
  const QString name = "144 432 1K3 Classifica Mese di MARZO 2024.xlsx";
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(kSuccess + ("\r File salvato in     : " + desk.Folders.ProgramDir()) +
                                               "\r Nome File excel : " + name));
  EXPECT_EQ(desk.Text("N_bar1") + desk.Text("LBL_tempo"), "53 Elaborazione Effettuata in  0,00  secondi");
  EXPECT_EQ(desk.Color("torna_casa"), kRed);
  EXPECT_FALSE(desk.IsVisible("crea_cla_band_xls_01"));
  desk.Click("torna_casa");
  EXPECT_TRUE(desk.IsTicked("CLA_mese_excel") && desk.IsEnabled("Carica_classifica"));

  const SavedWorkbook book = Saved("144 432 1K3");
  EXPECT_EQ(book.SheetNames().join(' '),
            "2EU-144 3EU-432 4EU-1K3 2HP-144 2LP-144 3HP-432 3LP-432 4HP-1K3 4LP-1K3 2EU-TUTTO 3EU-TUTTO 4EU-TUTTO");
  EXPECT_EQ(book.ActiveSheet, "4EU-TUTTO");
  // The combined sheet of 2EU holds HP and LP without the general ranking. The 60 HP entrants end
  // in row 64, so LP starts four rows lower at 68; its pages of 66 rows put the next breaks at 134
  // and 200.
  EXPECT_THAT(book["2EU-TUTTO"].BreaksAbove, ElementsAre(68, 134, 200));
  // The temporary workbook has the nine single sheets and was saved without the three combined
  // ones.
  EXPECT_EQ(ReadWorkbook(desk.Path("Temporaneo_senza_tutto_10_30_00.xlsx")).SheetNames(), book.SheetNames().first(9));
  for (const Category category : kCategories) {
    EXPECT_EQ(desk.Disk.ReadBytes(JoinPath(desk.Folders.CategoryDir(category), name)),
              desk.Disk.ReadBytes(desk.Path(name)));
  }

  // At 60 entrants a page, 140 LP entrants fill two pages and leave 20 for the third.
  EXPECT_THAT(
      PdfOutline("2EU"),
      ElementsAre("Categoria HP - 144 MHz - MARZO: Q1HP-Q60HP", "Categoria LP - 144 MHz - MARZO: Q1LP-Q60LP",
                  "Categoria LP - 144 MHz - MARZO: Q61LP-Q120LP", "Categoria LP - 144 MHz - MARZO: Q121LP-Q140LP"));
  // The PDF of 4EU opens with the general ranking, which that of 2EU leaves out when there are HP
  // and LP rankings.
  EXPECT_THAT(PdfOutline("4EU"),
              ElementsAre("Generale - 1,3 GHz - MARZO: Q1HP-Q2LP", "Categoria HP - 1,3 GHz - MARZO: Q1HP-Q1HP",
                          "Categoria LP - 1,3 GHz - MARZO: Q1LP-Q2LP"));
  const QStringList lastPage = Pdf("3EU").last();
  // Valid contacts are worked out by the export: 12 contacts less 1 error give 11.
  EXPECT_THAT(lastPage, Contains("1 Q1LP JN45 50 12 4 3600 3.300 1 L 2 4 11 44"));
  EXPECT_EQ(lastPage.last(), "FT8 2024 - 0.4.4 Data contest = 2024.03.13 pag. 2 di 2");
}

// Takes generated logs through the whole month, from preparing and inserting them to checking,
// scoring and exporting, and compares the PDF lines with results that the generator works out by
// itself. An error in any of these steps shows up here as a missing or different line.
TEST_F(MonthlyExport, PublishesEveryEntrantOfTheExampleMonthWithTheExpectedScore) {
  const generator::Month month = generator::Generate(generator::ExampleMonth());
  generator::WriteInputs(month, desk.Folders.ProgramDir());
  desk.Start();
  PrepareLogs(desk);
  InsertLogs(desk);
  // The category serves as an index, so the bands of the generated month must be in the order of
  // the Category values.
  for (const Category band : kCategories) CheckBand(desk, band, PlantedIn(month.Bands.at(static_cast<size_t>(band))));
  for (const Category band : kCategories) ScoreBand(desk, band);
  ExportMonth(desk);
  ASSERT_THAT(desk.LastMessage(), HasText(kSuccess));

  for (const generator::BandMonth& band : month.Bands) {
    QStringList lines;
    for (const QStringList& page : Pdf(band.Category)) lines += page;
    for (const generator::Log& log : band.Logs) {
      const generator::Station& owner = log.Owner;
      std::vector<generator::PlantedError> errors = band.Errors;
      // Keeps the errors planted in this station's own log; those of other stations must not lower
      // its result.
      std::erase_if(errors, [&](const generator::PlantedError& error) { return error.Owner != owner.Call; });
      const generator::Result result = generator::ExpectedResult(log, errors);
      // The blanks at both ends make the filter match whole fields, so one call is not found
      // inside a longer one and 12 contacts are not found in 120.
      const QString start = QString(" %1 %2 %3 %4 ").arg(owner.Call, owner.Square()).arg(owner.Watts).arg(result.Qsos);
      const QString end = QString(" %1 %2 ").arg(result.ValidSquares).arg(result.Qsos - result.Errors) +
                          ItalianNumber(result.FinalScore);
      const QStringList rows = lines.filter(start);
      // An entrant of 4EU appears twice, in the general ranking and in that of its power class;
      // the other bands print no general ranking here.
      EXPECT_THAT(rows, SizeIs(band.Category == "4EU" ? 2 : 1)) << start.toStdString();
      EXPECT_THAT(rows, Each(testing::AllOf(HasText(owner.IsHighPower() ? " H " : " L "), HasText(end))));
    }
  }
}

TEST_F(MonthlyExport, SheetHoldsWholeFieldsAndNeverAFormula) {
  const QString wide =
      "DL/Q1WWW/QRP JN45AB   120  4 x 17 el           1500 1204  135     12345678 118             "
      " 104  310     12345368   0  12    1298000   H      ";
  // Calls, squares and powers that a spreadsheet could take for a formula or a number. Padding to
  // 135 puts the "=" in column 136, the middle of the H/L field in columns 135 to 137, so it is
  // read back as " = ".
  const QString odd = Fit("=1+1         1E50AA                            1E5  57", 135) + "=      ";
  desk.WriteLines(RankingFile(Eu2), {ranking_row::kHeader, wide, odd});
  Open();
  EXPECT_THAT(Export(), ElementsAre(HasText(kSuccess)));

  const SavedSheet sheet = Saved("144")["2EU-144"];
  // The sheet shows the four-character square and adds the valid contacts, 1204 less 104 errors =
  // 1100. In the second row the error field is blank and counts as none, so 57 contacts stay 57.
  EXPECT_THAT(sheet.Rows,
              ElementsAre("F T 8           Corvanta          2024", "Generale     - 144 MHz -  MARZO ",
                          "||||||Info : " + desk.Services.Config.ContestContactAddress, kColumnTitles,
                          "1|DL/Q1WWW/QRP|JN45|1500|1204|135|12345678||12345368|104| H |12||118|1100|1298000",
                          "2|=1+1|1E50|1E5|57|||||| = ||||57"));
  EXPECT_FALSE(sheet["B6"].IsFormula || sheet["K6"].IsFormula);
  EXPECT_EQ(sheet["P5"].Value, QVariant(1298000.0));
  EXPECT_EQ(sheet["P5"].NumberFormat + ' ' + sheet["G5"].NumberFormat, "#,##0 General");
  // Hair lines run between entrants and thin lines close the block at its top and bottom, so the
  // first and the last row differ.
  EXPECT_EQ(sheet["A5"].Borders + ", " + sheet["A6"].Borders, "thin thin hair thin, thin hair thin thin");
  EXPECT_THAT(sheet.Merges, ElementsAre("A1:P1", "A2:P2", "A3:F3", "G3:K3", "L3:P3"));
  EXPECT_THAT(sheet.RowHeights.values(), ElementsAre(50, 25, 20, 21, 11.25, 11.25));
  EXPECT_THAT(sheet.ColumnWidths.values().first(17), ElementsAre(4, 10, 8, 7, 7, 8, 9, 2, 8, 7, 7, 5, 5, 9, 7, 10, 6));
  EXPECT_EQ(sheet.Footer + ' ' + sheet.Page, "FT8 2024 - 0.4.4| Data contest = 2024.03.06|pag. &P di &N portrait 90%");
  EXPECT_EQ(sheet.Margins, "top 1.50 bottom 1.00 footer 0.80 cm");
  // Without HP and LP rankings there is only the general one to publish.
  EXPECT_THAT(
      Pdf("2EU"),
      ElementsAre(Contains("1 DL/Q1WWW/QRP JN45 1500 1204 135 12345678 12.345.368 104 H 12 118 1.100 1.298.000")));
}

TEST_F(MonthlyExport, HeadingIsRepeatedOnTheFirstSixPages) {
  // No HP entrants, but the ranking file is there. Such a ranking still gets its page with a
  // title, while a file that does not exist gets none.
  PutScoredRankings(desk, Eu2, 0, 440);
  Open();
  Export();
  const SavedSheet sheet = Saved("144")["2LP-144"];
  // A page has 66 rows: four title rows, 60 entrants and two spare rows. The fifth break, above
  // row 331, is the last one set.
  EXPECT_THAT(sheet.BreaksAbove, ElementsAre(67, 133, 199, 265, 331));
  EXPECT_EQ(sheet.Rows.mid(330, 4), sheet.Rows.first(4));
  // Q60LP ends the first page in row 64, row 65 is spare, and Q61LP follows the repeated titles in
  // row 71. From row 335 on entrants run without a gap, so Q361LP stands in row 395.
  EXPECT_EQ(sheet.Text("B64") + sheet.Text("B65") + sheet.Text("B71") + sheet.Text("B395"), "Q60LPQ61LPQ361LP");
  EXPECT_EQ(sheet["C64"].Borders + ", " + sheet["C65"].Borders, "thin hair thin thin, - thin - -");
  EXPECT_EQ(sheet.RowHeights[67], 50);
  EXPECT_THAT(sheet.Merges, Contains("G69:K69"));

  const QStringList outline = PdfOutline("2EU");
  ASSERT_THAT(outline, SizeIs(8));
  EXPECT_EQ(outline.first(), "Categoria HP - 144 MHz - MARZO: -");
  // Past the last set break a page simply fills up: the sixth holds 65 entrants under its title,
  // and the seventh takes the remaining 75 with no title at all.
  EXPECT_THAT(outline.last(2), ElementsAre("Categoria LP - 144 MHz - MARZO: Q301LP-Q365LP", ": Q366LP-Q440LP"));
}

TEST_F(MonthlyExport, MissingRankingsLeaveNoSheetNoFileAndNoPage) {
  PutScoredRankings(desk, Eu2, 1, 1);
  PutScoredRankings(desk, Eu4, 1, 1);
  desk.Disk.Remove(RankingFile(Eu2, Hp));
  Open();
  EXPECT_THAT(Export(), ElementsAre(HasText(kSuccess)));
  // The missing HP ranking costs 2EU one sheet; the combined sheet is still made from what is
  // left. 3EU has no ranking and leaves no trace in the workbook or its name.
  EXPECT_EQ(Saved("144 1K3").SheetNames().join(' '), "2EU-144 4EU-1K3 2LP-144 4HP-1K3 4LP-1K3 2EU-TUTTO 4EU-TUTTO");
  EXPECT_THAT(PdfOutline("2EU"), ElementsAre("Categoria LP - 144 MHz - MARZO: Q1LP-Q1LP"));
  EXPECT_THAT(Published().keys(), Not(Contains(HasText("3EU"))));

  desk.Click("CLA_mese_excel");
  for (const char* folder : {"Velbo_FT8/2EU", "Velbo_FT8/4EU"}) desk.Disk.RemoveMatching(desk.Path(folder), "*.cla");
  const auto before = desk.Snapshot();
  EXPECT_THAT(Export(), ElementsAre(testing::AllOf(HasText(" FILE NON SALVATO. "),
                                                   HasText("stampante.   riga 3235 errore 1004"))));
  // With nothing to export the whole disk stays as it was, so not even a temporary workbook may be
  // left behind.
  EXPECT_EQ(desk.Snapshot(), before);
}

// An export takes away this month's files of earlier exports that it no longer writes, whatever set of bands those had.
TEST_F(MonthlyExport, LeavesOnlyTheFilesOfTheLastExportOfTheMonth) {
  constexpr auto kRecord = "Velbo_FT8/Classifica Mese di MARZO 2024 pubblicata.pub";
  PutScoredRankings(desk, Eu2, 1, 1);
  // A file of another month in the same folder, which the cleaning up has to leave alone.
  desk.WriteLines("Velbo_FT8/2EU/144 Classifica Mese di FEBBRAIO 2024.xlsx", {"another month"});
  Open();
  EXPECT_THAT(Export(), ElementsAre(HasText("Nome File excel : 144 Classifica Mese di MARZO 2024.xlsx")));
  PutScoredRankings(desk, Eu3, 1, 1);
  Open();
  // Adding 3EU changes the name of the workbook, so the new one does not overwrite the old one.
  // The old one is taken away in both places, the program folder and the folder of 2EU.
  EXPECT_THAT(Export(), ElementsAre(AllOf(HasText("Nome File excel : 144 432 Classifica Mese di MARZO 2024.xlsx"),
                                          HasText("\r Tolti i file di un' esportazione precedente del mese:"
                                                  "\r 144 Classifica Mese di MARZO 2024.xlsx"
                                                  "\r Velbo_FT8/2EU/144 Classifica Mese di MARZO 2024.xlsx"))));
  // The keys of a QMap come sorted, which is why the expected list is in alphabetical order.
  EXPECT_THAT(
      Published().keys(),
      ElementsAre("144 432 Classifica Mese di MARZO 2024.xlsx", "2EU Classifica Mese di MARZO 2024.pdf",
                  "3EU Classifica Mese di MARZO 2024.pdf", "Velbo_FT8/2EU/144 432 Classifica Mese di MARZO 2024.xlsx",
                  "Velbo_FT8/2EU/144 Classifica Mese di FEBBRAIO 2024.xlsx",
                  "Velbo_FT8/3EU/144 432 Classifica Mese di MARZO 2024.xlsx", kRecord));

  // A band that the export no longer writes takes its workbook, its copy and its PDF along.
  for (const RankingKind kind : kRankingKinds) desk.Disk.Remove(RankingFile(Eu2, kind));
  Open();
  EXPECT_THAT(Export(), ElementsAre(HasText("\r 2EU Classifica Mese di MARZO 2024.pdf")));
  EXPECT_THAT(Published().keys(),
              ElementsAre("3EU Classifica Mese di MARZO 2024.pdf", "432 Classifica Mese di MARZO 2024.xlsx",
                          "Velbo_FT8/2EU/144 Classifica Mese di FEBBRAIO 2024.xlsx",
                          "Velbo_FT8/3EU/432 Classifica Mese di MARZO 2024.xlsx", kRecord));

  // The same bands again: nothing to take away, and nothing said of it.
  Open();
  EXPECT_THAT(Export(), ElementsAre(Not(HasText("Tolti"))));
}

TEST_F(MonthlyExport, UnscoredRankingIsMarkedAndStopsTheDeposit) {
  PutScoredRankings(desk, Eu3, 1, 1);
  Open();
  // A line of 122 characters ends after the UN column and before the "finale" one, so this entrant
  // has no final score. The HP ranking is left as it was and must keep its normal heading.
  for (const RankingKind kind : {General, Lp}) desk.Disk.AppendLines(RankingFile(Eu3, kind), {Fit("Q9NEW", 122)});
  EXPECT_THAT(Export(), ElementsAre(HasText(": 3EU 3LP\r")));

  const SavedWorkbook book = Saved("432");
  const SavedSheet& general = book["3EU-432"];
  EXPECT_THAT(general.Rows.first(3),
              ElementsAre(" Classifica non valida. Controlli/Bonus non eseguiti a qualche call ",
                          "Categoria  432 MHz - MARZO ", "|||||| classifica non valida al fine del velbo FT8 "));
  EXPECT_EQ(general["A1"].Fill + general["A2"].Fill + general["G3"].Fill, "solid #ffff00solid #000000solid #ff0000");
  EXPECT_EQ(general["A2"].Font, "Arial 14 #ffffff");
  // The unscored entrant is still listed, in row 7 after the two scored ones; the headings alone
  // say that the ranking is not valid.
  EXPECT_EQ(general.Text("B7"), "Q9NEW");
  EXPECT_EQ(book["3LP-432"].Text("G3"), " Classifica non valida al fine del velbo FT8 ");
  EXPECT_THAT(book["3HP-432"].Text("G3"), HasText("Info : "));

  // Scored files on the disk are not enough: the deposit is refused until a new export has gone
  // through without finding an unscored entrant.
  PutScoredRankings(desk, Eu3, 1, 1);
  desk.Click("Carica_classifica");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("La classifica 3EU non completata")));
  desk.Click("CLA_mese_excel");
  Export();
  desk.Click("Carica_classifica");
  EXPECT_THAT(desk.LastMessage(), HasText("sono pronti"));
}

// Step 5 saved the general ranking alone: the HP and LP rankings are as the split left them.
TEST_F(MonthlyExport, UnscoredPowerRankingLeavesTheMonthIncomplete) {
  PutScoredRankings(desk, Eu2, 1, 1);
  for (const RankingKind kind : {Hp, Lp})
    desk.WriteLines(RankingFile(Eu2, kind), {ranking_row::kHeader, Fit("Q1HP", 122)});
  Open();
  // The workbook is still written and named in the message, but the month counts as incomplete, so
  // the deposit below is refused and its folder stays empty.
  EXPECT_THAT(Export(), ElementsAre(AllOf(HasText(" NON è completa"), HasText(": 2HP 2LP\r"),
                                          HasText("Nome File excel : 144 Classifica Mese di MARZO 2024.xlsx"))));
  EXPECT_EQ(Saved("144")["2HP-144"].Text("G3"), " Classifica non valida al fine del velbo FT8 ");
  desk.Click("Carica_classifica");
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(HasText(" Opzione non eseguibile . La classifica 2EU non completata\r")));
  EXPECT_THAT(desk.List(desk.Folders.DepositDir("2024")), IsEmpty());
}

TEST_F(MonthlyExport, EveryFailedWriteIsReportedAndLeavesThePublishedFilesAsTheyWere) {
  for (const Category category : kCategories) PutScoredRankings(desk, category, 1, 1);
  Open();
  Export();
  const auto before = Published();
  // More entrants than in the first export, so that a published file replaced by a failed one
  // would differ.
  for (const Category category : kCategories) PutScoredRankings(desk, category, 2, 2);

  // The temporary workbook, three PDF files, the workbook, three copies and the record of what was published.
  constexpr int kWrites = 9;
  // Each round lets a later write fail. The round after the ninth must meet no failure, which
  // proves that nine is the full number of writes: if there were a tenth, it would fail and the
  // button checked after the loop would stay disabled.
  for (int failing = 1; failing <= kWrites + 1; ++failing) {
    Open();
    // Set after Open, so the changes made while opening are not counted. The comparison is with
    // ==, so exactly one write fails and the error workbook can still be saved after it.
    desk.Disk.BeforeChange = [write = 0, failing](const QString& path) mutable {
      if (++write == failing) throw RunError(kDiskFull, path);
    };
    const QStringList said = Export();
    desk.Disk.BeforeChange = nullptr;
    if (failing > kWrites) break;
    // A failure that does not end the program gives three messages in this order, and the first
    // one names the cause and the file.
    EXPECT_THAT(said,
                ElementsAre(AllOf(HasText(" errore numero: 61 "),
                                  HasText("\r Il disco è pieno: non è stato possibile scrivere " + desk.Path(""))),
                            HasText("file non terminato"), HasText(" 10101 excel    ver_0.4.4")));
    EXPECT_FALSE(desk.IsEnabled("Carica_classifica"));
    EXPECT_TRUE(Published() == before) << "write " << failing;
  }
  EXPECT_TRUE(desk.IsEnabled("Carica_classifica"));
  // The workbook kept from a failed export has its 12 sheets, nine single and three combined, so
  // the work done up to then is not lost.
  EXPECT_THAT(ReadWorkbook(desk.Path("FILE_ ERRORE_Non_terminato_10_30_00.xlsx")).Sheets, SizeIs(12));
}

TEST_F(MonthlyExport, FailedExportDoesNotLookFinished) {
  PutScoredRankings(desk, Eu4, 1, 1);
  Open();
  Export();
  desk.Click("CLA_mese_excel");
  // The PDF of 1296 MHz cannot be written, just after its status said " 4EU TUTTO Fatto".
  desk.FailWritesTo("Classifica Mese di");
  QStringList behindTheMessages;
  // Runs while a message is on the screen and notes the status shown behind it. The status must
  // therefore be corrected before the first message appears, not after the last.
  desk.Operator.Meanwhile = [&] { behindTheMessages.append(desk.Text("LBL_stato")); };
  desk.Click("crea_cla_band_xls_01");
  // The hook refers to a list local to this test and is taken off once the messages have been
  // shown.
  desk.Operator.Meanwhile = nullptr;
  EXPECT_THAT(desk.TakeMessages(), Each(Not(HasText("terminata correttamente"))));
  // Each also accepts an empty list, so the check that something was noted has to stand beside it.
  EXPECT_THAT(behindTheMessages, AllOf(Not(IsEmpty()), Each(" Esportazione NON terminata")));
  EXPECT_NE(desk.Color("torna_casa"), kRed);
  EXPECT_EQ(desk.Text("LBL_stato"), " Esportazione NON terminata");
  EXPECT_FALSE(desk.IsVisible("Bar2"));
}

TEST_F(MonthlyExport, UnreadableRankingFailsAndALockedFileEndsTheProgram) {
  PutScoredRankings(desk, Eu4, 1, 1);
  // An unreadable file is an error, unlike a missing one, which is skipped. The export stops while
  // reading, before anything is published.
  desk.Block(RankingFile(Eu4, Lp));
  Open();
  EXPECT_THAT(Export(), ElementsAre(AllOf(HasText(" errore numero: 75 nella linea : 4204"),
                                          HasText("4LP Classifica Mensile 1K3 MARZO 2024.cla\r Forse è aperto")),
                                    HasText("Riga 4204 Errore 75"), HasText("4204")));
  EXPECT_THAT(Published(), IsEmpty());

  desk.Unblock(RankingFile(Eu4, Lp));
  // The same export, now with access denied when a PDF is written: one message appears and the
  // program ends. Export() cannot be used here, since it would go on to click a button of the
  // closed program.
  desk.Disk.BeforeChange = [](const QString& path) {
    if (path.endsWith(".pdf")) throw RunError(kPermissionDenied, path);
  };
  desk.Click("CLA_mese_excel");
  desk.Click("crea_cla_band_xls_01");
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(HasText(":4EU Classifica Mese di MARZO 2024.pdf\r Errore 70  riga 19960")));
  EXPECT_TRUE(desk.HasEnded());
}

TEST_F(MonthlyExport, LostSpreadsheetIsRefusedOrEndsTheProgram) {
  PutScoredRankings(desk, Eu2, 1, 1);
  Open();
  // Changed after the window has opened, so the version must be looked up when the export is
  // started.
  desk.Computer.Excel = "12.0";
  EXPECT_THAT(Export(), ElementsAre(" versione excel non compatibile"));
  EXPECT_THAT(exports::MonthlyExportRefusal("scegli nome contest", 16), HasText("Devi caricare"));

  for (const auto& [number, line, text] : {std::tuple{462, 25, "err 462 riga 25"},
                                           {91, 29, "non è stato chiuso"},
                                           {91, 50, "non esiste.\r errore numero 91  riga 50"},
                                           {429, 2023, "errore numero 429  riga 2023"},
                                           {13, 1111, "-2147319779  riga 1111"}}) {
    RunError error(number);
    error.Line = line;
    // These failures show one message and then leave by ProgramEnd, so the caller does not get
    // control back.
    EXPECT_THROW(exports::ReportExportFailure(desk.Services, {desk.Folders}, {}, error), ProgramEnd);
    EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText(text)));
  }
}

TEST_F(MonthlyExport, ContestDateNeedsSixDigits) {
  const Contest contest{.Folders = desk.Folders, .ContestYear = "2024"};
  const QString file = desk.Folders.ContestDateFile(Eu3);
  const auto date = [&] { return exports::ReadContestDate(desk.Services, contest, Eu3); };
  EXPECT_EQ(date(), "2024.??.??");
  // A file that is empty, too short or holds something other than digits gives the same date with
  // question marks as a missing one, without a message. The date goes into the page footer, where
  // "&P" would be printed as the page number.
  for (const QStringList& lines :
       {QStringList(), QStringList(""), QStringList("3EU 2412"), QStringList("3EU 24&P08")}) {
    desk.WriteLines(file, lines);
    EXPECT_EQ(date(), "2024.??.??");
  }
  // With several lines in the file the last one counts.
  desk.WriteLines(file, {"3EU 240101", "3EU 241208"});
  EXPECT_EQ(date(), "2024.12.08");
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());

  desk.Block(file);
  // A file that exists but cannot be read is not treated as missing: the message is shown and the
  // error goes on to the caller.
  EXPECT_THROW(date(), RunError);
  EXPECT_EQ(desk.LastMessage(), " errore : 75 : 2345 File della data (3EU)inestistente.");
}

QStringList Runs(const Cell& cell) {
  QStringList runs;
  for (const TextRun& run : cell.Runs()) {
    // Gives, for example, "Categoria|Arial 10 it", so one comparison covers the text, the font,
    // the size and the slant of a run.
    runs.append(
        QString("%1|%2 %3%4").arg(run.Text, run.Font.Name).arg(run.Font.Size).arg(run.Font.Italic ? " it" : ""));
  }
  return runs;
}

TEST(MonthlyTitles, HaveTheirCharacterFonts) {
  Sheet sheet = exports::BuildRankingSheet({Eu4, "SETTEMBRE 2024", "2024"}, Hp, {});
  EXPECT_THAT(Runs(sheet.At(1, 1)),
              ElementsAre("F T 8 |cat north licht 14", "          |castellar 20", "C|castellar 28",
                          "orvanta|cat north licht 14", "          |castellar 20", "2024|cat north licht 14"));
  // The three runs join up to one line, and the year is cut from the month while the blank before
  // it stays.
  EXPECT_THAT(Runs(sheet.At(2, 1)),
              ElementsAre("Categoria|Arial 10 it", " HP  -   1,3 GHz|Arial 14", " - SETTEMBRE |Arial 10"));
  exports::Macro3(sheet);
  // The run is as long as before, 16 characters, but starts one character earlier: it takes in the
  // last "a" of "Categoria" and leaves out the "z" of "GHz".
  EXPECT_THAT(Runs(sheet.At(2, 1)), Contains("a HP  -   1,3 GH|Times New Roman 14"));
}

TEST(AreaTable, HasAColumnForEachCallArea) {
  Sheet sheet("Aree");
  exports::LayoutAreaTable(sheet);
  EXPECT_THAT(Runs(sheet.At(5, 15)), ElementsAre("IS0|Bookman Old Style 8"));
  // The first row has a thin line at its top; the row below it starts with a hair line, so the
  // lines inside the table are lighter than its frame.
  EXPECT_EQ(sheet.At(6, 1).Style.Borders, (CellBorders{Line::Thin, Line::Thin, Line::Hair, Line::Thin}));
  EXPECT_EQ(sheet.At(7, 2).Style.Borders.Top, Line::Hair);
}

}  // namespace
}  // namespace lumbo::test
