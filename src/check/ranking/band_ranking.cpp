#include "check/ranking/band_ranking.h"

#include <QStringBuilder>

#include "common/ranking_row.h"
#include "common/ranking_sort.h"

namespace lumbo::check {
namespace {

using namespace ranking_row;

constexpr Column kPointsKey{106, 8};
constexpr Column kPercentKey{116, 8};
constexpr Column kCheckFields{90, 15};

QStringList CutToCheckedWidth(QStringList lines) {
  for (QString& line : lines) line.truncate(kCheckedWidth);
  return lines;
}

template <class Test>
std::optional<int> FirstLine(const QStringList& lines, int from, Test test) {
  for (int line = from; line < lines.size(); ++line) {
    if (test(lines[line])) return line;
  }
  return std::nullopt;
}

}  // namespace

BandRanking::BandRanking(Category category, QString path, QStringList lines)
    : category_(category), path_(std::move(path)), lines_(std::move(lines)) {
  // A null QString equals an empty one, so all empty lines go. Line numbers therefore count only
  // filled lines and may differ from those in the file.
  lines_.removeAll(QString());
}

QStringList BandRanking::ListedLines() const {
  QStringList listed = lines_;
  if (!showsPlaces_) return listed;
  for (qsizetype place = 1; place < listed.size(); ++place) {
    listed[place] = lines_[place] % u"          (" % QString::number(place);
  }
  return listed;
}

bool BandRanking::HasBadHeader() const { return !lines_.isEmpty() && !IsHeader(lines_.first()); }

std::optional<int> BandRanking::FirstUnchecked() const {
  return FirstLine(lines_, 1, [](const QString& row) { return !IsChecked(row); });
}

int BandRanking::LineToOffer() const {
  const std::optional<int> unchecked = FirstUnchecked();
  const int last = static_cast<int>(lines_.size()) - 1;
  if (!unchecked) return 0;
  return *unchecked + 3 <= last ? *unchecked : last;
}

std::optional<int> BandRanking::FindCall(const QString& text) const {
  const QString sought = Upper(text);
  return FirstLine(lines_, 0, [&](const QString& line) { return TrimmedField(line, kCall).contains(sought); });
}

bool BandRanking::Replace(const QString& row) {
  const QString call = CallOf(row);
  const auto line = FirstLine(lines_, 1, [&](const QString& other) { return CallOf(other) == call; });
  // Cutting the row drops whatever stands beyond the checked width, as saving does for the others.
  if (line) lines_[*line] = row.left(kCheckedWidth);
  return line.has_value();
}

void BandRanking::WriteBackup(Files& files) const {
  // The cut is made on a copy, so the rows in memory keep their full width. One empty line is
  // added at the end.
  files.WriteLines(path_ + "_scorta", CutToCheckedWidth(lines_) << QString());
}

void BandRanking::SortAndSave(Files& files) {
  SaveSorted(files, lines_.value(0), kPointsKey);
  showsPlaces_ = true;
}

void BandRanking::resort_ranking_file(Files& files) {
  // Unlike the sort by points, this one cuts the header to the checked width too.
  SaveSorted(files, lines_.value(0).left(kCheckedWidth), kPercentKey);
  showsPlaces_ = false;
}

void BandRanking::SaveSorted(Files& files, const QString& header, Column key) {
  const QStringList sorted = QStringList{header} + CutToCheckedWidth(SortRankingRows(lines_.mid(1), key));
  files.WriteLines(path_, sorted);
  // Set only after the write: if that throws, the ranking in memory keeps its old order and the
  // callers do not change showsPlaces_.
  lines_ = sorted;
}

QString AsUnchecked(QString row) {
  PutField(row, kCheckFields, {});
  PutField(row, kPoints, Field(row, kScore));
  PutField(row, kErrorPercent, " 0.0");
  PutField(row, kUniques, " 0");
  return row;
}

PerCategory<std::optional<bool>> UnfinishedBands(Files& files, const Contest& contest) {
  PerCategory<std::optional<bool>> unfinished;
  for (const Category category : kCategories) {
    const QString path = contest.RankingFile(category);
    try {
      // A ranking with only a header has no unchecked row and gives false, which differs from the
      // empty value left by a file that cannot be read.
      unfinished[category] = BandRanking(category, path, files.ReadLines(path)).FirstUnchecked().has_value();
    } catch (const RunError&) {
      continue;  // the operator hears of it on loading that band
    }
  }
  return unfinished;
}

void ResetRanking(Files& files, const Contest& contest, Category category) {
  const QString path = contest.RankingFile(category);
  std::optional<QStringList> lines = files.ReadLinesIfPresent(path);
  if (!lines) return;
  for (qsizetype line = 1; line < lines->size(); ++line) {
    QString& row = (*lines)[line];
    // The text fills exactly the ten columns from the error count on. Empty lines are left as they
    // are, since this list has not passed through BandRanking, which would drop them.
    if (!row.isEmpty() && !IsChecked(row)) PutField(row, {kErrors.First, 10}, " 0    0   ");
  }
  files.WriteLines(path, *lines);
}

}  // namespace lumbo::check
