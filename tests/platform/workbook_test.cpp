/*
 * Checks the workbook layer from the outside: a test fills one sheet, has it written as xlsx or
 * PDF into a temporary folder, and compares what is read back from that file. Where the rule is
 * about the sheet itself or its division into pages, the test asks the sheet or Paginate directly.
 */
#include <QTemporaryDir>

#include "platform/files.h"
#include "platform/workbook/pagination.h"
#include "platform/workbook/pdf.h"
#include "platform/workbook/xlsx.h"
#include "support/read_back.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

struct WorkbookLayer : testing::Test {
  QString Save(const QString& name, const QByteArray& bytes) {
    QString path = folder.filePath(name);
    Files().WriteBytes(path, bytes);
    return path;
  }
  // Writes the sheet as it is now over the earlier a.xlsx, so a test may change the sheet and look
  // again.
  SavedSheet Saved() { return ReadWorkbook(Save("a.xlsx", XlsxBytes({sheet})))["Foglio"]; }
  QList<QStringList> Printed() { return ReadPdfPages(Save("a.pdf", PdfBytes(sheet, "Titolo"))); }

  QTemporaryDir folder;
  Sheet sheet{"Foglio"};
};

TEST_F(WorkbookLayer, TextStaysTextWhateverItHolds) {
  // The last text holds a null and a control character, which XML cannot carry: each is read back
  // as a space.
  const QStringList texts{"=1+1", "1E5", "<r>&</r>", "n° è €", QString("uno") + QChar(0) + "due\x01"};
  for (int i = 0; i < texts.size(); ++i) sheet.SetValue({i + 1, 1}, texts[i]);
  // The workbook keeps the bare number and its format apart, while the PDF shows it already
  // formatted the Italian way, as 1.234.567.
  sheet.SetValue("A6", 1234567.0);
  sheet.ShowThousands("A6");
  sheet.SetValue("A7", 0.5);
  sheet.SetColumnWidth(1, 1, 60);
  // In a footer an ampersand opens a code, such as &P for the page number; FooterText keeps the
  // one in "R&P" literal.
  sheet.Page = {.FooterMargin = 20, .CenterFooter = FooterText("R&P"), .RightFooter = "&P di &N"};

  const SavedSheet saved = Saved();
  EXPECT_THAT(saved.Rows, ElementsAre("=1+1", "1E5", "<r>&</r>", "n° è €", "uno due ", "1234567", "0.5"));
  EXPECT_FALSE(saved["A1"].IsFormula);
  EXPECT_EQ(saved["A6"].NumberFormat, "#,##0");
  EXPECT_THAT(Printed(), ElementsAre(ElementsAre("=1+1", "1E5", "<r>&</r>", "n° è €", "uno due", "1.234.567", "0,5",
                                                 "R&P 1 di 1")));
}

TEST_F(WorkbookLayer, MergesAndCharacterFontsSurviveRepetitionAndCopying) {
  sheet.SetValue("C1", "Titolo");
  sheet.Merge("A1:D1");
  sheet.Merge("A1:D1");
  sheet.SetCharacterFont("A1", 1, 1, {.Size = 28});
  // Starts beyond the six letters of "Titolo", so it must add no run; the range of 99 for "uno"
  // below reaches past the end too.
  sheet.SetCharacterFont("A1", 20, 6, {.Size = 9});
  sheet.SetFont("A1:D1", {.Color = QColor(255, 0, 0)});
  sheet.SetRowHeight(1, 50);
  sheet.SetValue("A2", "uno");
  sheet.SetCharacterFont("A2", 1, 99, {.Bold = true});
  // Rows 1 and 2 are copied to 3 and 4, and the two rows then inserted above 3 push the copy down
  // to 5 and 6, merge and height included.
  sheet.CopyRows(sheet, 1, 2, 3);
  sheet.InsertRows(3, 2);

  const std::vector<TextRun> runs = sheet.At(5, 1).Runs();
  ASSERT_THAT(runs, SizeIs(2));
  // The colour set later for the whole range leaves the size of the first letter alone.
  EXPECT_EQ(runs[0].Font, (CellFont{.Size = 28, .Color = {255, 0, 0}}));
  EXPECT_EQ(runs[1].Text, "itolo");
  const SavedSheet saved = Saved();
  EXPECT_THAT(saved.Rows, ElementsAre("Titolo", "uno", "", "", "Titolo", "uno"));
  EXPECT_THAT(saved.Merges, ElementsAre("A1:D1", "A5:D5"));
  EXPECT_EQ(saved.RowHeights[5], 50);
  EXPECT_EQ(saved["A6"].Font, "Arial 8 bold #000000");
}

