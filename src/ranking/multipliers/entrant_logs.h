#pragma once

#include <QHash>

#include <vector>

#include "common/contest.h"
#include "platform/file_cache.h"
#include "ranking/multipliers/final_score.h"

namespace lumbo::ranking {

// What the insertion and the check left on disk about each entrant. A missing file throws RunError like any other
// failure: without it the score would be wrong.
class EntrantLogs {
 public:
  EntrantLogs(Files& files, const Contest& contest) : files_(files), contest_(contest) {}

  // Indexes the band's QSOs now, so that its first entrant does not wait for that. A failure is left to the scoring.
  void Prepare(Category category);

  // In the order of the log.
  std::vector<WorkedQso> QsosOf(Category category, const QString& call);
  QSet<QString> PenalisedCallsOf(Category category, const QString& call);

 private:
  using QsosByOwner = QHash<QString, std::vector<WorkedQso>>;

  std::shared_ptr<const QsosByOwner> Index(Category category);

  Files& files_;
  const Contest& contest_;
  FileCache<QsosByOwner> sumFile_;
};

}  // namespace lumbo::ranking
