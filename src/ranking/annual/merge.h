#pragma once

#include <QHash>
#include <QStringList>

#include <vector>

#include "platform/run_error.h"
#include "ranking/annual/annual_row.h"

namespace lumbo::ranking {

// The call under which a station is ranked for the year: Q1AAA, Q1AAA/P, QB/Q1AAA and QB/Q1AAA/P are all Q1AAA.
QString StripPortableDesignator(const QString& call);

// A score that does not fit its cell of the annual ranking, and the station whose it is.
struct ScoreTooWide : RunError {
  ScoreTooWide(QString call, QString score) : RunError(kOverflow), Call(std::move(call)), Score(std::move(score)) {}

  QString Call;
  QString Score;
};

// Sums the months of one ranking: one row for each station, in order of first appearance, since that order decides
// the ties of the sort.
class AnnualMerge {
 public:
  // Takes the lines of a monthly ranking, header included; January is month 0. Of a station that stands in it twice,
  // the first row counts. False if the month is incomplete: it has no lines, or a row without a final score.
  // Throws ScoreTooWide for a score that does not fit its cell.
  bool AddMonth(int month, const QStringList& lines);

  // The total is the points times the number of months with points.
  QStringList Rows() const;

 private:
  struct Station {
    QString Call;
    PerMonth<QString> Cells;
  };

  Station& StationOf(const QString& call);

  std::vector<Station> stations_;
  QHash<QString, size_t> indexOfCall_;
};

// The rows, each behind its position.
QStringList NumberedRows(const QStringList& rows);
// The same in order of total, highest first. Equal totals do not share a position.
QStringList RankedRows(const QStringList& rows);

// The missing months that are due: none after the contest month, and none if that is not a month of the contest year.
PerMonth<bool> MonthsOverdue(const PerMonth<bool>& missing, const QString& contestMonth, const QString& contestYear);

}  // namespace lumbo::ranking
