#pragma once

#include <optional>
#include <vector>

#include "check/log_check/band_files.h"

namespace lumbo::check {

// A QSO as the sum file holds it.
struct SumQso {
  QString Record;  // as logged: "date;time;call;..."
  QString RecordAndCategory;
  QString Time;
  QString Call;
};
using StationLog = std::vector<SumQso>;

// Hands out single logs, in file order; that of a station without QSOs is empty. A file that cannot be read throws.
class LogShelf {
 public:
  LogShelf(Files& files, const FolderTree& folders, BandFiles& indexes)
      : files_(files), folders_(folders), indexes_(indexes) {}

  // From the band's sum file.
  StationLog LogOf(Category category, const QString& call);
  // From the band's foreign QSO file; nothing if there is no such file.
  std::optional<StationLog> ForeignLogOf(Category category, const QString& call);

 private:
  Files& files_;
  const FolderTree& folders_;
  BandFiles& indexes_;
  FileCache<TimeIndex> foreign_;
};

}  // namespace lumbo::check
