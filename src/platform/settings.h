#pragma once

#include <QString>

namespace lumbo {

// "settings.ini" of the program folder; dist/settings.ini explains each key.
struct Settings {
  QString DepositRoot;
  QString VersionTextUrl;
  QString ReachabilityHost;
  QString ContestContactAddress;
};

// A missing file or key means the default.
Settings ReadSettings(const QString& programDir);

}  // namespace lumbo
