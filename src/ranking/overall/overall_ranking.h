#pragma once

#include <optional>

#include "common/contest.h"
#include "platform/platform.h"
#include "ranking/overall/overall_lines.h"

namespace lumbo::ranking::overall {

struct SubCategory;

// The month's overall ranking, from the band rankings to the annual deposit. The band rankings, their folders and the
// folder "5IT" are put in place by the operator. Every failure is told to the operator.
class OverallRanking {
 public:
  enum class BuildResult { Stopped, NoBandRanking, Built };

  OverallRanking(Platform& platform, const Contest& contest) : platform_(platform), contest_(contest) {}

  // Merges the band rankings and writes the work files.
  BuildResult Build();
  // Sorts the built ranking, prints it and deposits it with its Newbie and Portatile extracts. One that fails can be
  // repeated.
  bool Save();
  // Throws RunError; the step of a failure is its label.
  void RemoveWorkFiles();

  // The stored log of a band entry.
  std::optional<QStringList> LogOf(const QString& entry);

  // The band entries, sorted, as far as the build came.
  const QStringList& Entries() const { return entries_; }
  // The overall lines. Once they are sorted, each ends with its position.
  const QStringList& Lines() const { return lines_; }
  // Where their cells stand.
  OverallLayout Layout() const { return layout_; }

 private:
  QString WorkFile(const QString& name) const;
  QString OwnFile(const QString& name) const;
  QString ListFile(const MicrowaveBand& band, const SubCategory& group) const;
  QString AllBandFile(const SubCategory& group) const;

  BuildResult ReadBands();
  std::optional<QStringList> ReadBand(const MicrowaveBand& band);
  bool AddEntries(const MicrowaveBand& band, const QStringList& rows);
  void WriteWorkFiles();

  QStringList SortOverallFile();
  void DepositExtract(const SubCategory& group, const QStringList& lines);
  bool Deposit(const QString& path, const QString& whatIsThere);
  void RemoveSubCategoryFiles();

  Platform& platform_;
  const Contest& contest_;
  QStringList entries_;
  QStringList lines_;
  OverallLayout layout_;
};

}  // namespace lumbo::ranking::overall
