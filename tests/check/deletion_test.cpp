/*
 * Tests how an inserted log is taken out again through the ranking window, and what that does to
 * the files of the month. The fixture inserts logs, opens the ranking, arms the deletion and
 * answers its questions, in that order. Most results are judged by comparing snapshots of the
 * files, which also catches changes in places that a test does not name. Other tests make single
 * changes, or the whole disk, fail on the way and expect the old state back, at once or after a
 * new start.
 */
#include <QDir>

#include "common/ranking_row.h"
#include "generator/month.h"
#include "logs/roster.h"
#include "support/desk.h"
#include "support/month_steps.h"
#include "support/prepared_log.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

const QString kInbox = "03 Log da inserire";
const QString k2EU = "Velbo_FT8/2EU/";
const QString kMonth = "MARZO 2024";

struct LogDeletion : testing::Test {
  // Q1AAA/P comes first, and so takes the name "2EU_Q1AAA.edi".
  void InsertTwoStations() {
    // Both logs use the same input name, so each must be inserted before the next one is written.
    for (const char* call : {"Q1AAA/P", "Q1AAA"}) {
      desk.WriteLines(kInbox + "/2EU_Q1AAA.edi", PreparedLog(call).Qso("Q1BBB", "JN55MM").Lines);
      desk.Start();
      InsertLogs(desk);
    }
  }

  void OpenRanking() {
    desk.Click("controlla_locatori");
    desk.Click("Option3");
    desk.Click("Visualizza_solo_classifica");
  }

  // The messages of the arming are dropped, so that those counted afterwards belong to the
  // deletion.
  void Arm() {
    desk.Click("Cancella_log");
    desk.TakeMessages();
  }

  // What is said after the three questions.
  QStringList Delete(int row) {
    // A full set of answers is laid out each time. The three questions are then cut off the
    // messages, and an empty list means that nothing was reported.
    desk.Operator.Answers = {Answer::Yes, Answer::Yes, Answer::Yes};
    desk.ClickRow("visualizza_classifica", row);
    return desk.TakeMessages().mid(3);
  }

  // The lines of every file, sorted.
  QMap<QString, QByteArrayList> UnorderedFiles() {
    // A log that is inserted again adds its lines in other places than before; sorting them lets
    // the files be compared by content alone.
    QMap<QString, QByteArrayList> files;
    const auto snapshot = desk.Snapshot();
    for (const QString& path : snapshot.keys()) {
      QByteArrayList lines = snapshot[path].split('\n');
      std::sort(lines.begin(), lines.end());
      files.insert(path, lines);
    }
    return files;
  }

  Desk desk;
};

TEST_F(LogDeletion, ALogOfTheExampleMonthGoesOutAndInAgain) {
  generator::WriteInputs(generator::Generate(generator::ExampleMonth()), desk.Folders.ProgramDir());
  desk.Start();
  PrepareLogs(desk);
  InsertLogs(desk);
  auto before = UnorderedFiles();

  OpenRanking();
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_09_Cancella_log"));
  EXPECT_EQ(desk.Text("Text1"), "2EU Classifica Mensile 144 MARZO 2024");
  const QStringList rows = desk.Rows("visualizza_classifica");
  Arm();
  EXPECT_THAT(Delete(2), IsEmpty());
  desk.Screenshot("FT8_09_Cancella_log", "deletion");
  // The deleted row 2 is gone and the next one has moved up, with its new place, 2, added at its
  // end.
  EXPECT_THAT(desk.Rows("visualizza_classifica").mid(0, 3), ElementsAre(rows[0], rows[1] + '1', rows[3] + '2'));

  desk.Click("esci_da_cla");
  // The check window still holds the ranking from before the deletion, so it drops its rows and
  // asks for a new load.
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("rileggere la classifica aggiornata")));
  EXPECT_THAT(desk.Rows("listacall_banda"), IsEmpty());
  desk.Click("torna_menu");
  EXPECT_TRUE(desk.IsEnabled("Inserire_log") && desk.IsTicked("Check_AUT_entry"));
  EXPECT_FALSE(desk.IsTicked("Inserire_log") || desk.IsTicked("Ins_auto"));
  desk.Click("caricaedi");
  // The deleted log is back among those to insert and is the one offered.
  EXPECT_EQ(desk.Text("Callusato"), ranking_row::CallOf(rows[2]));
  desk.Click("Marcafile");
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());

  auto after = UnorderedFiles();
  for (const char* leftAlone : {"2EU Statistica DX.cdx", "2EU-Contest Team.txt"}) {
    // The deletion does not touch these two files, so the second insertion adds its line once more
    // and each is one line longer. Taking them out of both maps leaves the rest to be equal.
    EXPECT_EQ(after.take(k2EU + leftAlone).size(), before.take(k2EU + leftAlone).size() + 1);
  }
  EXPECT_EQ(after, before);
}

