#pragma once

#include <optional>

#include "common/contest.h"
#include "platform/platform.h"
#include "stats/call_area.h"
#include "stats/countries.h"

// The QSOs of one category, by the area of the station that logged them and by the country of the station worked. The
// category is any text: the code of a folder of the work folder.
namespace lumbo::stats {

// Its totals take in the lines of every category.
inline const QString kAllCategories = QStringLiteral("tutti");
// The sections are offered like a category, but have no statistics.
inline const QString kSections = QStringLiteral("sez");

struct WorkedSplit {
  qint64 Italian = 0;
  qint64 Foreign = 0;

  qint64 Both() const { return Italian + Foreign; }
};

struct CategoryQsos {
  WorkedSplit Total;
  QMap<Area, WorkedSplit> ByOwnerArea;
  CountryCounts ByCountry;
  qint64 Others = 0;  // with an unknown prefix, or of another category
};

// From the lines of a total QSO library; those that are struck out do not count.
CategoryQsos CountCategoryQsos(const QStringList& library, const QString& category);

struct CategoryStatistics {
  CategoryQsos Qsos;
  WorkedSplit Repeats;

  WorkedSplit WithoutRepeats() const {
    return {Qsos.Total.Italian - Repeats.Italian, Qsos.Total.Foreign - Repeats.Foreign};
  }
};

// Also writes the category's report and its entrants extract into the work folder. Nothing, after a message, if the
// category has no logs.
std::optional<CategoryStatistics> RunCategoryStatistics(Platform& platform, const Contest& contest,
                                                        const QString& category);

}  // namespace lumbo::stats
