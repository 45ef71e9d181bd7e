#pragma once

#include <QHash>
#include <QStringList>

#include <vector>

namespace lumbo::check {

// A QSO as the sum file holds it.
struct SumQso {
  QString Record;  // as logged: "date;time;call;..."
  QString RecordAndCategory;
  QString Time;
  QString Call;
};
using StationLog = std::vector<SumQso>;

// The logs in the lines of a sum file, by owner. A log's records are split only when it is asked for.
class StationLogs {
 public:
  explicit StationLogs(const QStringList& sumLines);

  // In file order; empty for a station that has no QSO here.
  StationLog Of(const QString& call) const;

 private:
  QHash<QString, QStringList> linesByOwner_;
};

}  // namespace lumbo::check