TEST_F(LogDeletion, NeedsArmingAndThreeConfirmations) {
  InsertTwoStations();
  OpenRanking();
  const auto before = desk.Snapshot();
  // Not armed yet, so the click must do nothing.
  Delete(1);
  Arm();
  // Armed, but row 0 is the header and no station.
  Delete(0);
  // One, two and three questions: the first answer other than Yes ends the sequence, so there are
  // as many messages as answers.
  for (const auto& answers :
       {QList{Answer::Cancel}, {Answer::Yes, Answer::No}, {Answer::Yes, Answer::Yes, Answer::No}}) {
    desk.Operator.Answers = answers;
    desk.ClickRow("visualizza_classifica", 1);
    EXPECT_THAT(desk.TakeMessages(), SizeIs(answers.size()));
  }
  EXPECT_EQ(desk.Snapshot(), before);
  desk.Click("esci_da_cla");
  // Nothing was deleted, so the check window keeps its ranking: the header and two stations.
  EXPECT_THAT(desk.Rows("listacall_banda"), SizeIs(3));
}

TEST_F(LogDeletion, TakesOnlyThisStationAndMonthAndOverwritesNoLog) {
  InsertTwoStations();
  const QString annual = desk.Folders.AnnualCallLibraryFile(Category::Eu2, "2024");
  // The same station in another month of the same annual file, which has to stay.
  const QString february = "Q1AAA       JN45MM 2EU    500 FEBBRAIO 2024";
  desk.Disk.AppendLines(annual, {february});
  const QString hp = desk.Folders.RankingFile(Category::Eu2, kMonth, RankingKind::Hp);
  desk.Disk.Copy(desk.Folders.RankingFile(Category::Eu2, kMonth), hp);
  desk.WriteLines(k2EU + "2EUtempi.txt", {"2EU  Q1AAA        1    Qso", "2EU  Q1AAA/P      1    Qso"});
  // A log already waiting under a name that the returned one might take, in small letters. It must
  // keep its content, as must the one among the doubles.
  desk.WriteLines(kInbox + "/2eu_q1aaa (2).edi", {"corrected"});
  desk.WriteLines("Velbo_FT8/Log doppi/2EU_Q1AAA (2).edi", {"sent twice"});
  logs::Roster roster(desk.Disk, desk.Folders);
  // Reads the entrants before the deletion, so that the last expectation shows that the same
  // roster notices the change.
  EXPECT_THAT(*roster.Entrants(), SizeIs(2));

  OpenRanking();
  Arm();
  EXPECT_THAT(Delete(2), IsEmpty());
  // What remains belongs to Q1AAA/P, including the log whose name looks like that of the deleted
  // station.
  EXPECT_THAT(desk.List(k2EU, "*Q1AAA*"), ElementsAre("2EU-Q1AAA_P Lista errori MARZO 2024.err", "2EU_Q1AAA.edi"));
  EXPECT_THAT(desk.ReadLines(kInbox + "/2EU_Q1AAA (2).edi"), ElementsAre("corrected"));
  EXPECT_THAT(desk.List("Velbo_FT8/Log doppi"), SizeIs(2));
  EXPECT_THAT(desk.ReadLines(annual), ElementsAre(HasText("Q1AAA/P"), february));
  EXPECT_THAT(desk.ReadLines(hp), ElementsAre(ranking_row::kHeader, HasText("Q1AAA/P")));
  EXPECT_THAT(desk.ReadLines(k2EU + "2EUtempi.txt"), ElementsAre(HasText("Q1AAA/P")));
  EXPECT_THAT(*roster.Entrants(), ElementsAre(HasText("Q1AAA/P")));
}

