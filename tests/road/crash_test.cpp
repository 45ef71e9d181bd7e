#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "common/text.h"
#include "road/same_files.h"
#include "support/check_steps.h"
#include "support/testing.h"

// Ends the program as a power cut would, at one change to a file after another: a process of its own works a leg of
// the road and dies in the middle of the change, where no destructor runs and nothing is flushed. The program is then
// started again in the same folder, the step is repeated, and it must end as if it had run once. A plain run tries a
// sample; LUMBO_CRASHES=all tries every change.
namespace lumbo::test {
namespace {

constexpr int kEnded = 86;
constexpr int kNotReached = 87;
constexpr const char* kHeld = "held";

// A journal, what it keeps, or a file that was being written.
const QRegularExpression kScratch(R"((^|/)\.lumbo-[^/]*$)");

// Every change of these legs is tried.
const QStringList kEveryChange{"step 0", "step 1", "step 2", "step 3", "re-check"};
// And a sample of these, by the beginning of their names.
const QStringList kSampled{"deletion", "step 3 again", "step 4", "step 5", "step 7", "step 8"};

// The first log with an error is checked once more, after the check of its band: its report is cut back to the header
// and written again, and must agree with its ranking row whenever the program dies.
Leg Recheck(const generator::BandMonth& band) {
  const auto work = [category = CategoryOf(band), call = band.Errors.front().Owner,
                     confirms = PlantedIn(band)](Desk& desk) {
    OpenBand(desk, category);
    const QStringList rows = desk.Rows("listacall_banda");
    desk.Operator.Answers = {Answer::Yes, Answer::Yes};  // to begin, and to check it again
    desk.DoubleClickRow("listacall_banda", static_cast<int>(rows.indexOf(rows.filter(Fit(call, 12)).first())));
    AnswerFindings(desk, confirms);
    desk.Click("torna_menu");
  };
  return {"re-check", "controlla_locatori", work};
}

// The road, and the re-check after the check of the band.
std::vector<Leg> CrashRoad(const generator::Month& month) {
  std::vector<Leg> road = RoughRoadOf(month);
  road.push_back(Recheck(month.Bands.front()));
  return road;
}

std::vector<Stretch> WalkCrashRoad() {
  const generator::Month month = RoughMonth({generator::Band::Mhz144});
  std::vector<Stretch> road = WalkRoughRoad({generator::Band::Mhz144});
  const auto checked =
      std::find_if(road.begin(), road.end(), [](const Stretch& leg) { return leg.Name == "step 4 2EU"; });
  road.push_back(WalkLeg(Recheck(month.Bands.front()), checked->After));
  return road;
}

bool Tried(const QString& leg) {
  return kEveryChange.contains(leg) ||
         std::any_of(kSampled.begin(), kSampled.end(), [&](const QString& name) { return leg.startsWith(name); });
}

// Which changes of the leg are tried; the last is where there is most to undo.
std::vector<qsizetype> ChangesToTry(const Stretch& leg, bool every) {
  const qsizetype stride = every ? 1 : (kEveryChange.contains(leg.Name) ? 9 : 23);
  std::vector<qsizetype> changes;
  for (qsizetype change = leg.Changes.size() - 1; change >= 0; change -= stride) changes.push_back(change);
  return changes;
}

// Works the leg in this process until the change: if it writes, half of it is written first; otherwise it is made
// and the process ends before the next one.
[[noreturn]] void WorkUntilEnded(const QString& root, const QString& name, qsizetype at) {
  const generator::Month month = RoughMonth({generator::Band::Mhz144});
  const std::vector<Leg> road = CrashRoad(month);
  const auto leg = std::find_if(road.begin(), road.end(), [&](const Leg& each) { return each.Name == name; });
  if (leg == road.end()) std::_Exit(1);
  Desk desk(Desk::InFolder{root});
  if (!leg->MenuItem.isEmpty()) Restart(desk);
  desk.TakeMessages();
  qsizetype changes = 0;
  bool hit = false;
  desk.Disk.MidWrite = [&](const QString&) {
    if (hit) std::_Exit(kEnded);
  };
  const bool holds = qEnvironmentVariable("LUMBO_CRASH_HOLD") == "1";
  const auto change = [&](const QString&) {
    if (hit) std::_Exit(kEnded);
    hit = changes++ == at;
    if (!hit || !holds) return;
    // Stays at the change, its window open, until it is killed.
    std::cout << kHeld << std::endl;
    std::string line;
    std::getline(std::cin, line);
    std::_Exit(kEnded);
  };
  desk.Disk.BeforeChange = change;
  desk.Disk.BeforeJournalChange = change;
  try {
    leg->Work(desk);
  } catch (const std::logic_error&) {
    // The program has stopped the operator; the undisturbed leg does not.
  }
  std::_Exit(hit ? kEnded : kNotReached);
}

void StartInOwnProcess(QProcess& child, const QString& root, const QString& leg, qsizetype change, bool holds) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LUMBO_CRASH_ROOT", root);
  environment.insert("LUMBO_CRASH_LEG", leg);
  environment.insert("LUMBO_CRASH_AT", QString::number(change));
  if (holds) environment.insert("LUMBO_CRASH_HOLD", "1");
  child.setProcessEnvironment(environment);
  if (!holds) child.setStandardOutputFile(QProcess::nullDevice());
  child.setStandardErrorFile(QProcess::nullDevice());
  child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Crash.OneLegInAProcessOfItsOwn"});
}

bool WaitUntilHeld(QProcess& child) {
  for (;;) {
    while (child.canReadLine()) {
      if (child.readLine().trimmed() == kHeld) return true;
    }
    if (!child.waitForReadyRead(60000)) return false;
  }
}

int EndInOwnProcess(const QString& root, const QString& leg, qsizetype change) {
  QProcess child;
  StartInOwnProcess(child, root, leg, change, false);
  if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit) return -1;
  return child.exitCode();
}

