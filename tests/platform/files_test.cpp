/*
 * Exercises the file layer from single bytes up to transactions, and then the cache and the
 * settings that read through it. The file tests work in a temporary folder and steer the layer
 * through its hooks: Flushed and BeforeJournalChange record the order of events, and BeforeChange
 * makes changes fail. A hook stays set until it is cleared, so each test takes it off before the
 * locals it refers to are gone. A transaction ends here by commit, by its destructor, or by
 * neither, as in a crash, after which its journal is played back.
 */
#include "platform/files.h"

#include <sys/resource.h>

#include <QDir>
#include <QTemporaryDir>

#include <array>
#include <csignal>
#include <cstddef>
#include <new>

#include "platform/file_cache.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"
#include "platform/transaction.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

struct FileLayer : testing::Test {
  QString At(const QString& name) const { return folder.filePath(name); }

  // Gives 0 when nothing is thrown. An exception of another type passes through and fails the
  // test.
  int ErrorOf(const std::function<void()>& operation) {
    try {
      operation();
    } catch (const RunError& error) {
      return error.Number;
    }
    return 0;
  }

  // Declared before files and therefore destroyed after it, so the folder is still there while
  // files is torn down.
  QTemporaryDir folder;
  Files files;
};

TEST(TextEncoding, EveryByteSurvivesAndEveryLineEndCounts) {
  QByteArray all;
  for (int byte = 0; byte < 256; ++byte) all.append(static_cast<char>(byte));
  // Decoding has to be reversible for all 256 byte values, or reading a file and writing it back
  // would alter it.
  EXPECT_EQ(EncodeText(DecodeText(all)), all);
  EXPECT_EQ(DecodeText("\x80\xE8"), "€è");
  EXPECT_EQ(EncodeText(u"Ж"), "?");
  // Three kinds of line end are mixed. The "\n\r\n" behind c is two ends and gives one empty line,
  // and d counts without any end.
  EXPECT_THAT(DecodeLines("a\r\nb\rc\n\r\nd"), ElementsAre("a", "b", "c", "", "d"));
  EXPECT_EQ(EncodeLines({"a", ""}), "a\r\n\r\n");
}

// Long runs of ASCII take a quicker road, which must not pass over a character that is not ASCII, wherever it falls.
TEST(TextEncoding, ACharacterAnywhereInALongLineIsCodedAsAlone) {
  const QString ascii = "IZ1ABC     JN45  1234 ABCDEFGHIJKLMNOPQRSTUVW";
  for (const auto& [character, byte] : {std::pair{u'€', '\x80'}, {u'è', '\xE8'}, {u'Ж', '?'}}) {
    // Walks through all 45 places, so that the character falls at the start, in the middle and in
    // the tail of a run.
    for (qsizetype place = 0; place < ascii.size(); ++place) {
      QString line = ascii;
      line[place] = character;
      QByteArray expected = ascii.toLatin1();
      expected[place] = byte;
      EXPECT_EQ(EncodeText(line), expected) << place;
      // "Ж" is lost in encoding, so its byte cannot lead back to it.
      if (byte != '?') {
        EXPECT_EQ(DecodeText(expected), line) << place;
      }
    }
  }
}

TEST(CleanName, LeavesNothingThatCouldLeadOutOfTheFolder) {
  EXPECT_EQ(CleanName("Q1AAA/P"), "Q1AAA_P");
  // One underscore replaces each character: three for the dots and the backslash, eight for what
  // follows the c.
  EXPECT_EQ(CleanName("..\\c:*?\"<>|\t"), "___c________");
}

TEST_F(FileLayer, NamesAndPatternsIgnoreCase) {
  // A folder whose name fits the pattern, to show that listings leave folders out.
  files.MakeFolder(At("Logs/sub.edi"));
  for (const char* name : {"b.EDI", "A.edi", "c", "a[1].txt"}) files.WriteLines(At("logs/") + name, {name});
  // Reaches the same file as b.EDI: the content is replaced and the first spelling of the name
  // stays.
  files.WriteLines(At("LOGS/B.edi"), {"new"});

  EXPECT_THAT(files.List(At("logs"), "*.edi"), ElementsAre("A.edi", "b.EDI"));
  // The brackets are meant literally. As a character class they would look for "a1." and miss the
  // file.
  EXPECT_THAT(files.List(At("logs"), "a[1].*"), ElementsAre("a[1].txt"));
  EXPECT_THAT(files.List(At("logs")), SizeIs(4));
  EXPECT_THAT(files.ReadLines(At("Logs/b.EDI")), ElementsAre("new"));
}

