#pragma once

#include <QStringList>

#include <set>

#include "common/category.h"

namespace lumbo::ranking {

// Which of a band's three rankings have been finished in this visit.
class BandProgress {
 public:
  void MarkDone(RankingKind kind) { done_.insert(kind); }

  // What to tell an operator who leaves the band half done.
  QStringList Warnings(Category category) const {
    QStringList warnings;
    for (const RankingKind kind : {RankingKind::Hp, RankingKind::Lp}) {
      if (done_.empty() || done_.contains(kind)) continue;
      warnings.append(" Attenzione classifica " + RankingCode(category, kind) + " non eseguita");
    }
    return warnings;
  }

 private:
  std::set<RankingKind> done_;
};

}  // namespace lumbo::ranking
