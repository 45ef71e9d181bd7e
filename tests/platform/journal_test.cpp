#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <array>
#include <cstddef>
#include <iostream>
#include <new>

#include "platform/path.h"
#include "platform/transaction.h"
#include "support/testing.h"

// The journals that a program leaves when it dies in the middle of a change, played back at the next start, also
// when the folder has moved, and when the journal has been damaged since.
namespace lumbo::test {
namespace {

using Tree = QMap<QString, QByteArray>;

// Every file under the folder, hidden ones too, by relative path; a link is written as where it leads.
Tree Read(const QString& folder) {
  Tree tree;
  for (QDirIterator paths(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
       paths.hasNext();) {
    const QString path = paths.next();
    const QFileInfo file(path);
    QFile bytes(path);
    tree.insert(QDir(folder).relativeFilePath(path), file.isSymLink()
                                                         ? "-> " + file.symLinkTarget().toUtf8()
                                                         : (bytes.open(QIODevice::ReadOnly) ? bytes.readAll() : "?"));
  }
  return tree;
}

void Write(const QString& folder, const Tree& tree) {
  for (auto file = tree.begin(); file != tree.end(); ++file) {
    const QString path = JoinPath(folder, file.key());
    QDir().mkpath(FolderOf(path));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << qPrintable(path);
    out.write(file.value());
  }
}

// Their memory stays in reach, as a dead program's does not matter.
Transaction& LeftByADeadProgram(Files& files) {
  constexpr size_t kPrograms = 8;
  alignas(Transaction) static std::array<std::array<std::byte, sizeof(Transaction)>, kPrograms> memory;
  static size_t used = 0;
  return *new (memory.at(used++ % kPrograms).data()) Transaction(files);
}

// A program folder, with a deposit beside it and a folder outside both; in them the files of a month, and in the
// program folder the journal of a change of every kind that the program did not live to finish.
struct Playback : testing::Test {
  void SetUp() override {
    base = root.path();
    Files files;
    Serve(files, Program());
    Write(base, before);
    Transaction& change = LeftByADeadProgram(files);
    change.AppendLines(Program("Velbo_FT8/2EU/2EU partecipanti.par"), {"Q1BBB"});
    change.AppendLines(Deposit("2EU Biblioteca_anno.FT8"), {"Q1BBB MARZO 2024"});
    change.WriteLines(Program("Velbo_FT8/2EU/2EU Classifica.cla"), {"header", "Q1AAA", "Q1BBB"});
    change.WriteLines(Program("03 Log da inserire/2EU_Q1CCC.edi"), {"new log"});
    change.Move(Program("03 Log da inserire/2EU_Q1BBB.edi"), Program("Velbo_FT8/2EU/2EU_Q1BBB.edi"));
    change.Remove(Program("02 Log ricalcolati/Q1BBB.edi"));
    left = Read(base);
  }

  // Journals in the program folder; the deposit's folders of a year are served too.
  void Serve(Files& files, const QString& program) const {
    files.KeepJournalsIn(program, {{.Key = "deposit", .Root = Deposit(), .SubFolders = "F_T_8 * anno"}},
                         JoinPath(program, "Velbo_FT8/Log da ricontrollare"));
  }

  QString At(const QString& path) const { return JoinPath(base, path); }
  QString Program(const QString& path = {}) const { return path.isEmpty() ? At("program") : At("program/" + path); }
  QString Deposit(const QString& name = {}) const {
    return name.isEmpty() ? At("deposit") : At("deposit/F_T_8 2024 anno/" + name);
  }

  // Plays the journals back as a start in that program folder would.
  std::vector<SetAsideFile> PlayBack(const QString& program) const {
    Files files;
    Serve(files, program);
    return PlayBackJournals(files);
  }

  QString JournalName() const {
    const QStringList names = QDir(Program()).entryList({".lumbo-*.journal"}, QDir::Files | QDir::Hidden);
    return names.size() == 1 ? names.first() : QString();
  }

  QTemporaryDir root;
  QString base;  // where the folders are
  const Tree before{
      {"program/Velbo_FT8/2EU/2EU partecipanti.par", "Q1AAA\r\n"},
      // The manager's own copies beside a store, which no playback may take for its own scratch files.
      {"program/Velbo_FT8/2EU/2EU partecipanti.par.backup", "Q1AAA\r\n"},
      {"program/Velbo_FT8/2EU/2EU partecipanti.par.261202", "old\r\n"},
      {"program/Velbo_FT8/2EU/2EU Classifica.cla", "header\r\nQ1AAA\r\n"},
      {"program/03 Log da inserire/2EU_Q1BBB.edi", "log\r\n"},
      {"program/03 Log da inserire/144_Q1AAA.edi.orig01", "manager's\r\n"},
      {"program/02 Log ricalcolati/Q1BBB.edi", "recomputed\r\n"},
      {"deposit/F_T_8 2024 anno/2EU Biblioteca_anno.FT8", "Q1AAA MARZO 2024\r\n"},
      {"outside/victim.txt", "not the program's\r\n"},
  };
  Tree left;  // as the program left them when it died
};

TEST_F(Playback, PutsEveryFileBackAndRemovesOnlyWhatTheProgramMade) {
  Tree withScratch = left;
  // What the single-file saves of the program left when it died, in its folder and the deposit.
  withScratch.insert("program/.lumbo-LumboFT8.ini~", "half");
  withScratch.insert("program/Velbo_FT8/2EU/.lumbo-2EU data contest.dat~", "half");
  withScratch.insert("deposit/F_T_8 2024 anno/.lumbo-2EU Classifica x annuale.txt~", "half");
  Write(base, withScratch);
  EXPECT_THAT(PlayBack(Program()), IsEmpty());
  EXPECT_EQ(Read(base), before);
}

TEST_F(Playback, ARenamedOrCopiedFolderPutsBackItsOwnFiles) {
  // A copy of the folder plays back its own files, and leaves the folder it was copied from as it was.
  Write(At("copy"), Read(Program()));
  Tree copied = Read(base);
  EXPECT_THAT(PlayBack(At("copy")), IsEmpty());
  for (auto file = before.begin(); file != before.end(); ++file) {
    if (file.key().startsWith("program/")) {
      EXPECT_EQ(Read(At("copy")).value(file.key().mid(8)), file.value()) << qPrintable(file.key());
    }
  }
  const Tree afterCopy = Read(base);
  for (auto file = copied.begin(); file != copied.end(); ++file) {
    if (file.key().startsWith("program/") || file.key().startsWith("outside/")) {
      EXPECT_EQ(afterCopy.value(file.key()), file.value()) << qPrintable(file.key());
    }
  }

  // That folder, renamed, finds its files where they are now.
  ASSERT_TRUE(QDir().rename(Program(), At("renamed")));
  EXPECT_THAT(PlayBack(At("renamed")), IsEmpty());
  Tree renamed = Read(At("renamed"));
  for (auto file = before.begin(); file != before.end(); ++file) {
    if (file.key().startsWith("program/")) {
      EXPECT_EQ(renamed.value(file.key().mid(8)), file.value());
    }
  }
}

TEST_F(Playback, AFileThatTheManagerPutInPlaceOfTheProgramsIsSetAside) {
  Tree corrected = left;
  corrected["program/03 Log da inserire/2EU_Q1CCC.edi"] = "corrected by hand\r\n";
  corrected["program/Velbo_FT8/2EU/2EU Classifica.cla"] = "edited by hand\r\n";
  Write(base, corrected);
  const std::vector<SetAsideFile> setAside = PlayBack(Program());
  ASSERT_THAT(setAside, SizeIs(2));
  Tree expected = before;
  expected.insert("program/Velbo_FT8/Log da ricontrollare/2EU_Q1CCC.edi", "corrected by hand\r\n");
  expected.insert("program/Velbo_FT8/Log da ricontrollare/2EU Classifica.cla", "edited by hand\r\n");
  EXPECT_EQ(Read(base), expected);
  EXPECT_EQ(setAside.front().From, Program("03 Log da inserire/2EU_Q1CCC.edi"));
  EXPECT_EQ(setAside.front().To, Program("Velbo_FT8/Log da ricontrollare/2EU_Q1CCC.edi"));
}

// A power cut can leave a file's name on the disk without its bytes: such a file was never finished, and is no
// manager's.
TEST_F(Playback, AFileThatAPowerCutLeftEmptyIsNotSetAside) {
  Tree cut = left;
  cut["program/03 Log da inserire/2EU_Q1CCC.edi"] = "";
  cut["program/Velbo_FT8/2EU/2EU Classifica.cla"] = "";
  Write(base, cut);
  EXPECT_THAT(PlayBack(Program()), IsEmpty());
  EXPECT_EQ(Read(base), before);
}

// Played back again at a later start, the journal would undo what was done since: a start that cannot remove it stops,
// and the next one plays it back once more.
TEST_F(Playback, AJournalThatCannotBeRemovedStopsTheStart) {
  const QString journal = Program(JournalName());
  Files files;
  Serve(files, Program());
  files.BeforeJournalChange = [&](const QString& path) {
    if (path == journal) throw RunError(kFileAccess, path);
  };
  try {
    PlayBackJournals(files);
    ADD_FAILURE() << "played back";
  } catch (const JournalRefused& refusal) {
    EXPECT_EQ(refusal.Reason, JournalRefused::Why::CannotPutBack);
    EXPECT_EQ(refusal.JournalPath, journal);
    EXPECT_EQ(refusal.Path, journal);
  }
  EXPECT_TRUE(QFileInfo::exists(journal));
  EXPECT_THAT(PlayBack(Program()), IsEmpty());
  EXPECT_EQ(Read(base), before);
}

// A file that the change wrote more than once, or removed and wrote again, holds what the program made; one that the
// operator put where the change had removed a file is not.
TEST(PlaybackOfOneFolder, KnowsEveryVersionThatTheProgramWrote) {
  const QTemporaryDir folder;
  const auto at = [&](const QString& name) { return folder.filePath(name); };
  Files files;
  files.KeepJournalsIn(folder.path());
  for (const char* name : {"replaced", "rewritten", "removed"}) files.WriteLines(at(name), {"old"});
  Transaction& change = LeftByADeadProgram(files);
  change.WriteLines(at("made"), {"first"});
  change.WriteLines(at("made"), {"second"});
  change.WriteLines(at("replaced"), {"first"});
  change.AppendLines(at("replaced"), {"more"});
  change.Remove(at("rewritten"));
  change.WriteLines(at("rewritten"), {"again"});
  change.Remove(at("removed"));
  files.WriteLines(at("removed"), {"the operator's"});
  const std::vector<SetAsideFile> setAside = PlayBackJournals(files);
  ASSERT_THAT(setAside, SizeIs(1));
  EXPECT_EQ(setAside.front().From, at("removed"));
  EXPECT_EQ(Read(folder.path()), Tree({{"removed", "old\r\n"},
                                       {"removed (2)", "the operator's\r\n"},
                                       {"replaced", "old\r\n"},
                                       {"rewritten", "old\r\n"}}));
}

// The former bytes that a journal keeps go by its number: of two journals with one number, one against a crash only,
// neither is played back, nor any file removed.
TEST_F(Playback, TwoJournalsWithOneNumberAreRefused) {
  const QString journal = "program/" + JournalName();
  Tree twins = left;
  twins.insert(QString(journal).replace(".journal", ".crash.journal"), "lumbo journal 2\n" + QByteArray(4080, '\0'));
  Write(base, twins);
  try {
    PlayBack(Program());
    ADD_FAILURE() << "played back";
  } catch (const JournalRefused& refusal) {
    EXPECT_EQ(refusal.Reason, JournalRefused::Why::Damaged);
  }
  EXPECT_EQ(Read(base), twins);
}

// Two program folders share the deposit: the start of one leaves alone what the other is writing there.
TEST_F(Playback, AStartLeavesTheScratchOfAWriteInTheSharedDepositAlone) {
  Files first;
  Serve(first, Program());
  first.MidWrite = [&](const QString&) {
    Files second;
    Serve(second, At("other program"));
    EXPECT_THAT(PlayBackJournals(second), IsEmpty());
  };
  first.WriteBytes(Deposit("2EU Classifica x annuale.txt"), "whole");
  EXPECT_EQ(first.ReadBytes(Deposit("2EU Classifica x annuale.txt")), "whole");
}

// Every way in which the journal can be spoilt. Each must be played back as if it were whole, or refused with nothing
// played back or removed: never played back in part.
TEST_F(Playback, ADamagedJournalIsRefusedWholeOrPlayedBackWhole) {
  const QString journal = "program/" + JournalName();
  const QByteArray whole = left.value(journal);
  ASSERT_GT(whole.size(), 0);
  const qsizetype written = whole.indexOf('\0');
  struct Damage {
    QString What;
    Tree Files;
    Tree Whole = {};    // what a whole playback leaves, if not the files as they were before
    bool Told = false;  // refused as damaged, as it cannot be played back whole
  };
  std::vector<Damage> damages;
  const bool every = qEnvironmentVariable("LUMBO_JOURNAL_DAMAGE") == "all";
  for (qsizetype size = 0; size < whole.size(); size += size < written + 2 || every ? 1 : 97) {
    Tree cut = left;
    cut[journal] = whole.left(size);
    damages.push_back({QString("cut at %1").arg(size), cut});
  }
  for (qsizetype place = 0; place < whole.size(); place += place < written + 2 || every ? 1 : 97) {
    Tree flipped = left;
    flipped[journal][place] = static_cast<char>(~whole[place]);
    damages.push_back({QString("byte %1 flipped").arg(place), flipped});
  }
  const QString kept = left.keys().filter(QRegularExpression(R"(^program/\.lumbo-\d+-\d+$)")).value(0);
  ASSERT_FALSE(kept.isEmpty());
  Tree missing = left;
  missing.remove(kept);
  damages.push_back({"kept copy missing", missing});
  damages.push_back({"kept copy a link", missing});
  Tree changed = left;
  changed[kept] = "changed since\r\n";
  damages.push_back({"kept copy changed", changed, {}, true});
  // The last whole entry's line end changed, and the entry after it torn by a cut.
  Tree torn = left;
  QByteArray& tornBytes = torn[journal];
  tornBytes = whole.left(written - 1) + "\rc\t:Velbo_FT8/2EU/2EU Cl";
  tornBytes.append(QByteArray(whole.size() - tornBytes.size(), '\0'));
  damages.push_back({"line end changed before a torn entry", torn, {}, true});
  // Entries planted to reach outside: by an absolute path, by steps up, and by a link.
  const auto planted = [&](const QByteArray& path) {
    const QByteArray text = "c\t" + path + "\t\t0\t";
    Tree tree = left;
    QByteArray& bytes = tree[journal];
    bytes = bytes.left(written) + text + '\t' +
            QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex().left(16) + '\n';
    constexpr qsizetype kBlock = 4096;
    bytes.append(QByteArray(kBlock - bytes.size() % kBlock, '\0'));
    return tree;
  };
  damages.push_back({"absolute path", planted(":" + At("outside/victim.txt").toUtf8())});
  damages.push_back({"steps up", planted(":../outside/victim.txt")});
  damages.push_back({"unknown folder", planted("elsewhere:F_T_8 2024 anno/x")});
  damages.push_back({"deposit's root", planted("deposit:victim.txt")});
  // A name longer than any path, whose steps would take the start minutes to follow.
  damages.push_back({"overlong name", planted(":" + QByteArray("a/").repeated(100000) + "victim.txt")});
  damages.push_back({"link", planted(":Velbo_FT8/link/victim.txt")});
  // A name that only leads through the link once its case is matched to the names on disk.
  damages.push_back({"link in other case", planted(":VELBO_FT8/LINK/victim.txt")});
  // The program's own files, which no change of a step names.
  const QString keptName = kept.mid(QString("program/").size());
  damages.push_back({"its own kept copy", planted(':' + keptName.toUtf8())});
  Tree locked = planted(":.lumbo.lock");
  locked.insert("program/.lumbo.lock", {});
  Tree withLock = before;
  withLock.insert("program/.lumbo.lock", {});
  damages.push_back({"the lock", locked, withLock});

  int playedBack = 0;
  int refused = 0;
  for (const Damage& damage : damages) {
    SCOPED_TRACE(qPrintable(damage.What));
    const QTemporaryDir folder;
    base = folder.path();
    Write(base, damage.Files);
    if (damage.What.startsWith("link")) {
      ASSERT_TRUE(QFile::link(At("outside"), Program("Velbo_FT8/link")));
    }
    if (damage.What == "kept copy a link") {
      ASSERT_TRUE(QFile::link(At("outside/victim.txt"), At(kept)));
    }
    const Tree damaged = Read(base);
    try {
      PlayBack(Program());
      ++playedBack;
      EXPECT_FALSE(damage.Told);
      EXPECT_EQ(Read(base), damage.Whole.isEmpty() ? before : damage.Whole);
    } catch (const JournalRefused& refusal) {
      ++refused;
      EXPECT_EQ(Read(base), damaged) << static_cast<int>(refusal.Reason) << ' ' << qPrintable(refusal.Path) << ' '
                                     << refusal.Number;
      EXPECT_EQ(refusal.JournalPath, At(journal));
      EXPECT_TRUE(!damage.Told || refusal.Reason == JournalRefused::Why::Damaged);
    }
  }
  std::cout << damages.size() << " damaged journals: " << playedBack << " played back whole, " << refused
            << " refused\n";
}

}  // namespace
}  // namespace lumbo::test
