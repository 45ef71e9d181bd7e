#pragma once

#include "road/road.h"

// The road of a small month with mishaps (logs that are refused, one that is deleted and inserted again), prepared so
// that any leg can be worked again on a desk of its own.
namespace lumbo::test {

// The files of a Desk::Snapshot.
using FileSet = QMap<QString, QByteArray>;

// A leg as it goes when nothing disturbs it.
struct Stretch : Leg {
  FileSet Before;
  FileSet After;
  QStringList Writes;   // the name of the file, for each change
  QStringList Changes;  // the same, and also each change to a journal, in their order
  QStringList Said;
};

generator::Month RoughMonth(const std::vector<generator::Band>& bands);
std::vector<Leg> RoughRoadOf(const generator::Month& month);
// The leg as it goes undisturbed from these files.
Stretch WalkLeg(const Leg& leg, const FileSet& before);
// Each leg of the road of the month, as it goes undisturbed.
std::vector<Stretch> WalkRoughRoad(const std::vector<generator::Band>& bands);

void PutFiles(Desk& desk, const FileSet& files);
// Puts the files on a fresh desk, and starts the program unless that is the leg's own work.
void SetOut(Desk& desk, const Leg& leg, const FileSet& files);

// What was said since the last call, without the desk's own folder.
QStringList TakeMessagesWithoutFolder(Desk& desk);

}  // namespace lumbo::test