// The files of the month in their folders, and beside them copies that the manager keeps, which look like the
// scratch files of some programs.
FileSet WithManagersCopies(const FileSet& files) {
  FileSet withCopies = files;
  withCopies.insert("Velbo_FT8/2EU/2EU partecipanti.par.backup", "Q1AAA\r\n");
  withCopies.insert("Velbo_FT8/2EU/2EU partecipanti.par.261202", "Q1AAA\r\n");
  withCopies.insert("Velbo_FT8/2EU/144_Q1AAA.edi.orig01", "[REG1TEST;1]\r\n");
  return withCopies;
}

void PutFiles(const QString& root, const FileSet& files) {
  Desk desk(Desk::InFolder{root});
  PutFiles(desk, files);
}

// Starts the program again where the one that died left its files, repeats the step unless it was over, and expects
// the files of one undisturbed run.
void RestartAndRepeat(const QString& root, const Stretch& leg, const FileSet& before, const FileSet& after) {
  Desk desk(Desk::InFolder{root});
  try {
    Restart(desk);
    EXPECT_THAT(desk.Snapshot().keys().filter(kScratch), IsEmpty());
    // One change of several files: it has been undone, or it was over. Its line of operating times, which a second
    // re-check would add again, is there once or not at all.
    if (leg.Name == "re-check") {
      const FileSet now = desk.Snapshot();
      EXPECT_TRUE(DifferingFiles(now, before).isEmpty() || DifferingFiles(now, after).isEmpty())
          << qPrintable(DifferingFiles(now, before).join(", "));
      const QString times = "Velbo_FT8/2EU/2EUtempi.txt";
      EXPECT_TRUE(now.value(times) == before.value(times) || now.value(times) == after.value(times));
    }
    const bool done = !desk.IsEnabled(leg.MenuItem) || (leg.MenuItem == "Rinomina_ita" && desk.IsTicked(leg.MenuItem));
    if (!done) {
      desk.Operator.StandingAnswer = Answer::Yes;
      leg.Work(desk);
    }
  } catch (const std::logic_error& refusal) {
    FAIL() << refusal.what() << " after: " << qPrintable(desk.LastMessage());
  }
  SetRefusedLogsAside(desk);
  ExpectSameFiles(desk.Snapshot(), after);
}

void TryCrash(const Stretch& leg, qsizetype change) {
  SCOPED_TRACE(testing::Message() << qPrintable(leg.Name) << ", change " << change << " ("
                                  << qPrintable(leg.Changes[change]) << ")");
  const QTemporaryDir root;
  PutFiles(root.path(), WithManagersCopies(leg.Before));
  ASSERT_EQ(EndInOwnProcess(root.path(), leg.Name, change), kEnded);
  RestartAndRepeat(root.path(), leg, WithManagersCopies(leg.Before), WithManagersCopies(leg.After));
}

