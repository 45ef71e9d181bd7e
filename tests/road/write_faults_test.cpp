#include <array>
#include <iostream>

#include "road/rough_road.h"
#include "road/same_files.h"
#include "support/testing.h"

// Makes one write of the road fail at a time. A plain run tries a sample. LUMBO_FAULTS=61,70,75 tries every write of
// three bands with each of these error numbers, and with each reaction of the operator.
namespace lumbo::test {
namespace {

// What the operator does on hearing of the failure, before trying the step again.
enum class Reaction { LeavesWindow, Restarts, CarriesOn };
constexpr std::array kReactions{Reaction::LeavesWindow, Reaction::Restarts, Reaction::CarriesOn};

struct Fault {
  qsizetype Write;  // its place among the leg's
  int Number;
  Reaction Then;
};

// One leg, with all that its files hold at any moment when the operator has the program's ear.
class Trial {
 public:
  explicit Trial(const Stretch& leg) : leg_(leg) {
    Desk desk;
    SetOut(desk, leg, leg.Before);
    bool successShown = false;
    desk.AfterAction = [&] {
      Remember(desk.Snapshot());
      successShown = successShown || ShowsSuccess(desk);
    };
    // One click may insert many logs or record many errors; each of these begins with one of two files.
    desk.Disk.BeforeChange = [&](const QString& path) {
      if (path.endsWith(".err") || path.endsWith("tempi.txt")) Remember(desk.Snapshot());
    };
    Remember(leg.Before);
    leg.Work(desk);
    EXPECT_EQ(successShown, leg.ShowsSuccess != nullptr) << qPrintable(leg.Name);
  }

  void Run(const Fault& fault) const {
    SCOPED_TRACE(testing::Message() << qPrintable(leg_.Name) << ", write " << fault.Write << " ("
                                    << qPrintable(leg_.Writes[fault.Write]) << "), error " << fault.Number
                                    << ", reaction " << static_cast<int>(fault.Then));
    Desk desk;
    SetOut(desk, leg_, leg_.Before);
    WorkInto(desk, fault);
    // Whoever reaches a sign of success all the same must have earned it.
    if (desk.Windows() == QStringList("FT8_01_input") && ShowsSuccess(desk)) return ExpectFinished(desk);
    try {
      Repeat(desk, fault.Then == Reaction::Restarts);
    } catch (const std::logic_error& refusal) {
      FAIL() << refusal.what() << " after: " << qPrintable(desk.LastMessage());
    }
    ExpectFinished(desk);
  }

 private:
  void Remember(const FileSet& files) {
    for (auto file = files.begin(); file != files.end(); ++file) {
      wholeFiles_[file.key()].insert(Essence(file.key(), file.value()));
    }
  }

  bool ShowsSuccess(Desk& desk) const { return leg_.ShowsSuccess && leg_.ShowsSuccess(desk); }

  // Examines the desk after the click in which the write has failed, and only what was said from then on.
  void WorkInto(Desk& desk, const Fault& fault) const {
    qsizetype writes = 0;
    bool examined = false;
    desk.Disk.BeforeChange = [&](const QString& path) {
      if (writes++ != fault.Write) return;
      desk.TakeMessages();
      throw RunError(fault.Number, path);
    };
    desk.AfterAction = [&] {
      if (writes <= fault.Write || std::exchange(examined, true)) return;
      ExpectOwnedUp(desk, leg_.Writes[fault.Write]);
      ExpectNothingLost(desk.Snapshot());
      if (fault.Then != Reaction::CarriesOn) throw std::logic_error("The operator stops");
    };
    try {
      leg_.Work(desk);
    } catch (const std::logic_error&) {
      // The operator has stopped, or the program has stopped them.
    }
    EXPECT_TRUE(examined);
    desk.Disk.BeforeChange = nullptr;
    desk.AfterAction = [] {};
  }

  void ExpectFinished(Desk& desk) const {
    SetRefusedLogsAside(desk);
    ExpectSameFiles(desk.Snapshot(), leg_.After);
  }

