#pragma once

#include <QString>

#include "platform/platform.h"

namespace lumbo::app {

struct VersionNews {
  enum class Kind { CheckFailed, NothingNew, NewVersion };

  Kind Outcome = Kind::CheckFailed;
  QString NewVersionText;  // "0.4.5"
};

// Fetches the newest version code, and tells the operator if it is newer than ours or cannot be had.
VersionNews Check_vers_Click(Platform& platform);

}  // namespace lumbo::app
