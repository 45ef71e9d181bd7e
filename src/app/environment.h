#pragma once

#include <QString>

#include "platform/platform.h"

// What start-up asks about the computer, its connection and its spreadsheet.
namespace lumbo::app {

// The product name. Ends the program on a system that is too old.
QString CheckOperatingSystem(Platform& platform);
// Ends the program outside the years that it was made for.
void CheckSystemDate(Platform& platform);
// Ends the program if its folder is the root of a drive.
void RefuseDriveRoot(Prompts& prompts, const QString& programDir);

struct Connection {
  bool OnlineFlag = false;
  QString ConnectionDescription;
};
Connection ReadConnectionState(Network& network);

// The round-trip time in milliseconds; -1 without an answer.
int Ping(Network& network, const QString& host);
// Whether ReachabilityHost answers within a second.
bool ProbeReachability(Platform& platform);

// The two labels of the status line.
struct ExcelCaptions {
  QString Name;
  QString Version;
};
ExcelCaptions versione_excel(Platform& platform);

}  // namespace lumbo::app
