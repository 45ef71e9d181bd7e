/*
 * Keeps one log's running totals and rewrites its ranking row as decisions come in. The
 * constructor takes the row without its final score, blanks the mark and writes zero totals.
 * Penalise and MarkUnique then raise the counters and rewrite the affected columns, so Row matches
 * the counters after each call.
 */
#include "check/log_check/tally.h"

#include "common/ranking_row.h"

namespace lumbo::check {
namespace {

using namespace ranking_row;

constexpr Column kLastColumns{kErrorPercent.First, kCheckedWidth - kErrorPercent.First + 1};

// Seven significant digits, and no zero before the point.
QString SingleText(double number) {
  const QString text = QString::number(static_cast<float>(number), 'g', 7);
  return text.startsWith("0.") ? text.mid(1) : text;
}

// The published figure is cut, never rounded: two errors in three QSOs are 66.6.
double ErrorPercent(qint64 errors, qint64 qsos) {
  // Two errors in three QSOs give 6666.667, cut to the six characters 6666.6, which makes 66.666;
  // Penalise then keeps the first four characters, 66.6.
  const double hundredths = static_cast<double>(errors) * 10000 / static_cast<double>(qsos);
  return std::abs(LeadingNumber(SingleText(hundredths).left(6)) / 100);
}

QString PercentText(double percent) {
  const QString text = SingleText(percent);
  return text.contains('.') ? text : text + ".0";
}

}  // namespace

Tally::Tally(const QString& rankingRow)
    : row_(rankingRow.left(kFinalScore.Last())),
      subCategory_(Field(rankingRow, kSubCategory)),
      qsos_(NumberField(rankingRow, kQsos)),
      scoreKm_(NumberField(rankingRow, kScore)) {
  PutField(row_, kMark, {});
  PutTotals("0.0");
  PutUniques();
}

void Tally::Penalise(qint64 km, Ending ending) {
  deductedKm_ += km;
  ++errors_;
  const double percent = ErrorPercent(errors_, qsos_);
  const QString text = PercentText(percent);
  // The width stays the same as the figure grows: 5 becomes " 5.0", 66.666 becomes "66.6" and 100
  // becomes "100".
  const bool hasTwoDigits = percent >= 10 && percent < 100;
  const QString indented = ' ' + text.left(3);
  if (ending == Ending::PercentAndSubCategory) {
    return PutTotals(Fit(hasTwoDigits ? text : indented, kErrorPercent.Width) + "%  " + subCategory_);
  }
  PutTotals(percent < 10 ? indented : text.left(hasTwoDigits ? 4 : 3));
  // PutTotals has just overwritten the columns from the percentage to the row's end, so the unique
  // count must be written after it.
  PutUniques();
}

void Tally::MarkUnique() {
  ++uniques_;
  PutUniques();
}

void Tally::PutTotals(const QString& lastColumns) {
  PutField(row_, kErrors, SignColumn(errors_));
  PutField(row_, kErrorKm, SignColumn(deductedKm_));
  PutField(row_, kPoints, SignColumn(FinalScore()));
  PutField(row_, kLastColumns, lastColumns);
}

void Tally::PutUniques() {
  const QString count = AlignRight(QString::number(uniques_), kUniques.Width);
  if (count.size() == kUniques.Width) PutField(row_, kUniques, count);
}

}  // namespace lumbo::check