// A spreadsheet's own default height is 15 points, which a row must keep on a sheet whose standard height is not.
TEST_F(WorkbookLayer, EveryRowKeepsItsHeightWhateverTheStandardHeight) {
  for (const double standard : {11.25, 15.0}) {
    sheet.SetStandardRowHeight(standard);
    const std::vector<double> heights{15, 11.25, 12.75, 50};
    for (int row = 1; row <= std::ssize(heights); ++row) sheet.SetRowHeight(row, heights[row - 1]);
    // Rows 5 and 6 get no height of their own, so they must show the standard one.
    sheet.SetValue("A6", "x");
    EXPECT_THAT(Saved().RowHeights.values(), ElementsAre(15, 11.25, 12.75, 50, standard, standard)) << standard;
  }
}

TEST_F(WorkbookLayer, LastWriteToASharedEdgeWins) {
  sheet.SetBorders("A1:B2", kAllEdges, Line::Thin);
  // The left edge of B1 is also the right edge of A1, and the top of A2 is the bottom of A1, so
  // both later calls must show in A1.
  sheet.SetBorders("B1", kLeftEdge, Line::None);
  sheet.SetBorders("A2", kTopEdge, Line::Hair);
  EXPECT_EQ(Saved()["A1"].Borders, "thin thin hair -");
  EXPECT_THAT(Paginate(sheet), ElementsAre(Range("A1:B2")));
}

TEST_F(WorkbookLayer, PagesEndAtBreaksAndWhenFullAndAreNeverBlank) {
  sheet.Page = {.ScalePercent = 50, .TopMargin = 100, .BottomMargin = 130};  // room for 12 rows
  sheet.SetStandardRowHeight(100);
  // Row 14 is empty before the break and ends no page. Rows 15 to 26 would fill a page, of which
  // 20 is the last used, and the empty rows 27 to 39 give none. Row 40 is empty too, but opens the
  // page that its break begins.
  for (const int row : {1, 12, 13, 20, 41}) sheet.SetValue({row, 1}, "x");
  // A fill counts as something to print and widens the pages to column C; the bold font on empty
  // cells up to F60 does not.
  sheet.SetFill("C2", CellFill::Solid({0, 0, 0}));
  sheet.SetFont("A1:F60", {.Bold = true});
  sheet.AddPageBreakAbove(15);
  sheet.AddPageBreakAbove(40);
  EXPECT_THAT(Paginate(sheet), ElementsAre(Range("A1:C12"), Range("A13:C13"), Range("A15:C20"), Range("A40:C41")));
  EXPECT_THAT(Printed(), SizeIs(4));
  EXPECT_THAT(Saved().BreaksAbove, ElementsAre(15, 40));
}

TEST_F(WorkbookLayer, RefusesWhatNoSpreadsheetCouldOpenOrPrint) {
  // No sheets at all, two sheets of one name, and a sheet with nothing on it.
  EXPECT_THROW(XlsxBytes({}), RunError);
  EXPECT_THROW(XlsxBytes({sheet, sheet}), RunError);
  EXPECT_THROW(PdfBytes(sheet, "Titolo"), RunError);
}

}  // namespace
}  // namespace lumbo::test