const Stretch& LegOf(const std::vector<Stretch>& road, const QString& name) {
  return *std::find_if(road.begin(), road.end(), [&](const Stretch& leg) { return leg.Name == name; });
}

// How a folder keeps its names through a power cut.
enum class Names {
  AsFlushed,  // as of its own last flush, as a file system without ordered metadata (FAT, exFAT) leaves them
  AsMade,     // with every change, as a journaling file system leaves them in practice
  // Mixed: the program folder, which holds the journals, one way and every other folder the other.
  ProgramFolderAsFlushed,
  ProgramFolderAsMade,
  // Split: one folder, the model's own, keeps every change and every other only what was flushed, or the other way
  // round, as a FAT drive writes a folder's names when it likes.
  OneFolderAsMade,
  OneFolderAsFlushed,
};

struct Model {
  Names Kind;
  QString Folder;  // the split one
};

// What the disk holds after a power cut: in each file only the bytes that were flushed, and in each folder the names
// as the model keeps them. A file whose bytes never reached the disk is empty. Each file that is seen is held open, so
// that the system gives no later file its number.
class DiskAtPowerCut {
 public:
  explicit DiskAtPowerCut(Desk& desk) : desk_(desk) {
    for (const QString& root : Roots()) {
      for (QDirIterator each(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
           each.hasNext();) {
        FolderFlushed(each.next());
      }
      FolderFlushed(root);
      for (QDirIterator each(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); each.hasNext();) {
        const QString path = each.next();
        durable_[IdOf(path)] = Read(path);
      }
    }
    desk.Disk.Flushed = [this](const QStringList& files, const QString& folder) {
      if (BeforeFlushed) BeforeFlushed();
      for (const QString& path : files) durable_[IdOf(path)] = Read(path);
      if (!folder.isEmpty()) FolderFlushed(folder);
    };
  }
  ~DiskAtPowerCut() {
    desk_.Disk.Flushed = nullptr;
    for (const auto& [id, handle] : held_) ::close(handle);
  }
  DiskAtPowerCut(const DiskAtPowerCut&) = delete;
  DiskAtPowerCut& operator=(const DiskAtPowerCut&) = delete;

  // Called as a flush ends, while the disk is still as it was before it.
  std::function<void()> BeforeFlushed;

  FileSet Now(const Model& model) {
    FileSet files;
    for (const QString& root : Roots()) Walk(model, root, root, files);
    return files;
  }

  // Every folder that the disk may hold now, flushed or not.
  QStringList Folders() {
    QSet<QString> folders;
    for (const auto& [folder, names] : flushed_) folders.insert(folder);
    for (const QString& root : Roots()) {
      for (QDirIterator each(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
           each.hasNext();) {
        folders.insert(QDir::cleanPath(each.next()));
      }
    }
    QStringList sorted(folders.begin(), folders.end());
    sorted.sort();
    return sorted;
  }

 private:
  using Id = std::pair<dev_t, ino_t>;
  struct Name {
    bool Folder = false;
    Id Of;
  };
  using Listing = std::map<QString, Name>;

  Id IdOf(const QString& path) {
    struct stat file {};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0) return {};
    const Id id{file.st_dev, file.st_ino};
    if (!held_.contains(id)) held_[id] = ::open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC);
    return id;
  }
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  std::vector<QString> Roots() const { return {desk_.Folders.ProgramDir(), desk_.Services.Config.DepositRoot}; }

  Listing ListingOf(const QString& folder) {
    Listing names;
    for (const QFileInfo& entry :
         QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
      names[entry.fileName()] = {entry.isDir(), IdOf(entry.filePath())};
    }
    return names;
  }
  void FolderFlushed(const QString& folder) { flushed_[QDir::cleanPath(folder)] = ListingOf(folder); }

  bool KeepsAsFlushed(const Model& model, const QString& folder) const {
    const bool program = QDir::cleanPath(folder) == QDir::cleanPath(desk_.Folders.ProgramDir());
    const bool split = QDir::cleanPath(folder) == model.Folder;
    switch (model.Kind) {
      case Names::AsFlushed:
        return true;
      case Names::AsMade:
        return false;
      case Names::ProgramFolderAsFlushed:
        return program;
      case Names::ProgramFolderAsMade:
        return !program;
      case Names::OneFolderAsMade:
        return !split;
      case Names::OneFolderAsFlushed:
        return split;
    }
    return true;
  }

