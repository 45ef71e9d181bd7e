/*
 * Turns band ranking rows into short band entries, merges the entries into overall lines and
 * dresses those lines as the printed ranking. Everything is text in fixed columns, and no function
 * keeps state between calls. BandEntry writes what EntryBand and EntryScore read back, and
 * MergeEntries adds the scores up through CellsOf. The widths of an overall line are not stored
 * with it: MergeEntries picks them with Holding, and a later reader recovers them from the lines
 * alone with Of.
 */
#include "ranking/overall/overall_lines.h"

#include <QHash>
#include <QSet>

#include "common/call.h"
#include "common/ranking_row.h"
#include "common/version.h"
#include "platform/run_error.h"

namespace lumbo::ranking::overall {
namespace {

constexpr qsizetype kShortestScoredRow = 128;

// The cells of one call's entries, by place; of two entries on one band the later counts. The last is the total.
std::array<std::optional<qint64>, OverallLayout::kCells> CellsOf(const QStringList& entriesOfCall) {
  std::array<std::optional<qint64>, OverallLayout::kCells> cells;
  qint64 total = 0;
  for (const MicrowaveBand& band : kBands) {
    for (const QString& entry : entriesOfCall) {
      if (EntryBand(entry) == band.Code) cells.at(band.Cell) = EntryScore(entry);
    }
    // A band without an entry adds nothing to the total, and its cell stays empty, so that it is
    // printed blank and not as 0. Cells 0 and 1 stay empty too, because the bands fill cells 2 to
    // 7.
    total += cells.at(band.Cell).value_or(0);
  }
  cells.back() = total;
  return cells;
}

// A band's score with its sign column; the total in plain digits.
QString CellText(qsizetype place, qint64 value) {
  return place == OverallLayout::kCells - 1 ? QString::number(value) : SignColumn(value);
}

// The blank after a call that fills its column.
qsizetype EntryWidening(QStringView entry) {
  // A shorter call is padded to 12 columns, so index 12 holds the first character of the band. A
  // blank there means the call took all 12: the band then stands in columns 14-16 and the score
  // starts at 17.
  return entry.size() > kCall.Width && entry.at(kCall.Width) == u' ' ? 1 : 0;
}

// The length of the number at the start of a cell: a sign column or none, and digits; 0 for a blank cell.
qsizetype NumberLength(QStringView line, qsizetype start) {
  // A line that ends before `start` gives an empty cell and so the length 0.
  QStringView cell = line.mid(std::min(start, line.size()));
  const qsizetype sign = !cell.isEmpty() && (cell.front() == u' ' || cell.front() == u'-') ? 1 : 0;
  qsizetype digits = 0;
  while (sign + digits < cell.size() && IsDigit(cell.at(sign + digits))) ++digits;
  // A sign column without digits counts as blank. " 1234   " gives 5, a total "1234    " gives 4.
  return digits == 0 ? 0 : sign + digits;
}

}  // namespace

QString EntryBand(QStringView entry) {
  return Field(entry, {kEntryBand.First + EntryWidening(entry), kEntryBand.Width});
}

qint64 EntryScore(QStringView entry) {
  // Column 16 is index 15, or 16 after a call that fills its column.
  return LeadingInteger(entry.mid(std::min(kEntryScoreStart - 1 + EntryWidening(entry), entry.size())));
}

OverallLayout OverallLayout::Holding(const Widths& longestTexts) {
  OverallLayout layout;
  for (qsizetype place = 0; place < kCells; ++place) {
    // A text of 7 characters, sign column included, still fits the usual 8; one of 8 makes the
    // column 9 wide.
    layout.widths_.at(place) = std::max(longestTexts.at(place) + 1, kNarrowest);
  }
  return layout;
}

// Works from left to right, because a cell's start is known only when the widths before it are.
// The first cell starts at index 12; two blank cells of 8 put the third at 28. Without lines each
// width is 8.
OverallLayout OverallLayout::Of(const QStringList& lines) {
  OverallLayout layout;
  qsizetype start = kCall.Width;
  for (qsizetype place = 0; place < kCells; ++place) {
    qsizetype longest = 0;
    for (const QString& line : lines) longest = std::max(longest, NumberLength(line, start));
    layout.widths_.at(place) = std::max(longest + 1, kNarrowest);
    start += layout.widths_.at(place);
  }
  return layout;
}

// Columns count from 1. With nothing widened, place 2 begins at 13 + 8 + 8 = 29.
Column OverallLayout::Cell(qsizetype place) const {
  qsizetype first = kCall.Width + 1;
  for (qsizetype before = 0; before < place; ++before) first += widths_.at(before);
  return {first, widths_.at(place)};
}

// Cuts the heading into slices of 8 and pads each to its column's width. A column of 9 thus moves
// the titles after it one place to the right. The last slice is taken whole, however long the
// title is.
QString OverallLayout::Spread(const QString& heading, qsizetype firstCell) const {
  QString spread = heading.left(firstCell - 1);
  for (qsizetype place = 0; place < kCells; ++place) {
    const qsizetype start = firstCell - 1 + place * kNarrowest;
    spread +=
        place == kCells - 1 ? heading.mid(start) : heading.mid(start, kNarrowest).leftJustified(widths_.at(place));
  }
  return spread;
}

// Length alone decides; the characters in the score's place are not looked at.
bool HasFinalScore(QStringView row) { return row.size() >= kShortestScoredRow; }

QString BandEntry(const QString& row, const MicrowaveBand& band) {
  // The weight enters here: a final score of 100 on a band of weight 5 is stored as 500. Code that
  // shows the score before the weight must divide again, as UnweightedText does.
  const QString score = SignColumn(NumberField(row, ranking_row::kFinalScore) * band.Weight);
  return CallColumn(TrimRight(Field(row, kCall))) + band.Code + score.leftJustified(OverallLayout::kNarrowest);
}

QStringList MergeEntries(const QStringList& entries) {
  QHash<QString, QStringList> entriesOfCall;
  // Appending keeps the order of the entries within a call, on which CellsOf relies when a band
  // comes twice.
  for (const QString& entry : entries) entriesOfCall[Field(entry, kCall)].append(entry);
  std::vector<std::pair<QString, std::array<std::optional<qint64>, OverallLayout::kCells>>> several;
  std::vector<std::pair<QString, std::array<std::optional<qint64>, OverallLayout::kCells>>> single;
  // The widths depend on the longest text among all calls, so the cells are gathered and measured
  // first and the lines written in a second pass.
  OverallLayout::Widths longest{};
  // The hash has no order of its own. Walking the first entry of each call keeps the calls in the
  // order of the entries.
  for (const QString& first : FirstRowOfEachCall(entries)) {
    const QString call = Field(first, kCall);
    const QStringList& group = entriesOfCall[call];
    const auto cells = CellsOf(group);
    for (qsizetype place = 0; place < OverallLayout::kCells; ++place) {
      if (cells.at(place)) longest.at(place) = std::max(longest.at(place), CellText(place, *cells.at(place)).size());
    }
    (group.size() > 1 ? several : single).emplace_back(call, cells);
  }
  const OverallLayout layout = OverallLayout::Holding(longest);
  QStringList lines;
  for (const auto* calls : {&several, &single}) {
    for (const auto& [call, cells] : *calls) {
      QString line = call;
      PutField(line, layout.Total(), {});
      for (qsizetype place = 0; place < OverallLayout::kCells; ++place) {
        if (cells.at(place)) PutField(line, layout.Cell(place), CellText(place, *cells.at(place)));
      }
      lines.append(line);
    }
  }
  return lines;
}

QStringList RowsMarked(const QStringList& rows, QChar mark) {
  QStringList marked = rows;
  marked.removeIf([&](const QString& row) { return !FieldView(row, ranking_row::kSubCategory).startsWith(mark); });
  return marked;
}

// Keeps the order of the rows; of several rows with one call the earliest stays.
QStringList FirstRowOfEachCall(const QStringList& rows) {
  QSet<QString> calls;
  QStringList first;
  for (const QString& row : rows) {
    const QString call = Field(row, kCall);
    if (!calls.contains(call)) first.append(row);
    calls.insert(call);
  }
  return first;
}

// A call without an overall line adds nothing, and a call that stands twice in `rows` gets its
// line twice.
QStringList LinesOfCalls(const QStringList& lines, const QStringList& rows) {
  QStringList chosen;
  for (const QString& row : rows) {
    for (const QString& line : lines) {
      if (FieldView(line, kCall) == FieldView(row, kCall)) chosen.append(line);
    }
  }
  return chosen;
}

QStringList RankingText(const QStringList& lines, const QString& month) {
  // A line follows its position and the blanks after it.
  constexpr qsizetype kFirstPrintedCell = 7 + kCall.Width + 1;
  QStringList ranked;
  for (qsizetype position = 1; position <= lines.size(); ++position) {
    // Position 1 takes 2 characters with its sign column, plus 5 blanks; position 10 takes 3, plus
    // 4. Both make 7, so the call begins in column 8 and the first cell in column 20, as
    // kFirstPrintedCell says.
    ranked.append(SignColumn(position) + Blanks(position < 10 ? 5 : 4) + lines[position - 1]);
  }
  // 89 dashes, or as many as the longest line needs.
  qsizetype width = 89;
  for (const QString& line : std::as_const(ranked)) width = std::max(width, TrimRight(line).size());
  const QString dashes(width, '-');
  QStringList text{"                         CONTEST  " + ContestName + ' ' + Upper(month),
                   "",
                   "                   Classifica finale categoria 5 IT   Freq 2,3 Ghz and UP",
                   dashes,
                   OverallLayout::Of(lines).Spread(" pos    Call        432M   1296M   2,3 G    5,7G    10G     24G  "
                                                   "   47G     76G    Total",
                                                   kFirstPrintedCell),
                   dashes};
  return text << ranked << dashes << "";
}

// `weight` must not be 0. With 15 significant digits, a whole result shows no decimals: 200 at
// weight 2 gives " 100".
QString UnweightedText(QStringView line, Column cell, int weight) {
  const double score = static_cast<double>(NumberField(line, cell)) / weight;
  return (score < 0 ? "" : " ") + QString::number(score, 'g', 15);
}

}  // namespace lumbo::ranking::overall