  void ExpectOwnedUp(Desk& desk, const QString& file) const {
    // The options are saved on leaving the check, whose success is still true.
    EXPECT_FALSE(file != "LumboFT8.ini" && ShowsSuccess(desk)) << "success is shown";
    QStringList said = TakeMessagesWithoutFolder(desk);
    said.removeIf([&](const QString& message) { return leg_.Said.contains(message); });
    EXPECT_THAT(said, Not(IsEmpty()));
  }

  void ExpectNothingLost(const FileSet& files) const {
    EXPECT_TRUE(LogsIn(files).contains(LogsIn(leg_.Before))) << "a log is lost";
    for (auto file = files.begin(); file != files.end(); ++file) {
      // A change that is still open keeps its journal until it is done with.
      if (IsJournal(file.key())) continue;
      EXPECT_TRUE(TellsOfAnAttempt(file.key()) || wholeFiles_[file.key()].contains(Essence(file.key(), file.value())))
          << qPrintable(file.key()) << " is half written";
    }
  }

  void Repeat(Desk& desk, bool afterRestart) const {
    if (leg_.MenuItem.isEmpty()) return leg_.Work(desk);
    if (afterRestart || desk.HasEnded()) {
      Restart(desk);
    } else {
      if (leg_.Resume) leg_.Resume(desk);
      ReturnToMenu(desk);
    }
    // Leaving the window may have been all that was left to do.
    if (!desk.IsEnabled(leg_.MenuItem) || (leg_.MenuItem == "Rinomina_ita" && desk.IsTicked(leg_.MenuItem))) return;
    desk.Operator.StandingAnswer = Answer::Yes;
    try {
      leg_.Work(desk);
    } catch (const std::logic_error&) {
      if (!PutAwayUsedUpSources(desk)) throw;
    }
  }

  // Steps 1 and 2 do not begin while their target holds logs, and send the operator on to the next step. Here those
  // are the results of the run whose used-up sources could not be removed: the sources, copies of what is done, are
  // put away by hand.
  static bool PutAwayUsedUpSources(Desk& desk) {
    const QString advice = desk.Operator.Said.filter("Prosegui con il passo").join(' ');
    if (advice.isEmpty()) return false;
    const QString sources = advice.contains("passo 2") ? desk.Folders.ToRecomputeDir() : desk.Folders.RecomputedDir();
    desk.Disk.RemoveMatching(sources, "*.edi");
    return true;
  }

  const Stretch& leg_;
  QHash<QString, QSet<QString>> wholeFiles_;
};

std::vector<Fault> EveryFault(const Stretch& leg, const QStringList& numbers) {
  std::vector<Fault> faults;
  for (qsizetype write = 0; write < leg.Writes.size(); ++write) {
    for (const QString& number : numbers) {
      for (const Reaction reaction : kReactions) faults.push_back({write, number.toInt(), reaction});
    }
  }
  return faults;
}

// Counted from the leg's last write, where there is most to undo.
std::vector<Fault> SomeFaults(const Stretch& leg) {
  constexpr qsizetype kStride = 7;
  std::vector<Fault> faults;
  for (qsizetype write = leg.Writes.size() - 1; write >= 0; write -= kStride) {
    faults.push_back({write, write % 2 == 0 ? kDiskFull : kPermissionDenied, kReactions.at(write % kReactions.size())});
  }
  return faults;
}

TEST(WriteFaults, AreToldLoseNothingAndCanBeRepeated) {
  const QStringList numbers = qEnvironmentVariable("LUMBO_FAULTS").split(',', Qt::SkipEmptyParts);
  const std::vector bands = numbers.isEmpty() ? std::vector{generator::Band::Mhz144} : generator::Recipe().Bands;
  for (const Stretch& leg : WalkRoughRoad(bands)) {
    const std::vector<Fault> faults = numbers.isEmpty() ? SomeFaults(leg) : EveryFault(leg, numbers);
    const Trial trial(leg);
    for (const Fault& fault : faults) trial.Run(fault);
    std::cout << qPrintable(leg.Name) << ": " << leg.Writes.size() << " writes, " << faults.size() << " faults\n";
  }
}

}  // namespace
}  // namespace lumbo::test
