#pragma once

#include "common/contest.h"
#include "logs/library_index.h"
#include "logs/reading/log_reader.h"
#include "platform/platform.h"

namespace lumbo::logs {

// What step 3 does to the files, one log at a time. A file that fails changes the log's verdict instead of throwing.
class Intake {
 public:
  Intake(Platform& platform, const Contest& contest);

  // Nothing depends on the inbox's ".ED2" and ".ED3" files, but they would keep it from counting as empty.
  void RemoveWorkFiles();

  // Reads and judges a log, and writes what its reading leaves behind, such as a note of a log without modes. It may
  // ask for the contest day, and tell of the logs that a corrected day sends back, but the verdict waits: the panel is
  // to show the log first.
  Reading Read(const QString& path);
  // Tells the operator the verdict, and moves a refused or duplicate log away.
  void Settle(Reading& log);
  // Whether the accepted log went in.
  bool Insert(const Reading& log);

  // The lines of the category's QSO library; nothing while there is none.
  std::optional<qsizetype> QsosInCategory(Category category) { return library_.LineCount(category); }

 private:
  // Sends back to the inbox the category's logs that the old day refused, now that it is another.
  void ReturnRefusedForDay(Category category, const QString& oldDay, const QString& newDay);
  // Names the ADIF files that step 0 converted without their QSOs of the new day, as it took the old one.
  void TellOfStationLogsForDay(Category category, const QString& oldDay, const QString& newDay);
  void WriteNotes(Reading& log);
  void AskAboutCategory(Verdict& verdict);
  void MoveAway(Reading& log);
  void Tell(const Reading& log);

  Platform& platform_;
  const Contest& contest_;
  LibraryIndex library_;
};

// Rewrites a log with this text as its category and, if it is one of the three, with that category's band.
void CorrectCategory(Files& files, const QString& path, const QString& category);

}  // namespace lumbo::logs
