#pragma once

#include <QStringList>

#include <optional>

#include "common/contest.h"
#include "common/text.h"
#include "platform/files.h"

namespace lumbo::check {

// The monthly ranking of one band while it is being checked. It knows its own category and file, so it can never be
// saved over another. Line 0 is the header; line i is the i-th row.
class BandRanking {
 public:
  // Empty lines are dropped.
  BandRanking(Category category, QString path, QStringList lines);

  Category Band() const { return category_; }
  const QString& Path() const { return path_; }
  const QStringList& Lines() const { return lines_; }
  // The lines as the operator sees them: once sorted, each row is followed by its place.
  QStringList ListedLines() const;
  qsizetype EntrantCount() const { return std::max<qsizetype>(lines_.size() - 1, 0); }
  bool HasBadHeader() const;

  std::optional<int> FirstUnchecked() const;
  // The line to select after a load or a save: the first unchecked row; the last line if that row is among the last
  // three; the header if every row is checked.
  int LineToOffer() const;
  // The first line, the header included, whose call holds the text in capitals.
  std::optional<int> FindCall(const QString& text) const;

  // Puts the row in the place of the one with the same call; false if there is none.
  bool Replace(const QString& row);

  // The ranking as it stands, beside its file.
  void WriteBackup(Files& files) const;
  // Sorts by points and replaces the file. The rows lose their final scores, which must be worked out again.
  void SortAndSave(Files& files);
  // The same by error percentage.
  void resort_ranking_file(Files& files);

 private:
  void SaveSorted(Files& files, const QString& header, Column key);

  Category category_;
  QString path_;
  QStringList lines_;
  bool showsPlaces_ = false;
};

// The row as the insertion left it: error fields blank, so that it is offered for checking again, and nothing
// deducted, so that it is neither ranked nor published with what a check cut short had found.
QString AsUnchecked(QString row);

// For each band, whether rows wait to be checked; nothing for a ranking that is missing or cannot be read.
PerCategory<std::optional<bool>> UnfinishedBands(Files& files, const Contest& contest);

// Marks every unchecked row of the band's file as checked without errors. A missing file is left alone.
void ResetRanking(Files& files, const Contest& contest, Category category);

}  // namespace lumbo::check