TEST_F(FileLayer, FailuresCarryTheirNumbers) {
  files.MakeFolder(At("folder"));
  EXPECT_EQ(ErrorOf([&] { files.ReadLines(At("none")); }), kFileNotFound);
  EXPECT_EQ(ErrorOf([&] { files.WriteLines(At("none/file"), {}); }), kPathNotFound);
  // IfPresent excuses absence only. A folder in the file's place is still an error, whereas a
  // missing parent folder, as in the last check, counts as absence.
  EXPECT_EQ(ErrorOf([&] { files.ReadLinesIfPresent(At("folder")); }), kFileAccess);
  EXPECT_EQ(ErrorOf([&] { files.AppendLines(At("folder"), {"x"}); }), kFileAccess);
  EXPECT_FALSE(files.ReadLinesIfPresent(At("none/file")));
}

// The scratch file beside the file is the program's business: a failure names the file.
TEST_F(FileLayer, AFailedWriteNamesTheFileAndNotItsScratch) {
  // A folder takes the scratch file's name, so the write fails there and log.edi is never written.
  files.MakeFolder(At(".lumbo-log.edi~"));
  for (const Flush flush : {Flush::AtOnce, Flush::Later}) {
    try {
      files.WriteBytes(At("log.edi"), "log", flush);
      // Without this, a write that succeeds would let the test pass.
      ADD_FAILURE() << "written";
    } catch (const RunError& error) {
      EXPECT_EQ(error.Path, At("log.edi"));
    }
  }
}

TEST_F(FileLayer, AWriteFlushedLaterLeavesJustItsFile) {
  for (const char* bytes : {"new", "replaced"}) {
    files.WriteBytes(At("log"), bytes, Flush::Later);
    EXPECT_EQ(files.ReadBytes(At("LOG")), bytes);
  }
  // The scratch name begins with a dot, so a listing without hidden files would miss a leftover.
  EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), ElementsAre("log"));
  // Putting off the flush does not put off the error.
  EXPECT_EQ(ErrorOf([&] { files.WriteBytes(At("none/log"), {}, Flush::Later); }), kPathNotFound);
}

TEST_F(FileLayer, ABatchOfAnySizeIsFlushedOnceAtItsCommit) {
  for (const int count : {2, 150}) {
    Transaction batch(files);
    for (int number = 0; number < count; ++number) batch.WriteBytes(At(QString::number(number)), "log", Flush::Later);
    std::vector<qsizetype> batches;
    // Set after the writes, so it sees just what Commit flushes. Calls that carry both files and a
    // folder are counted, and 150 files must come in one such call, just as 2 do.
    files.Flushed = [&](const QStringList& paths, const QString& names) {
      if (!names.isEmpty() && !paths.isEmpty()) batches.push_back(paths.size());
    };
    batch.Commit();
    // The hook refers to batches, which ends with this round.
    files.Flushed = nullptr;
    EXPECT_THAT(batches, ElementsAre(count));
  }
}

// A file system may keep a folder's names as of its own last flush: a new folder's name is on the disk before anything
// is placed in it.
TEST_F(FileLayer, ANewFolderIsNamedInItsParentOnTheDisk) {
  QStringList flushed;
  files.Flushed = [&](const QStringList&, const QString& names) {
    flushed.append(QDir(folder.path()).relativeFilePath(names));
  };
  // Makes three folders, each to be flushed in its parent: year in ".", 2EU in year, review in
  // year/2EU.
  files.MakeFolder(At("year/2EU/review"));
  // Both exist by now, so a further flush would break the comparison.
  files.MakeFolder(At("year/2EU"));
  files.Flushed = nullptr;
  EXPECT_THAT(flushed, testing::UnorderedElementsAre(".", "year", "year/2EU"));
}

