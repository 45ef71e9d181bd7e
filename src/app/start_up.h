#pragma once

#include <QString>

#include "app/environment.h"
#include "app/version_check.h"
#include "common/contest.h"
#include "platform/folder_lock.h"
#include "platform/platform.h"

namespace lumbo::app {

// Which folders of a log's road hold files.
struct FolderStates {
  bool Adif = false;
  bool ToRecompute = false;
  bool Recomputed = false;
  bool Inbox = false;
};

// Which folders of the preparation hold logs.
FolderStates SurveyFolders(Files& files, const FolderTree& folders);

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

// Everything that happens before the first window, beginning with the folder's lock, which the program then holds
// until it ends. Throws ProgramEnd where the program must not go on.
StartUpReport RunStartUp(Platform& platform, Contest& contest, FolderLock& lock);

inline const QString kStartUpTag = QStringLiteral(" Form input  ");

}  // namespace lumbo::app
