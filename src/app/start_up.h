#pragma once

#include <QString>

#include "app/environment.h"
#include "app/version_check.h"
#include "common/contest.h"
#include "platform/platform.h"

namespace lumbo::app {

// Which folders of a log's road hold files.
struct FolderStates {
  bool Adif = false;
  bool ToRecompute = false;
  bool Recomputed = false;
  bool Inbox = false;
};

// What start-up found, for the windows to show.
struct StartUpReport {
  Connection Online;
  QString ProductName;
  bool ExcelProcessFound = false;
  ExcelCaptions Excel;
  bool WorkDirExisted = true;  // false on the first run
  QString MonthToCheck;
  FolderStates Waiting;
  VersionNews News;
};

// Everything that happens before the first window. Throws ProgramEnd where the program must not go on.
StartUpReport RunStartUp(Platform& platform, Contest& contest);

inline const QString kStartUpTag = QStringLiteral(" Form input  ");

}  // namespace lumbo::app