// Through a power cut, a change that failed is either still in its journal or undone on the disk.
TEST_F(FileLayer, WhatAFailedChangePutsBackIsOnTheDiskBeforeItsJournalSaysLess) {
  files.WriteLines(At("store"), {"one"});
  QStringList events;
  {
    Transaction change(files);
    change.AppendLines(At("store"), {"two"});
    change.AppendLines(At("other"), {"two"});
    // PutBackTo undoes what follows the mark, the append to late. The destructor at the end of the
    // block undoes the two before it.
    const qsizetype mark = change.Mark();
    change.AppendLines(At("late"), {"three"});
    files.Flushed = [&](const QStringList& paths, const QString&) {
      for (const QString& path : paths) events.append("flush " + NameOf(path));
    };
    files.BeforeJournalChange = [&](const QString&) { events.append("journal"); };
    change.PutBackTo(mark);
    // Separates the events of PutBackTo from those of the destructor.
    events.append("cut");
  }
  files.Flushed = nullptr;
  files.BeforeJournalChange = nullptr;
  EXPECT_EQ(files.ReadBytes(At("store")), "one\r\n");
  const auto firstOf = [&](const QString& event) { return events.indexOf(event); };
  // indexOf gives -1 for an event that never came, which would pass as earlier than any other, so
  // presence is checked first.
  EXPECT_THAT(events, Contains("flush store"));
  // If the journal shrank first, a power cut in between would leave store changed with no record
  // of how to undo it.
  EXPECT_LT(firstOf("flush store"), events.lastIndexOf("journal")) << events.join(", ").toStdString();
  EXPECT_LT(firstOf("journal"), firstOf("cut")) << events.join(", ").toStdString();
}

TEST_F(FileLayer, AppendingEndsALineLeftOpen) {
  // Has no line end, so the first append must close the line. The second finds it closed and adds
  // no empty line.
  files.WriteBytes(At("store"), "one");
  files.AppendLines(At("store"), {"two"});
  files.AppendLines(At("store"), {"three"});
  EXPECT_EQ(files.ReadBytes(At("store")), "one\r\ntwo\r\nthree\r\n");
}

TEST_F(FileLayer, TransactionPutsEverythingBackUnlessCommitted) {
  // Kept in sorted order, because the listings are compared with it directly.
  const QStringList names{"appended", "moved", "removed", "replaced", "target"};
  for (const QString& name : names) files.WriteLines(At(name), {name});
  const auto changeAll = [&](Transaction& change) {
    change.AppendLines(At("appended"), {"more"});
    change.AppendLines(At("created"), {"new"});
    change.WriteLines(At("replaced"), {"new"});
    // The target exists already, so undoing the move has to bring back two files.
    change.Move(At("moved"), At("target"));
    change.Remove(At("removed"));
    change.Remove(At("made"));  // not there yet
    change.WriteLines(At("made"), {"new"});
  };
  {
    Transaction abandoned(files);
    changeAll(abandoned);
  }
  EXPECT_EQ(files.List(folder.path()), names);
  for (const QString& name : names) EXPECT_THAT(files.ReadLines(At(name)), ElementsAre(name));
  // The program dies in the middle: no destructor runs, and the next start plays the journal back.
  // Their memory stays in reach, as a dead program's does not matter.
  alignas(Transaction) static std::array<std::array<std::byte, sizeof(Transaction)>, 2> deadPrograms;
  files.KeepJournalsIn(folder.path());
  for (const Transaction::Guard guard : {Transaction::Guard::AgainstPowerCut, Transaction::Guard::AgainstCrash}) {
    // Placement new in static storage means that no destructor puts anything back. The guard's
    // value picks the slot, so the second round does not overwrite the first object.
    changeAll(*new (deadPrograms.at(static_cast<size_t>(guard)).data()) Transaction(files, guard));
    EXPECT_THAT(QDir(folder.path()).entryList({".lumbo-*"}, QDir::Files | QDir::Hidden), Not(IsEmpty()));
    // What a write cut short leaves.
    files.WriteBytes(At(".lumbo-replaced~"), "half");
    EXPECT_THAT(PlayBackJournals(files), IsEmpty());
    // With hidden files included, this shows that the journal and the half-written scratch are
    // gone too. The next round starts from the same state.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), names);
    for (const QString& name : names) EXPECT_THAT(files.ReadLines(At(name)), ElementsAre(name));
  }
  {
    Transaction change(files);
    changeAll(change);
    change.Commit();
  }
  EXPECT_THAT(files.List(folder.path()), ElementsAre("appended", "created", "made", "replaced", "target"));
  EXPECT_THAT(files.ReadLines(At("target")), ElementsAre("moved"));
}

