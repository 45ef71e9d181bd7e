/*
 * Turns the lines of a ranking file into a formatted sheet, and stacks a category's finished
 * sheets into the one for the PDF. A ranking row is cut by fixed columns into cells, which the
 * shared grid helpers place under the title block, so the column layout and the row parser must
 * agree cell for cell. Borders and page blocks come after the values, because both are measured
 * from the filled rows. The stacked sheet is built from sheets that are looked up in the workbook
 * by name.
 */
#include "export/monthly/monthly_sheets.h"

#include <algorithm>

#include "common/ranking_row.h"
#include "export/monthly/title_block.h"
#include "export/publishing.h"
#include "export/ranking_sheet.h"

namespace lumbo::exports {
namespace {

// At this scale the title block, sixty entrants and the rows that follow them are one page.
constexpr int kPrintScalePercent = 90;

// Sixteen columns, A to P. ParseRankingRow fills B to P by position, so a column added or moved
// here has to be added or moved there, and the cell ranges of the title block end at P too.
const SheetLayout& Layout() {
  static const SheetLayout kLayout{.Columns = {{"n°", 4, Align::Center},
                                               {"Call", 10},
                                               {"Loc", 8},
                                               {"PWR", 7, Align::Center},
                                               {"QSO", 7, Align::Center},
                                               {"Squares", 8, Align::Center},
                                               {"Punti (Declared)", 9},
                                               {"   ", 2},
                                               {"Score  qrb", 8, Align::Right},
                                               {"Error", 7, Align::Center},
                                               {"H/L", 7, Align::Center},
                                               {"Unici", 5, Align::Center},
                                               {"", 5},
                                               {"Squares validi", 9, Align::Center},
                                               {"Qso validi", 7, Align::Center},
                                               {"Punti Mese", 10, Align::Right}},
                                   .TitleHeights = {50, 25, 20, 21},
                                   .RowHeight = 11.25,
                                   .FirstThousandsColumn = 8,
                                   .EntrantsPerPage = 60,
                                   .MostPageBlocks = 5};
  return kLayout;
}

// The power class is shown with the blank column on either side, as the ranking row holds it.
constexpr Column kShownPowerClass{ranking_row::kPowerClass.First - 1, 3};

// Columns B to P.
EntrantCells ParseRankingRow(const QString& row) {
  using namespace ranking_row;
  const auto number = [&](Column column) { return NumberCell(FieldView(row, column)); };
  // A class that has text keeps its blanks in the cell; a field of blanks alone becomes an empty
  // text.
  const QString powerClass = Field(row, kShownPowerClass);
  // Fifteen cells in the order of the layout, the two {} being the spacer columns H and M. Only
  // four characters of the locator are shown. The valid QSOs are worked out here: 40 QSOs with 3
  // errors give 37.
  return {TextCell(FieldView(row, kCall)),
          TextCell(FieldView(row, {kLocator.First, 4})),
          number(kPower),
          number(kQsos),
          number(kSquares),
          number(kDeclared),
          {},
          number(kPoints),
          number(kErrors),
          IsBlank(powerClass) ? TextCell(powerClass) : CellValue(powerClass),
          number(kUniques),
          {},
          number(kMultiplier),
          static_cast<double>(NumberField(row, kQsos) - NumberField(row, kErrors)),
          number(kFinalScore)};
}

// Each title is followed by the month.
struct BandTitles {
  // The blanks inside the titles matter, because StyleTitle changes the font by character
  // position. In "Categoria  HP - 144 MHz - " the last dash is character 25 and the month starts
  // at 27, so the change at 26 falls on a blank.
  QString General;
  QString Hp;
  QString Lp;
  QString InvalidGeneral;
};

const BandTitles& TitlesOf(Category category) {
  // The entries follow the order of the categories, by which the table is indexed.
  static const PerCategory<BandTitles> kTitles{{{
      {"Generale     - 144 MHz -  ", "Categoria  HP - 144 MHz - ", "Categoria  LP - 144 MHz - ",
       "Categoria  144 MHz - "},
      {"Generale     - 432 MHz -  ", "Categoria  HP - 432 MHz - ", "Categoria  LP - 432 MHz - ",
       "Categoria  432 MHz - "},
      {"Generale     - 1,3 GHz -  ", "Categoria HP  -   1,3 GHz - ", "Categoria LP  -   1,3 GHz - ",
       "Categoria  1,3 GHz - "},
  }}};
  return kTitles[category];
}

QString Title(const SheetContext& context, RankingKind kind, bool valid) {
  const BandTitles& titles = TitlesOf(context.Band);
  const QString month = MonthTitleText(context.ContestMonth);
  // Only the general ranking changes its title when it is not valid; HP and LP keep theirs and
  // leave the warning to the banner.
  if (kind == RankingKind::General) return (valid ? titles.General : titles.InvalidGeneral) + month;
  return (kind == RankingKind::Hp ? titles.Hp : titles.Lp) + month;
}

QString InvalidNotice(Category category, RankingKind kind) {
  return category == Category::Eu3 && kind == RankingKind::General ? " classifica non valida al fine del velbo FT8 "
                                                                   : " Classifica non valida al fine del velbo FT8 ";
}

// BuildWholeBandSheet finds the sheets again by this name, so writing and lookup must both take it
// from here.
QString SheetName(Category category, RankingKind kind) {
  return RankingCode(category, kind) + '-' + Info(category).Band;
}

void SetupSheetPage(Sheet& sheet, const SheetContext& context) {
  // The assignment replaces the whole page setup, so the scale has to be set after it.
  sheet.Page = RankingPage(context.ContestYear, " Data contest = " + context.ContestDate);
  sheet.Page.ScalePercent = kPrintScalePercent;
}

}  // namespace

// A single row without its score makes the whole ranking not valid. With no rows after the header
// all_of gives true, so a ranking without entrants is valid and gets no banner. HP and LP rows are
// judged by their length alone.
bool RankingIsValid(RankingKind kind, const QStringList& lines) {
  const QStringList rows = lines.mid(1);
  return std::all_of(rows.begin(), rows.end(), [kind](const QString& row) {
    return kind == RankingKind::General ? ranking_row::IsScored(row) : row.size() >= ranking_row::kScoredWidth;
  });
}

Sheet BuildRankingSheet(const SheetContext& context, RankingKind kind, const QStringList& lines,
                        const Progress& progress) {
  Sheet sheet(SheetName(context.Band, kind));
  SetColumnLayout(sheet, Layout());
  WriteColumnTitles(sheet, Layout());
  const bool valid = RankingIsValid(kind, lines);
  const QString title = Title(context, kind, valid);
  FormatTitleBlock(sheet, context.ContestYear, title, context.InfoLine);
  if (!valid) ShowInvalidBanner(sheet, title, InvalidNotice(context.Band, kind));

  std::vector<EntrantCells> entrants;
  for (const QString& row : lines.mid(1)) entrants.push_back(ParseRankingRow(row));
  // A ranking without entrants shows its first place vacant.
  if (entrants.empty()) entrants.emplace_back();
  // The order matters from here on: the borders run down to the last place written, and the page
  // blocks then copy the finished title block and push the bordered rows down. Drawn after them,
  // the grid would run across the page blocks as well.
  WriteGridRows(sheet, Layout(), entrants, progress);
  DrawGridBorders(sheet, Layout());
  RepeatPageHeaders(sheet, Layout());
  SetupSheetPage(sheet, context);
  return sheet;
}

Sheet BuildWholeBandSheet(const SheetContext& context, const Workbook& workbook) {
  std::vector<const Sheet*> blocks;
  // The outer loop goes by kind, so the blocks follow kRankingKinds whatever the order of the
  // sheets in the workbook.
  for (const RankingKind kind : kRankingKinds) {
    for (const Sheet& sheet : workbook) {
      if (sheet.Name() == SheetName(context.Band, kind)) blocks.push_back(&sheet);
    }
  }
  // 144 and 432 MHz publish only HP and LP, unless that would leave nothing to publish.
  if (context.Band != Category::Eu4 && blocks.size() > 1) {
    // The general sheet is known by the start of its name: the code "2EU" matches "2EU-144" but
    // not "2HP-144".
    std::erase_if(blocks, [&](const Sheet* block) { return block->Name().startsWith(Info(context.Band).Code); });
  }

  Sheet sheet = StackSheets(Info(context.Band).Code + "-TUTTO", Layout(), blocks);
  constexpr int kColumnAZ = 52;
  sheet.SetColumnWidth(Layout().LastColumn() + 1, kColumnAZ, 7);
  SetupSheetPage(sheet, context);
  return sheet;
}

}  // namespace lumbo::exports