  // A folder that was made and never flushed keeps no names.
  void Walk(const Model& model, const QString& root, const QString& folder, FileSet& files) {
    const QString key = QDir::cleanPath(folder);
    const Listing names =
        KeepsAsFlushed(model, folder) ? (flushed_.contains(key) ? flushed_.at(key) : Listing()) : ListingOf(folder);
    for (const auto& [name, entry] : names) {
      const QString path = JoinPath(folder, name);
      if (entry.Folder) {
        Walk(model, root, path, files);
      } else if (name != ".lumbo.lock") {
        const auto durable = durable_.find(entry.Of);
        files.insert(QDir(root).relativeFilePath(path), durable == durable_.end() ? QByteArray() : durable->second);
      }
    }
  }

  Desk& desk_;
  std::map<Id, QByteArray> durable_;
  std::map<QString, Listing> flushed_;
  std::map<Id, int> held_;
};

// The power fails before each change of a leg, and the program is started on what the disk kept under each model of
// its folders: each change is then done or undone, each log inserted or still in the inbox, and repeating the leg ends
// as one undisturbed run.
class PowerCut : public testing::TestWithParam<const char*> {};

// The legs that move a log from one folder to another, where a cut may find either folder's names ahead of the other's.
const QStringList kMovesLogs{"step 3", "deletion", "step 3 again"};

QByteArray Fingerprint(const FileSet& files) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  for (auto file = files.begin(); file != files.end(); ++file) {
    for (const QByteArray& part : {file.key().toUtf8(), file.value()}) {
      hash.addData(QByteArray::number(part.size()) + ':');
      hash.addData(part);
    }
  }
  return hash.result();
}

// Each distinct disk, with where it was cut.
using Disks = std::map<QByteArray, std::pair<FileSet, QString>>;

// Cuts the power before each change of the work, and where `split`, at each flush too, under every model of the
// folders and, where `split`, under each folder against the rest.
void CutThrough(Desk& desk, const QString& root, bool split, const QStringList& changes,
                const std::function<void()>& work, Disks& disks, const QString& label = {}) {
  DiskAtPowerCut disk(desk);
  qsizetype change = 0;
  const auto takeDisks = [&](const QString& at) {
    std::vector<std::pair<Model, QString>> models{{{Names::AsFlushed}, "A"},
                                                  {{Names::AsMade}, "B"},
                                                  {{Names::ProgramFolderAsFlushed}, "M1"},
                                                  {{Names::ProgramFolderAsMade}, "M2"}};
    if (split) {
      for (const QString& folder : disk.Folders()) {
        const QString name = QDir(root).relativeFilePath(folder);
        models.push_back({{Names::OneFolderAsMade, folder}, "S1 " + name});
        models.push_back({{Names::OneFolderAsFlushed, folder}, "S2 " + name});
      }
    }
    for (const auto& [model, name] : models) {
      const FileSet files = disk.Now(model);
      disks.try_emplace(Fingerprint(files), files, label + at + ", " + name);
    }
  };
  const auto cut = [&](const QString&) {
    takeDisks(QString("before change %1 (%2)").arg(change).arg(changes.value(change, "none")));
    ++change;
  };
  desk.Disk.BeforeChange = cut;
  desk.Disk.BeforeJournalChange = cut;
  // A file system may write a folder's names between two changes, before the program waits for them.
  if (split) disk.BeforeFlushed = [&] { takeDisks(QString("at a flush before change %1").arg(change)); };
  work();
  cut({});
  desk.Disk.BeforeChange = nullptr;
  desk.Disk.BeforeJournalChange = nullptr;
}

void ExpectEachDoneOrUndone(const Stretch& leg, const Disks& disks) {
  for (const auto& [fingerprint, disk] : disks) {
    const auto& [files, at] = disk;
    SCOPED_TRACE(qPrintable(at));
    const QTemporaryDir root;
    PutFiles(root.path(), files);
    RestartAndRepeat(root.path(), leg, leg.Before, leg.After);
  }
}