TEST_F(FileLayer, AChangeThatCouldNotBePutBackIsPutBackBeforeAnyOther) {
  files.WriteLines(At("ranking"), {"old"});
  // Makes the destructor's own attempt to undo fail.
  const auto failEverything = [&] {
    files.BeforeChange = [](const QString& path) { throw RunError(kFileAccess, path); };
  };
  {
    Transaction change(files);
    change.WriteLines(At("ranking"), {"new"});
    failEverything();
  }
  EXPECT_EQ(ErrorOf([&] { files.WriteLines(At("other"), {"new"}); }), kFileAccess);
  files.BeforeChange = nullptr;
  // Reading does not set off the overdue undoing; the next write does, before it touches its own
  // file.
  EXPECT_THAT(files.ReadLines(At("ranking")), ElementsAre("new"));
  files.WriteLines(At("other"), {"new"});
  EXPECT_THAT(files.ReadLines(At("ranking")), ElementsAre("old"));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"other", "ranking"}));
}

// The write fails after the file has been created: the size limit refuses every byte.
TEST_F(FileLayer, AWriteThatFailsLeavesNoNewFileBehind) {
  files.WriteLines(At("store"), {"one"});
  // By default SIGXFSZ ends the process. Ignored, it lets the write return an error.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit oldLimit{};
  getrlimit(RLIMIT_FSIZE, &oldLimit);
  rlimit limit = oldLimit;
  // Only the soft limit is lowered, as an ordinary process could not raise a hard limit again.
  limit.rlim_cur = 0;
  setrlimit(RLIMIT_FSIZE, &limit);
  {
    Transaction change(files);
    EXPECT_NE(ErrorOf([&] { change.AppendLines(At("created"), {"new"}); }), 0);
    EXPECT_NE(ErrorOf([&] { change.AppendLines(At("store"), {"two"}); }), 0);
  }
  EXPECT_NE(ErrorOf([&] { files.WriteLines(At("store"), {"replaced"}); }), 0);
  // The limit goes back before the handler, or a write in between could still raise the signal
  // with the old handler in place.
  setrlimit(RLIMIT_FSIZE, &oldLimit);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_THAT(files.List(folder.path()), ElementsAre("store"));
  EXPECT_THAT(files.ReadLines(At("store")), ElementsAre("one"));
}

TEST_F(FileLayer, CacheRebuildsOnlyAfterAChange) {
  FileCache<int> cache;
  int builds = 0;
  // The builder returns its own call count, so the value tells how often it has run.
  const auto get = [&] { return *cache.Get(files, {At("store")}, [&] { return ++builds; }); };
  files.WriteLines(At("store"), {"a"});
  EXPECT_EQ(get(), 1);
  EXPECT_EQ(get(), 1);
  // The new content is as long as the old, so size alone would not reveal the change.
  files.WriteLines(At("store"), {"b"});
  EXPECT_EQ(get(), 2);
  // A second Files object makes this change, so the cache cannot learn of it from the first and
  // must notice it in the file.
  Files().AppendLines(At("store"), {"by hand"});
  EXPECT_EQ(get(), 3);
}

TEST_F(FileLayer, SettingsFallBackKeyByKey) {
  files.WriteLines(At("settings.ini"), {"; a comment", "DepositRoot=../years", "VersionTextUrl=http://host/a,b"});
  const Settings settings = ReadSettings(folder.path());
  // A relative path counts from the folder of the settings, here leading to a sibling of it.
  EXPECT_EQ(settings.DepositRoot, JoinPath(FolderOf(folder.path()), "years"));
  EXPECT_EQ(settings.VersionTextUrl, "http://host/a,b");
  // The key is absent from the file and gets its default, although other keys are set.
  EXPECT_EQ(settings.ReachabilityHost, "example.org");
}

}  // namespace
}  // namespace lumbo::test
