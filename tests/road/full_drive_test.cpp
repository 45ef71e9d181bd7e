#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <iostream>

#include "platform/workbook/xlsx.h"
#include "road/rough_road.h"
#include "road/same_files.h"
#include "support/testing.h"

// The month on a drive of its own, a small file system that the test mounts, which is filled up before one write of
// the road after another: with bytes, or with entries so that no file or folder can be made. The write then fails as
// it does on a full drive, and the operator must hear that the disk is full, not that a file may be open elsewhere or
// that the month is missing. A plain run tries a sample of the writes; LUMBO_FULL_DRIVE=all tries every one.
namespace lumbo::test {
namespace {

// Full of bytes, or with room for a few pages only, so that a longer write is cut short; or of entries.
enum class Fill { Bytes, AllButAFewPages, Entries };

class SmallDrive {
 public:
  // The system's folder for temporary files lies on it too, as it does on a PC with one drive.
  SmallDrive() : temporary_(qgetenv("TMPDIR")) {
    QDir().mkpath(Root());
    mounted_ = ::mount("tmpfs", QFile::encodeName(Root()).constData(), "tmpfs", 0, "size=24m,nr_inodes=3000") == 0;
    if (!mounted_) return;
    QDir().mkpath(JoinPath(Root(), "tmp"));
    qputenv("TMPDIR", QFile::encodeName(JoinPath(Root(), "tmp")));
  }
  ~SmallDrive() {
    if (!mounted_) return;
    if (temporary_.isNull()) {
      qunsetenv("TMPDIR");
    } else {
      qputenv("TMPDIR", temporary_);
    }
    ::umount2(QFile::encodeName(Root()).constData(), MNT_DETACH);
  }
  SmallDrive(const SmallDrive&) = delete;
  SmallDrive& operator=(const SmallDrive&) = delete;

  bool Mounted() const { return mounted_; }
  // The desk's folder on the drive, empty.
  QString Desk() {
    QDir(DeskRoot()).removeRecursively();
    QDir().mkpath(DeskRoot());
    return DeskRoot();
  }

  void FillUp(Fill fill) {
    QDir().mkpath(FillerRoot());
    if (fill == Fill::Entries) {
      for (int entry = 0; QFile(JoinPath(FillerRoot(), QString::number(entry))).open(QIODevice::WriteOnly); ++entry) {
      }
      return;
    }
    QFile filler(JoinPath(FillerRoot(), "bytes"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    for (qsizetype chunk = 1 << 20; chunk > 0; chunk /= 2) {
      while (filler.write(QByteArray(chunk, 'x')) == chunk) {
      }
    }
    constexpr qint64 kFewPages = 3 * 4096;
    if (fill == Fill::AllButAFewPages) filler.resize(std::max<qint64>(filler.size() - kFewPages, 0));
  }
  void Free() { QDir(FillerRoot()).removeRecursively(); }

 private:
  QString Root() const { return folder_.filePath("drive"); }
  QString DeskRoot() const { return JoinPath(Root(), "desk"); }
  QString FillerRoot() const { return JoinPath(Root(), "filler"); }

  QTemporaryDir folder_;
  QByteArray temporary_;
  bool mounted_ = false;
};

bool NamesAFullDisk(const QString& message) { return message.contains("disco è pieno", Qt::CaseInsensitive); }

// Fills the drive before the write, or before the program starts for the leg if there is none, works the leg on, and
// returns what was said that an undisturbed run does not say.
QStringList SaidWhenFull(SmallDrive& drive, const Stretch& leg, qsizetype write, Fill fill, FileSet& left) {
  Desk desk(Desk::InFolder{drive.Desk()});
  if (write < 0) {
    PutFiles(desk, leg.Before);
    drive.FillUp(fill);
    try {
      Restart(desk);
    } catch (const std::logic_error&) {
      // The program holds the operator at the start.
    }
  } else {
    SetOut(desk, leg, leg.Before);
  }
  qsizetype writes = 0;
  desk.Disk.BeforeChange = [&](const QString&) {
    if (writes++ == write) drive.FillUp(fill);
  };
  try {
    leg.Work(desk);
  } catch (const std::logic_error&) {
    // The program has stopped the operator.
  }
  desk.Disk.BeforeChange = nullptr;
  QStringList said = TakeMessagesWithoutFolder(desk);
  drive.Free();
  said.removeIf([&](const QString& message) { return leg.Said.contains(message); });
  SetRefusedLogsAside(desk);
  left = desk.Snapshot();
  return said;
}

TEST(FullDrive, IsToldAsAFullDiskAtEveryStep) {
  SmallDrive drive;
  if (!drive.Mounted()) GTEST_SKIP() << "no small file system can be mounted here";
  const bool every = qEnvironmentVariable("LUMBO_FULL_DRIVE") == "all";
  for (const Stretch& leg : WalkRoughRoad({generator::Band::Mhz144})) {
    int told = 0;
    std::vector<qsizetype> writes;
    for (qsizetype write = leg.Writes.size() - 1; write >= 0; write -= every ? 1 : 5) writes.push_back(write);
    if (!leg.MenuItem.isEmpty()) writes.push_back(-1);
    for (const qsizetype write : writes) {
      for (const Fill fill : {Fill::Bytes, Fill::AllButAFewPages, Fill::Entries}) {
        SCOPED_TRACE(testing::Message() << qPrintable(leg.Name) << ", write " << write << " ("
                                        << qPrintable(leg.Writes.value(write, "the start")) << "), full of "
                                        << (fill == Fill::Entries ? "entries" : "bytes") << ' '
                                        << static_cast<int>(fill));
        FileSet left;
        const QStringList said = SaidWhenFull(drive, leg, write, fill, left);
        // Where everything still fitted, the leg went on as usual.
        if (said.isEmpty()) {
          EXPECT_THAT(DifferingFiles(left, leg.After), IsEmpty()) << "a failure is not told";
          continue;
        }
        ++told;
        EXPECT_TRUE(std::any_of(said.begin(), said.end(), NamesAFullDisk)) << qPrintable(said.join("\n---\n"));
        for (const QString& message : said) {
          EXPECT_FALSE(message.contains("Forse è aperto")) << qPrintable(message);
          EXPECT_FALSE(message.contains("devi inserire il mese del contest")) << qPrintable(message);
        }
      }
    }
    std::cout << qPrintable(leg.Name) << ": " << leg.Writes.size() << " writes, " << told << " told full\n";
  }
}

// The workbook library writes in the system's folder for temporary files first, on the same full drive.
TEST(FullDrive, IsToldAsAFullDiskWhenAWorkbookFindsNoRoomForItsScratch) {
  SmallDrive drive;
  if (!drive.Mounted()) GTEST_SKIP() << "no small file system can be mounted here";
  Sheet sheet{"Foglio"};
  for (int row = 1; row <= 2000; ++row) sheet.SetValue({row, 1}, QString("riga %1 ").arg(row).repeated(20));
  for (const Fill fill : {Fill::Bytes, Fill::AllButAFewPages, Fill::Entries}) {
    SCOPED_TRACE(static_cast<int>(fill));
    drive.FillUp(fill);
    try {
      XlsxBytes({sheet});
      ADD_FAILURE() << "the workbook was made";
    } catch (const RunError& error) {
      EXPECT_EQ(error.Number, kDiskFull);
    }
    drive.Free();
  }
  EXPECT_FALSE(XlsxBytes({sheet}).isEmpty());
}

}  // namespace
}  // namespace lumbo::test
