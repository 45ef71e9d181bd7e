#include <QDir>
#include <QRegularExpression>

#include <array>
#include <future>
#include <iostream>

#include "road/mutator.h"
#include "road/rough_road.h"
#include "support/check_steps.h"
#include "support/testing.h"

// Spoils the files of one kind, and works the rest of the road with them. A seed says which and how. A plain run tries
// one seed for each kind; LUMBO_MUTATIONS=0-999 tries these seeds. It is meant for the sanitizers.
namespace lumbo::test {
namespace {

struct Target {
  const char* Kind;
  const char* BeforeLeg;
  const char* Paths;
};

constexpr std::array kTargets{
    Target{"ADIF logs", "step 0", R"(\.adi$)"},
    Target{"EDI logs to recompute", "step 1", R"(^01 .*\.edi$)"},
    Target{"EDI logs to rename", "step 2", R"(^02 .*\.edi$)"},
    Target{"EDI logs to insert", "step 3", R"(^03 .*\.edi$)"},
    Target{"stores and stored logs", "deletion", R"(EU/.*\.(qso|slx|par|tot|cdx|edi)$|\.FT8$)"},
    Target{"stores", "step 4 2EU", R"(\.(qso|slx|par|tot)$)"},
    Target{"options and call archive", "step 4 2EU", R"(^LumboFT8\.ini$|\.bin$)"},
    Target{"new rankings", "step 4 2EU", R"(\.cla$)"},
    Target{"checked rankings", "step 5 2EU", R"(\.cla$)"},
    Target{"error reports and stores", "step 5 2EU", R"(\.(err|qso|slx)$)"},
    Target{"scored rankings", "step 6", R"(\.cla$)"},
    Target{"deposit files", "step 8 2EU", R"(^F_T_8 )"},
    Target{"month files", "step 3 again", R"(\.dat$)"},
};

// A hang would otherwise hold up the run for good, and tell nothing.
class Watchdog {
 public:
  ~Watchdog() { done_.set_value(); }

 private:
  std::promise<void> done_;
  std::future<void> watch_ = std::async(std::launch::async, [done = done_.get_future()] {
    if (done.wait_for(std::chrono::minutes(3)) == std::future_status::timeout) qFatal("The program hangs");
  });
};

// One file, and for every other seed about half of the rest. Returns how many.
int Spoil(FileSet& files, const Target& target, generator::Dice& dice) {
  const QStringList paths = files.keys().filter(QRegularExpression(target.Paths));
  const QString certain = dice.OneOf(paths);
  const bool alone = dice.Between(0, 1) == 0;
  int spoilt = 0;
  for (const QString& path : paths) {
    if (path != certain && (alone || dice.Between(0, 1) == 0)) continue;
    files[path] = Mutated(files[path], dice);
    ++spoilt;
  }
  return spoilt;
}

// Only the program's own folders, spelt plainly: a single "/" that slips into a name is caught, wherever it leads.
void ForbidWritesOutside(Desk& desk) {
  const QStringList folders = desk.Folders.AllDirs() << desk.Folders.ProgramDir();
  desk.Disk.BeforeChange = [folders, deposit = desk.Services.Config.DepositRoot](const QString& path) {
    const QString folder = FolderOf(path);
    const bool inside = folders.contains(folder) || folder == deposit || FolderOf(folder) == deposit;
    if (inside && QDir::cleanPath(path) == path) return;
    ADD_FAILURE() << "Written outside: " << qPrintable(path);
    throw RunError(kPermissionDenied, path);
  };
}

// Opens the views beside a finding, and picks a row in each.
void LookAround(Desk& desk, generator::Dice& dice) {
  const auto isOffered = [&](const char* control) { return desk.IsVisible(control) && desk.IsEnabled(control); };
  for (const char* button : {"Vis_archivio", "vis_err", "vis_err2", "cerca_qso", "cerca_qso2", "vedi_log2"}) {
    if (isOffered(button)) desk.Click(button);
  }
  for (const char* list : {"Lista_locatori", "List_log_call_esame", "List_log_corrispondente", "lista_call_unici",
                           "List2_unici", "lista_notlog", "lista_archivio"}) {
    const auto rows = static_cast<int>(desk.Rows(list).size());
    if (isOffered(list) && rows > 0) desk.ClickRow(list, dice.Between(0, rows - 1));
  }
  if (isOffered("FT8_02_Controlli/chiudi")) desk.Click("FT8_02_Controlli/chiudi");
}

// Confirms what the dice say, so that spoilt values reach the error reports too.
void CheckCarelessly(Desk& desk, generator::Dice& dice) {
  CheckBand(desk, Category::Eu2, [&](const Finding&) {
    if (dice.Between(0, 2) == 0) LookAround(desk, dice);
    return dice.Between(0, 1) == 0;
  });
}

// The program may refuse, or end, as it likes: the operator starts it again and tries the next leg. Returns whether
// this one was worked to its end.
bool Attempt(Desk& desk, const Leg& leg, bool afterRestart, generator::Dice& dice) {
  desk.Operator.Answers.clear();
  desk.Operator.Inputs.clear();
  desk.Operator.StandingAnswer = dice.OneOf(std::array{Answer::Yes, Answer::No});
  try {
    if (afterRestart) Restart(desk);
    leg.Name == "step 4 2EU" ? CheckCarelessly(desk, dice) : leg.Work(desk);
    return true;
  } catch (const std::logic_error&) {
    return false;
  }
}

void Try(const std::vector<Stretch>& road, unsigned seed) {
  constexpr qsizetype kShownLength = 150;
  const Target& target = kTargets.at(seed % kTargets.size());
  generator::Dice dice{seed};
  auto leg = std::find_if(road.begin(), road.end(), [&](const Leg& other) { return other.Name == target.BeforeLeg; });
  FileSet files = leg->Before;
  // Told beforehand, as a crash would leave no time.
  std::cout << "seed " << seed << ", " << target.Kind << ": " << Spoil(files, target, dice) << " spoilt" << std::flush;

  const Watchdog watchdog;
  Desk desk;
  PutFiles(desk, files);
  ForbidWritesOutside(desk);
  QString firstStop;
  for (bool running = false; leg != road.end(); ++leg) {
    running = Attempt(desk, *leg, !running, dice);
    if (!running && firstStop.isEmpty()) {
      firstStop = "; " + leg->Name + " stops after: " + desk.LastMessage().simplified().left(kShownLength);
    }
  }
  std::cout << qPrintable(firstStop) << std::endl;
  // This number stands for an exception that no reader meant to throw.
  EXPECT_THAT(desk.TakeMessages(), Each(Not(HasText(QString("numero: %1 ").arg(kInternalError))))) << "seed " << seed;
}

TEST(Mutations, NeitherCrashNorHangNorWriteOutside) {
  const QString seeds = qEnvironmentVariable("LUMBO_MUTATIONS", QString("0-%1").arg(kTargets.size() - 1));
  const std::vector<Stretch> road = WalkRoughRoad({generator::Band::Mhz144});
  for (unsigned seed = seeds.section('-', 0, 0).toUInt(); seed <= seeds.section('-', -1).toUInt(); ++seed) {
    Try(road, seed);
  }
}

}  // namespace
}  // namespace lumbo::test
