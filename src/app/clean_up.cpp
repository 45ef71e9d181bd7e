/*
 * Deletes scratch files by folder and pattern on the way out of the program. Both exits hand a
 * list of removals to Remove, which stops at the first file that it may not delete; the files
 * after it stay. Either way the exit finishes by throwing ProgramEnd, which the caller has to let
 * through.
 */
#include "app/clean_up.h"

#include <vector>

#include "common/failure.h"

namespace lumbo::app {
namespace {

// Line is the number that a failure of this removal carries in RunError::Line. It stays 0 in the
// list of ExitAtOnce, which shows no message.
struct Removal {
  QString Folder;
  QString Pattern;
  int Line = 0;
};

// Tells AskAndExit that the failure came from the catch-all "*.txt" removal, which gets a message
// of its own.
constexpr int kAnyTextFileLine = 494;

// The order counts: the statistics files are removed by name before "*.txt" sweeps up the rest. A
// protected statistics file therefore fails with 400, 410 or 420 and gets the general message.
std::vector<Removal> WorkFiles(const FolderTree& folders) {
  const QString work = folders.WorkDir();
  std::vector<Removal> removals{
      {folders.ProgramDir(), "*.mnt", 95},
      {folders.ProgramDir(), "*.tmp", 100},
      {work, "*.tmp", 110},
      {work, "*.cla_scorta", 120},
      {folders.CategoryDir(Category::Eu2), "*.cla_scorta", 150},
      {folders.CategoryDir(Category::Eu3), "*.cla_scorta", 170},
      {folders.CategoryDir(Category::Eu4), "*.cla_scorta", 190},
      {folders.InboxDir(), "*.ed3", 260},
  };
  constexpr PerCategory<int> kStatisticsLines{{400, 410, 420}};
  for (const Category category : kCategories) {
    for (const char* name : {"#nodoppi.txt", "#loc_nodoppi.txt", "#sqr_#.txt", "#fld_#.txt"}) {
      // Every # is replaced, so a Band of 144 turns "#sqr_#.txt" into "144sqr_144.txt".
      removals.push_back({work, QString(name).replace('#', Info(category).Band), kStatisticsLines[category]});
    }
  }
  removals.insert(removals.end(), {{work, "*.ese", 490},
                                   {work, "*.mnt", 491},
                                   {work, "*.est", 492},
                                   {work, "*.fld", 493},
                                   {work, "*.txt", kAnyTextFileLine}});
  return removals;
}

void Remove(Files& files, const std::vector<Removal>& removals) {
  for (const Removal& removal : removals) {
    AtLine(removal.Line, [&] {
      for (const QString& name : files.List(removal.Folder, removal.Pattern)) {
        const QString path = JoinPath(removal.Folder, name);
        if (files.IsReadOnly(path)) throw RunError(kFileAccess, path);  // not ours: the operator has protected it
        files.Remove(path);
      }
    });
  }
}

}  // namespace

void AskAndExit(Platform& platform, const FolderTree& folders) {
  if (!platform.Operator.Confirm(" VUOI USCIRE DAL PROGRAMMA ? ", " FINE PROGRAMMA", Buttons::YesNoCancel)) return;
  try {
    Remove(platform.Disk, WorkFiles(folders));
  } catch (const RunError& error) {
    platform.Operator.Tell(error.Line == kAnyTextFileLine
                               ? " Il programma sta tentando di cancellare un file temporaneo .txt, \r"
                                 " che si trova nella directory ma che non è stato creato dal programma.\r"
                                 " Probabile file di sola lettura.\r"
                                 " Se hai messo tu il file protetto devi eliminarlo manualmente, \r"
                                 " Se non ne conosci la natura non è un file utilizzato dal programma."
                               : UnexpectedErrorText(error, " (end)   "));
  }
  // Also reached after a failed clean-up: the operator reads the message and the program ends all
  // the same.
  throw ProgramEnd();
}

void ExitAtOnce(Files& files, const FolderTree& folders) {
  try {
    Remove(files, {{folders.ProgramDir(), "*.tmp"},
                   {folders.WorkDir(), "*.tmp"},
                   {folders.ProgramDir(), "*.ed3"},
                   {folders.WorkDir(), "*.ed3"},
                   {folders.InboxDir(), "*.ed3"}});
  } catch (const RunError&) {
    throw ProgramEnd();  // a scratch file left behind harms nobody
  }
  throw ProgramEnd();
}

}  // namespace lumbo::app