// The disks that cuts through the leg leave.
Disks CutThroughLeg(const Stretch& leg, bool split) {
  Disks disks;
  const QTemporaryDir root;
  Desk desk(Desk::InFolder{root.path()});
  SetOut(desk, leg, leg.Before);
  CutThrough(
      desk, root.path(), split, leg.Changes, [&] { leg.Work(desk); }, disks);
  return disks;
}

TEST_P(PowerCut, LeavesEachChangeDoneOrUndone) {
  const std::vector<Stretch> road = WalkCrashRoad();
  const Stretch& leg = LegOf(road, GetParam());
  const Disks disks = CutThroughLeg(leg, kMovesLogs.contains(leg.Name));
  ExpectEachDoneOrUndone(leg, disks);
  std::cout << GetParam() << ": " << leg.Changes.size() << " changes, " << disks.size() << " distinct disks\n";
}

// Whether the disk holds a journal that moved a log, whose playback moves it back.
bool HoldsAMove(const FileSet& files) {
  const QRegularExpression journal(R"((^|/)\.lumbo-\d+\.journal$)");
  for (auto file = files.begin(); file != files.end(); ++file) {
    if (journal.match(file.key()).hasMatch() && file.value().contains("\nm\t")) return true;
  }
  return false;
}

// The power fails again while the start plays back a journal that moved a log, at each of its changes: the next
// start still finds the log in one of its folders, and the leg ends as one undisturbed run.
class PowerCutInPlayback : public PowerCut {};

TEST_P(PowerCutInPlayback, LeavesEachChangeDoneOrUndone) {
  const std::vector<Stretch> road = WalkCrashRoad();
  const Stretch& leg = LegOf(road, GetParam());
  const Disks cut = CutThroughLeg(leg, false);
  Disks disks;
  int played = 0;
  for (const auto& [fingerprint, disk] : cut) {
    const auto& [files, at] = disk;
    // Of the disks that the first cut leaves, those that keep every folder one way.
    if (!HoldsAMove(files) || !(at.endsWith(", A") || at.endsWith(", B"))) continue;
    ++played;
    const QTemporaryDir root;
    PutFiles(root.path(), files);
    Desk desk(Desk::InFolder{root.path()});
    SetRefusedLogsAside(desk);
    CutThrough(
        desk, root.path(), true, {}, [&] { desk.Launch(); }, disks, at + "; then ");
  }
  ASSERT_GT(played, 0);
  ExpectEachDoneOrUndone(leg, disks);
  std::cout << GetParam() << ": " << played << " playbacks, " << disks.size() << " distinct disks\n";
}

std::string LegName(const testing::TestParamInfo<const char*>& info) {
  return QString(info.param).replace(' ', '_').replace('-', '_').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachLeg, PowerCut,
                         testing::Values("step 0", "step 1", "step 2", "step 3", "deletion", "step 3 again",
                                         "step 4 2EU", "re-check", "step 5 2EU", "step 6", "step 7", "step 8 2EU"),
                         LegName);
INSTANTIATE_TEST_SUITE_P(EachMove, PowerCutInPlayback, testing::Values("step 3", "deletion", "step 3 again"), LegName);

TEST(Crash, OneLegInAProcessOfItsOwn) {
  const QString root = qEnvironmentVariable("LUMBO_CRASH_ROOT");
  if (root.isEmpty()) GTEST_SKIP() << "run by the test below";
  WorkUntilEnded(root, qEnvironmentVariable("LUMBO_CRASH_LEG"), qEnvironmentVariable("LUMBO_CRASH_AT").toLongLong());
}

// A second copy started in the folder, while the first works in a step's window, ends before it touches a file; and
// when the first dies there, its step is undone as usual.
TEST(Crash, ASecondCopyLeavesTheFilesOfTheFirstAlone) {
  const std::vector<Stretch> road = WalkCrashRoad();
  for (const QString name : {"step 1", "step 2", "step 3"}) {
    const Stretch& leg = LegOf(road, name);
    SCOPED_TRACE(qPrintable(name));
    const QTemporaryDir root;
    PutFiles(root.path(), leg.Before);
    QProcess first;
    StartInOwnProcess(first, root.path(), leg.Name, leg.Changes.size() - 1, true);
    ASSERT_TRUE(WaitUntilHeld(first));
    {
      Desk second(Desk::InFolder{root.path()});
      const FileSet before = second.Snapshot();
      second.Launch();
      EXPECT_THAT(second.TakeMessages(), ElementsAre(HasText("il programma è già aperto in questa cartella")));
      EXPECT_TRUE(second.HasEnded());
      EXPECT_EQ(second.Snapshot(), before);
    }
    first.kill();
    first.waitForFinished(-1);
    RestartAndRepeat(root.path(), leg, leg.Before, leg.After);
  }
}

