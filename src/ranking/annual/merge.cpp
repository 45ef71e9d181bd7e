/*
 * Gathers monthly rankings into one station per call and lays the year out in fixed columns.
 * AddMonth strips portable marks from each call and fills that month's cell; Rows adds up the
 * cells and appends points times months scored. RankedRows works on the finished rows, without the
 * stations: it sorts them by the total and numbers the result.
 */
#include "ranking/annual/merge.h"

#include <QSet>

#include <algorithm>

#include "common/month.h"
#include "common/ranking_row.h"
#include "common/ranking_sort.h"
#include "platform/run_error.h"

namespace lumbo::ranking {
namespace {

bool CouldBeACall(const QString& piece) {
  return std::any_of(piece.begin(), piece.end(), [](QChar c) { return c.isLetter(); }) &&
         std::any_of(piece.begin(), piece.end(), [](QChar c) { return c.isDigit(); });
}

const QString& RequireFit(const QString& number, Column column) {
  if (number.size() > column.Width) throw RunError(kOverflow);
  return number;
}

// The empty text if the row has none.
QString FinalScoreOf(const QString& row) {
  if (row.size() < ranking_row::kFinalScore.Last()) return {};
  return TrimmedField(row, ranking_row::kFinalScore);
}

}  // namespace

// "F/Q1ABC" and "F/Q1ABC/P" give the second piece, "Q1ABC/P" the first, since five characters are
// too long for a prefix. With no slash, or more than two, the call comes back unchanged.
QString StripPortableDesignator(const QString& call) {
  constexpr qsizetype kLongestPrefix = 3;
  constexpr qsizetype kLongestAfterPrefix = 10;
  const QStringList pieces = call.split('/');
  if (pieces.size() != 2 && pieces.size() != 3) return call;

  const bool hasPrefix = pieces.size() == 3 || pieces[0].size() <= kLongestPrefix;
  QString usual = hasPrefix ? pieces[1].left(kLongestAfterPrefix) : pieces[0];
  if (CouldBeACall(usual)) return usual;

  // A call as short as a prefix (Q1A/P), or one with two suffixes.
  QString longest;
  for (const QString& piece : pieces) {
    if (CouldBeACall(piece) && piece.size() > longest.size()) longest = piece;
  }
  return longest.isEmpty() ? usual : longest;
}

bool AnnualMerge::AddMonth(int month, const QStringList& lines) {
  const Column cell = annual_row::MonthCell(month);
  bool complete = !lines.isEmpty();
  QSet<QString> counted;
  for (const QString& row : lines.mid(1)) {
    if (IsBlank(row) || ranking_row::IsHeader(row)) continue;
    const QString score = FinalScoreOf(row);
    // The month is then incomplete, but the call still gets its station and a row in the year.
    if (score.isEmpty()) complete = false;
    const QString call = TrimRight(StripPortableDesignator(ranking_row::CallOf(row)));
    // "Q1ABC" and "Q1ABC/P" are one call after stripping. Its first row in the month counts; later
    // ones are neither added nor checked for width.
    if (counted.contains(call)) continue;
    counted.insert(call);
    if (score.size() > cell.Width) throw ScoreTooWide(ranking_row::CallOf(row), score);
    StationOf(call).Cells.at(month) = AlignRight(score, cell.Width);
  }
  return complete;
}

QStringList AnnualMerge::Rows() const {
  QStringList rows;
  for (const Station& station : stations_) {
    QString row = station.Call;
    qint64 months = 0;
    qint64 points = 0;
    for (int month = 0; month < kMonthsInYear; ++month) {
      const QString& cell = station.Cells.at(month);
      PutField(row, annual_row::MonthCell(month), cell);
      const qint64 score = LeadingInteger(cell);
      points += score;
      // Scores of 100 and 250 give 2 months, 350 points and a total of 700. A score of 0 fills its
      // cell without counting as a month.
      if (score > 0) ++months;
    }
    PutField(row, annual_row::kMonths, QString::number(months));
    PutField(row, annual_row::kPoints, RequireFit(QString::number(points), annual_row::kPoints));
    row += QString::number(points * months);
    // Done last, because the columns used above are those of a shorter call; a blank put in
    // earlier would leave the numbers misplaced.
    if (station.Call.size() >= annual_row::kCall.Width) row.insert(annual_row::kCall.Width, u' ');
    rows.append(row);
  }
  return rows;
}

AnnualMerge::Station& AnnualMerge::StationOf(const QString& call) {
  if (!indexOfCall_.contains(call)) {
    // The map holds positions, so stations_ may only grow at its end.
    indexOfCall_.insert(call, stations_.size());
    stations_.push_back({.Call = call});
  }
  return stations_[indexOfCall_.value(call)];
}

QStringList NumberedRows(const QStringList& rows) {
  QStringList numbered;
  for (const QString& row : rows) numbered.append(annual_row::WithPosition(numbered.size() + 1, row));
  return numbered;
}

QStringList RankedRows(const QStringList& rows) {
  // A row whose call fills its column has its total one column further.
  return NumberedRows(SortRankingRows(rows, [](const QString& row) {
    return LeadingNumber(FieldView(row, annual_row::InRow(annual_row::kTotal, row)));
  }));
}

PerMonth<bool> MonthsOverdue(const PerMonth<bool>& missing, const QString& contestMonth, const QString& contestYear) {
  PerMonth<bool> overdue{};
  const auto due = MonthOfLabel(contestMonth);
  // Months past the copied ones stay false, so a month not yet due is not reported. If the label's
  // year is not the contest's, as "MARZO 2023" in 2024, no month is overdue.
  if (due && contestMonth.section(' ', 1) == Upper(contestYear)) std::copy_n(missing.begin(), *due, overdue.begin());
  return overdue;
}

}  // namespace lumbo::ranking