TEST_F(LogDeletion, AFailedWriteLeavesEveryFileAsItWas) {
  InsertTwoStations();
  // As a hand edit may leave it: the station's lines lie apart, and end in any way or not at all.
  const QString edited = k2EU + "2EUsomma_qso.slx";
  // The third line names Q1AAA/P as the other station but belongs to Q1AAA, so it must survive,
  // with the empty line after it.
  desk.WriteBytes(edited, "Q1AAA/P     ;1\r\nQ1AAA/P     ;2\nQ1AAA       ;Q1AAA/P\n\r\nQ1AAA/P     ;3");
  OpenRanking();
  Arm();
  const auto before = desk.Snapshot();
  int failing = 1;
  // Lets the first change to the disk fail, then the second, and so on, until a deletion gets
  // through because it makes fewer changes than that.
  for (;; ++failing) {
    desk.Disk.BeforeChange = [count = 0, failing](const QString& path) mutable {
      // Exactly one change fails, so those that put the files back can succeed. The count starts
      // anew with each round.
      if (++count == failing) throw RunError(kDiskFull, path);
    };
    const QStringList said = Delete(1);
    if (said.isEmpty()) break;
    ASSERT_THAT(said, ElementsAre(HasText(" del_log   ")));
    ASSERT_EQ(desk.Snapshot(), before);
  }
  // At least ten different points of failure must have been tried, or the loop has proved little.
  EXPECT_GT(failing, 10);
  EXPECT_THAT(desk.Rows("visualizza_classifica"), SizeIs(2));
  EXPECT_EQ(desk.Disk.ReadBytes(desk.Path(edited)), "Q1AAA       ;Q1AAA/P\n\r\n");
}

TEST_F(LogDeletion, OneThatCouldNotBePutBackCanBeRepeated) {
  InsertTwoStations();
  OpenRanking();
  Arm();
  desk.Disk.BeforeChange = [diskIsGone = false](const QString& path) mutable {
    // Once the failure has begun it lasts, so the files cannot be put back either.
    diskIsGone = diskIsGone || path.endsWith(".slx");
    if (diskIsGone) throw RunError(kFileAccess, path);
  };
  EXPECT_THAT(Delete(1), ElementsAre(HasText(" del_log   ")));
  desk.Disk.BeforeChange = nullptr;
  desk.Start();
  OpenRanking();
  Arm();
  // The start has put back what the failed deletion left: it is repeated as if it had never been tried.
  EXPECT_THAT(Delete(1), IsEmpty());
  EXPECT_THAT(desk.ReadLines(k2EU + "2EUsomma_qso.slx"), ElementsAre(HasText("Q1AAA       ;")));
  // The repeated deletion returns the log once; the failed attempt has left no second copy.
  EXPECT_THAT(desk.List(kInbox), SizeIs(1));
}

TEST_F(LogDeletion, MissingFilesAreToldAndOnlyTheDepositIsFatal) {
  InsertTwoStations();
  OpenRanking();
  Arm();
  for (const char* pattern : {"*.edi", "*.err", "*libreria.qso", "*tempi.txt"}) {
    desk.Disk.RemoveMatching(desk.Path(k2EU), pattern);
  }
  // Each missing file gives a message of its own and the deletion goes on: the sum file below has
  // lost the station's line.
  EXPECT_THAT(Delete(1), ElementsAre(HasText("NON è stato trovato il log"),
                                     HasText("mancante era in :" + desk.Path(k2EU + "2EUlibreria.qso")),
                                     " il file degli errori non esiste", HasText("il file dei tempi contest")));
  EXPECT_THAT(desk.ReadLines(k2EU + "2EUsomma_qso.qso"), SizeIs(1));

  QDir(desk.Folders.DepositDir("2024")).removeRecursively();
  // Taken after the folder is removed, to show that the refused deletion changes nothing more.
  const auto before = desk.Snapshot();
  EXPECT_THAT(Delete(1), ElementsAre(HasText("La directory dei file annuali è assente")));
  EXPECT_TRUE(desk.HasEnded());
  EXPECT_EQ(desk.Snapshot(), before);
}

TEST_F(LogDeletion, AVanishedRankingEndsTheProgram) {
  InsertTwoStations();
  OpenRanking();
  // The ranking window is closed first, so that opening it again has to read the file that is now
  // gone.
  desk.Click("esci_da_cla");
  desk.Disk.Remove(desk.Folders.RankingFile(Category::Eu2, kMonth));
  desk.Click("Visualizza_solo_classifica");
  EXPECT_THAT(desk.LastMessage(), HasText("IMPOSSIBILE PROSEGUIRE"));
  EXPECT_TRUE(desk.HasEnded());
}

}  // namespace
}  // namespace lumbo::test
