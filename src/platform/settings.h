#pragma once

#include <QStringList>

namespace lumbo {

// The club stations whose call does not tell their call area, in upper case.
struct ClubStations {
  QStringList In3;
  QStringList Is0;
  QStringList Iv3;
  QStringList I3;
};

// "settings.ini" of the program folder; dist/settings.ini explains each key.
struct Settings {
  QString DepositRoot;
  ClubStations ClubStationTable;
  int CallArchiveOffset = 0;
  QString CallDirectoryUrl;
  QString GridMapUrl;
  QString VersionTextUrl;
  QString ReachabilityHost;
  QString ContestContactAddress;
};

// A missing file or key means the default.
Settings ReadSettings(const QString& programDir);

}  // namespace lumbo