// The folder is renamed, or copied elsewhere, after the program died: each copy plays back its own files, and the
// folder it was copied from stays as the program left it.
TEST(Crash, AFolderMovedOrCopiedAfterACrashPutsBackItsOwnFiles) {
  const std::vector<Stretch> road = WalkCrashRoad();
  for (const QString name : {"step 1", "step 3", "re-check"}) {
    const Stretch& leg = LegOf(road, name);
    for (const qsizetype change : {leg.Changes.size() / 2, leg.Changes.size() - 1}) {
      for (const bool copied : {false, true}) {
        SCOPED_TRACE(testing::Message() << qPrintable(name) << ", change " << change
                                        << (copied ? ", copied" : ", moved"));
        const QTemporaryDir root;
        const QString first = root.filePath("first");
        PutFiles(first, leg.Before);
        ASSERT_EQ(EndInOwnProcess(first, leg.Name, change), kEnded);
        const QString elsewhere = root.filePath("elsewhere");
        FileSet asLeft;
        {
          const Desk left(Desk::InFolder{first});
          asLeft = left.Snapshot();
        }
        if (copied) {
          PutFiles(elsewhere, asLeft);
        } else {
          ASSERT_TRUE(QDir().rename(first, elsewhere));
        }
        RestartAndRepeat(elsewhere, leg, leg.Before, leg.After);
        if (copied) {
          const Desk left(Desk::InFolder{first});
          EXPECT_EQ(left.Snapshot(), asLeft);
        }
      }
    }
  }
}

// The manager copies a corrected log over one that the dead program's run had made: it is set aside, not deleted.
TEST(Crash, ALogCopiedOverAnOutputOfTheRunIsSetAside) {
  const std::vector<Stretch> road = WalkCrashRoad();
  const Stretch& leg = LegOf(road, "step 2");
  // Its first copy of a source that the window's exit is to delete: the run's files are all there.
  const qsizetype leaving = leg.Changes.indexOf(QRegularExpression(R"(^\.lumbo-\d+-\d+$)"));
  ASSERT_GT(leaving, 0);
  const QTemporaryDir root;
  PutFiles(root.path(), leg.Before);
  ASSERT_EQ(EndInOwnProcess(root.path(), leg.Name, leaving), kEnded);
  Desk desk(Desk::InFolder{root.path()});
  const QStringList made = desk.List("03 Log da inserire");
  ASSERT_FALSE(made.isEmpty());
  desk.WriteLines("03 Log da inserire/" + made.first(), {"[REG1TEST;1]", "corrected by hand"});
  desk.Launch();
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(AllOf(HasText("non erano quelli che aveva scritto"), HasText(made.first())),
                          HasText("Log da ricontrolalre")));
  EXPECT_THAT(desk.List("03 Log da inserire"), IsEmpty());
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/Log da ricontrollare/" + made.first()),
              ElementsAre("[REG1TEST;1]", "corrected by hand"));
  FileSet asBefore = desk.Snapshot();
  asBefore.remove("Velbo_FT8/Log da ricontrollare/" + made.first());
  ExpectSameFiles(asBefore, leg.Before);
}

TEST(Crash, AnyStepIsUndoneAndCanBeRepeated) {
  const bool every = qEnvironmentVariable("LUMBO_CRASHES") == "all";
  const QStringList only = qEnvironmentVariable("LUMBO_CRASH_LEGS").split(',', Qt::SkipEmptyParts);
  for (const Stretch& leg : WalkCrashRoad()) {
    if (!Tried(leg.Name) || (!only.isEmpty() && !only.contains(leg.Name))) continue;
    const std::vector<qsizetype> changes = ChangesToTry(leg, every);
    for (const qsizetype change : changes) TryCrash(leg, change);
    std::cout << qPrintable(leg.Name) << ": " << leg.Changes.size() << " changes, " << changes.size() << " crashes\n";
  }
}

}  // namespace
}  // namespace lumbo::test
