#pragma once

#include <QString>

#include "common/category.h"

namespace lumbo::stats {

// Everything in which the statistics of the three bands differ.
struct BandInfo {
  QString Word;       // in the names of the work files
  QString ReportTag;  // begins the name of the report
  QString ReportGap;  // its second line
  QString ForeignListName;
  QString DxNoticeUnit;
  size_t DistanceClasses;
  // The band is worked out even without a library, and an entrant is on air by being in the entrants list. On the
  // others it takes a QSO.
  bool IsMainBand;
};

const BandInfo& BandOf(Category category);

}  // namespace lumbo::stats
