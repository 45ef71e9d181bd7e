/*
 * Builds the ranking sheets of an annual workbook and the sheet that stacks them. BuildAnnualSheet
 * writes the banner and title rows, turns each ranked line into cells, then fills and frames the
 * grid, repeats the page headers and sets up printing. BuildAnnualWholeBandSheet works on sheets
 * already built, so it parses nothing and only stacks them and sets up the page. Both take their
 * columns, heights and page size from AnnualLayout, so the two kinds of sheet stay in step.
 */
#include "export/annual/annual_sheet.h"

#include "common/month.h"
#include "export/palette.h"
#include "export/publishing.h"
#include "ranking/annual/annual_row.h"

namespace lumbo::exports {
namespace {

using Fill = CellFill::Kind;

// The largest scale at which a title block, 35 entrants and the two closing rows are one page.
constexpr int kPrintScale = 88;

// Gives 2 + 12 + 3 = 17 columns, A to Q. The fixed ranges in this code, such as "A2:Q2" and
// "P1:Q1", rely on that count.
std::vector<SheetColumn> AnnualColumns() {
  std::vector<SheetColumn> columns{{"n°", 4, Align::Center}, {"Call", 12, Align::Left}};
  for (const QString& month : MonthNames()) {
    // Only the first letter keeps its case: "GENNAIO" becomes "Gennaio".
    columns.push_back({month.left(1) + month.mid(1).toLower(), 9, Align::Right});
  }
  columns.insert(
      columns.end(),
      {{"Moltiplier", 9, Align::Center}, {"Punti mesi", 12, Align::Right}, {"Total Score", 12, Align::Right}});
  return columns;
}

// The cells must come in the order of AnnualColumns from "Call" on: the call, twelve months, three
// sums. The place is taken off the line first, and the field positions apply to what is left.
EntrantCells ParseRankedRowToCells(const QString& rankedRow) {
  using namespace ranking::annual_row;
  const QString row = WithoutPosition(rankedRow);
  EntrantCells cells{TextCell(FieldView(row, kCall))};
  for (int month = 0; month < ranking::kMonthsInYear; ++month) {
    const QString score = Field(row, InRow(MonthCell(month), row));
    // A blank month stays a text cell, so that a month without a score does not turn into a number
    // such as 0.
    cells.push_back(IsBlank(score) ? CellValue(score) : NumberCell(score));
  }
  for (const Column sum : {kMonths, kPoints, kTotal}) cells.push_back(NumberCell(FieldView(row, InRow(sum, row))));
  return cells;
}

// The contest's title, with a large initial.
void Macro1(Sheet& sheet) {
  const int length = static_cast<int>(kContestTitle.size());
  sheet.SetCharacterFont("D1", 1, length, {.Name = "Castellar", .Size = 14, .Bold = true, .Color = QColor(0, 176, 80)});
  sheet.SetCharacterFont("D1", 1, 1, {.Size = 28});
}

void WriteAnnualBanner(Sheet& sheet, const QString& contestYear) {
  const auto put = [&](Range area, const CellValue& value, const QString& font, const CellFill& fill) {
    sheet.SetValue(area, value);
    sheet.Merge(area);
    sheet.SetFont(area, {.Name = font, .Size = 28});
    sheet.SetFill(area, fill);
  };
  const QString outlined = "Swiss 721 Black Outline BT";
  put("A1:C1", QString("F.T.8"), outlined, {Fill::RightToLeft, kPaleOrange, kPaleOlive});
  put("D1:O1", kContestTitle, "CAT North Licht", {Fill::Dots, QColor(255, 255, 255), QColor(244, 116, 10)});
  // The year goes in as a number cell, unlike the two texts beside it.
  put("P1:Q1", NumberCell(contestYear), outlined, {Fill::LeftToRight, kPaleOrange, kPaleOlive});
  Macro1(sheet);
}

// The category line: the band large, between the small words "Categoria" and "Classifica annuale".
void Macro2(Sheet& sheet) {
  // Positions count from 1 and are fixed, not searched for. In "Categoria   -  144 MHz  -
  // Classifica annuale" the first ten characters are small, and so is the text from character 29,
  // where "Classifica" begins. Changing the spacing of a CategoryLine in the band plan therefore
  // shifts what is drawn small.
  sheet.SetCharacterFont("A2", 1, 10, {.Size = 10});
  sheet.SetCharacterFont("A2", 29, 19, {.Size = 10});
}

void FormatTitleRows(Sheet& sheet, const AnnualHeading& heading) {
  struct Colors {
    QColor CategoryLine;
    CellFill Behind;
    QColor ColumnTitles;
  };
  // In the order of RankingKind.
  static const std::array<Colors, kRankingKinds.size()> kColors{{
      {{153, 0, 51}, {}, kPaleOlive},
      {{255, 0, 0}, {Fill::FromCenter, {247, 166, 133}, kPaleOlive}, {252, 212, 200}},
      {{0, 0, 255}, {Fill::FromCenter, {255, 255, 153}, kPaleOlive}, kPaleOlive},
  }};
  // The colours follow the heading's Style, not the ranking that the sheet holds: the 1296 MHz
  // plan gives its HP and LP sheets the General style. A new RankingKind needs a row in this
  // table.
  const Colors& colors = kColors.at(static_cast<size_t>(heading.Style));

  sheet.SetValue("A2", heading.CategoryLine);
  sheet.Merge("A2:Q2");
  sheet.SetFont("A2:Q2", {.Size = 14, .Color = colors.CategoryLine});
  sheet.SetFill("A2:Q2", colors.Behind);
  // Comes after the font of the whole line, since it only refines parts of it.
  Macro2(sheet);

  sheet.SetValue("A3", heading.InfoLine);
  sheet.Merge("A3:Q3");
  sheet.SetFill("A4:Q4", CellFill::Solid(colors.ColumnTitles));
}

void FrameTitleBlock(Sheet& sheet) {
  sheet.Center("A1:Q4");
  // All edges are drawn first; the two calls below then change row 1 alone, so they have to
  // follow.
  sheet.SetBorders("A1:Q4", kAllEdges, Line::Thin);
  // The three pieces of the banner read as one band.
  sheet.SetBorders("A1:Q1", kInnerVertical, Line::None);
  sheet.SetBorders("A1:Q1", kBottomEdge, Line::Hair);
}

void SetupAnnualPage(Sheet& sheet, const Contest& contest) {
  // Replaces the whole page setup, so the landscape, scale and margin settings must come after it.
  sheet.Page = RankingPage(contest.ContestYear, " Aggiornata a : " + MonthTitleText(contest.ContestMonth));
  sheet.Page.Landscape = true;
  sheet.Page.ScalePercent = kPrintScale;
  sheet.Page.BottomMargin = 0.5 * kCentimetre;
}

}  // namespace

// Built at the first call and shared from then on. EntrantsPerPage belongs with kPrintScale: more
// entrants on a page need a smaller scale. Column 3, counted from 1, is the first month.
const SheetLayout& AnnualLayout() {
  static const SheetLayout kLayout{.Columns = AnnualColumns(),
                                   .TitleHeights = {50, 25, 18, 15},
                                   .RowHeight = 12.75,
                                   .FirstThousandsColumn = 3,
                                   .EntrantsPerPage = 35,
                                   .MostPageBlocks = 12};
  return kLayout;
}

Sheet BuildAnnualSheet(const QString& name, const AnnualHeading& heading, const Contest& contest,
                       const QStringList& rankedRows, const Progress& progress) {
  const SheetLayout& layout = AnnualLayout();
  Sheet sheet(name);
  SetColumnLayout(sheet, layout);
  WriteAnnualBanner(sheet, contest.ContestYear);
  FormatTitleRows(sheet, heading);
  WriteColumnTitles(sheet, layout);
  FrameTitleBlock(sheet);

  std::vector<EntrantCells> entrants;
  for (const QString& row : rankedRows) entrants.push_back(ParseRankedRowToCells(row));
  WriteGridRows(sheet, layout, entrants, progress);
  DrawGridBorders(sheet, layout);
  RepeatPageHeaders(sheet, layout);
  SetupAnnualPage(sheet, contest);
  return sheet;
}

Sheet BuildAnnualWholeBandSheet(const QString& name, const Contest& contest, const std::vector<const Sheet*>& sources) {
  // The sources are stacked in the order given, which the export takes from the plan's Blocks.
  Sheet sheet = StackSheets(name, AnnualLayout(), sources);
  SetupAnnualPage(sheet, contest);
  return sheet;
}

}  // namespace lumbo::exports
