/*
 * Runs the main window on a Desk, which supplies the folders, the clock and the operator's
 * answers. The tests lay out files, start the program, click steps by name and then compare
 * enabled steps, ticks, messages and the state of the folder. Much of the expected behaviour
 * depends on which files exist and for which month, so the files usually have to be in place
 * before the start. Where a refusal must change nothing, a snapshot taken beforehand is compared
 * with one taken afterwards.
 */
#include <QComboBox>
#include <QMenu>
#include <QTest>

#include "app/step_guards.h"
#include "common/ranking_row.h"
#include "support/desk.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

// GoogleTest builds the fixture anew for each test, so no files or messages pass from one test to
// another.
struct MainWindow : testing::Test {
  // The numbers of the steps that can be chosen.
  QString EnabledSteps() {
    QString numbers;
    for (const char* item : {"Converti_adif", "restore_1KM", "Rinomina_ita", "Inserire_log", "controlla_locatori",
                             "CalcoloBonus", "CLA_mese_excel", "Carica_classifica", "cla_singoli_anno"}) {
      // Takes the first character of an enabled item's text, which is its number: "57" means that
      // just the items starting with 5 and 7 are enabled.
      if (desk.IsEnabled(item)) numbers += desk.Text(item).front();
    }
    return numbers;
  }

  // The row's width is what sets the rankings apart here: the tests use 142 for one that the last
  // steps accept and 122 for one without its multipliers.
  void PutRanking(Category category, const QString& month, qsizetype rowWidth) {
    desk.WriteLines(desk.Folders.RankingFile(category, month), {ranking_row::kHeader, Fit("Q1AAA", rowWidth)});
  }

  void PutInDeposit(const QString& month) {
    // The deposit folder goes by the year, the last four characters: "MARZO 2024" gives "2024".
    // The file is empty and is named after 2EU even where a test ranks 4EU.
    desk.WriteLines(
        JoinPath(desk.Folders.DepositDir(month.right(4)), RankingName(Category::Eu2, month)) + " x annuale.txt", {});
  }

  Desk desk;
};

TEST_F(MainWindow, TheAccessKeyOpensTheMenuOfStepsEveryTime) {
  desk.Start();
  // The key press reaches the menu only while the window is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(desk.Find<QWidget>("FT8_01_input")));
  auto* const menu = desk.Find<QMenu>("controllo");
  // The second press shows that closing the menu does not use up the access key.
  for (int press = 0; press < 2; ++press) {
    desk.Press("FT8_01_input", Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(menu->isVisible()) << press;
    menu->close();
  }
}

TEST_F(MainWindow, FoldersGateTheFirstSteps) {
  desk.Start();
  EXPECT_EQ(EnabledSteps(), "57");
  EXPECT_TRUE(desk.IsTicked("Rinomina_ita") && desk.IsTicked("Inserire_log"));
  EXPECT_FALSE(desk.IsVisible("overall"));
  desk.Screenshot("FT8_01_input", "main");

  // A file that is not a log of its folder is none: no step would find it.
  desk.WriteLines("00 Log ADIF/a.edi", {});
  // The decoys are a wrong extension, a name without one and a folder in place of a file; the
  // enabled steps must stay at "57".
  desk.WriteLines("03 Log da inserire/note", {});
  desk.Disk.MakeFolder(desk.Path("02 Log ricalcolati/sub-folder"));
  desk.Start();
  EXPECT_EQ(EnabledSteps(), "57");

  desk.WriteLines("00 Log ADIF/a.adi", {});
  desk.WriteLines("03 Log da inserire/2EU_Q1AAA.edi", {});
  desk.Start();
  // The two matching files add 0 and 3 to the former "57".
  EXPECT_EQ(EnabledSteps(), "0357");
  EXPECT_FALSE(desk.IsTicked("Rinomina_ita") || desk.IsTicked("Inserire_log"));
}

TEST_F(MainWindow, DecemberCanBeClosedInJanuary) {
  // The clock is already in 2025 while the ranking and the deposit belong to December 2024.
  desk.Time.Moment.setDate({2025, 1, 10});
  PutRanking(Category::Eu2, "DICEMBRE 2024", 142);
  PutInDeposit("DICEMBRE 2024");
  desk.Start("NOVEMBRE 2024");
  EXPECT_EQ(EnabledSteps(), "57");
  desk.Launch();
  // Counted from 0, so 11 is December. The year is left as the window offers it, and the later
  // steps open only if that is still 2024.
  desk.Find<QComboBox>("Combo_mese")->setCurrentIndex(11);
  desk.Click("OK_mese");
  EXPECT_EQ(EnabledSteps(), "45678");
}

// The logs that wait are the only copy of the entrants' logs: the guard names the step that takes them on.
TEST_F(MainWindow, LeftoverLogsSendTheManagerToTheirStep) {
  desk.WriteLines("00 Log ADIF/x.adi", {});
  for (const char* folder : {"01 Log da RICALCOLARE", "02 Log ricalcolati", "03 Log da inserire"}) {
    desk.WriteLines(JoinPath(folder, "x.edi"), {});
  }
  desk.Start();
  // Taken after the start, so that whatever the start itself writes is not counted as a change.
  const auto before = desk.Snapshot();
  for (const auto& [step, next] : {std::pair("Converti_adif", "passo 2"), std::pair("restore_1KM", "passo 2"),
                                   std::pair("Rinomina_ita", "passo 3")}) {
    desk.Click(step);
    // The message has to point to the next step and must not suggest deleting the logs.
    EXPECT_THAT(desk.TakeMessages(),
                ElementsAre(AllOf(HasText("NON è vuota"), HasText("Prosegui con il " + QString(next)),
                                  Not(HasText("elimina")))));
    EXPECT_FALSE(desk.HasEnded());
    EXPECT_THAT(desk.Windows(), ElementsAre("FT8_01_input"));
  }
  EXPECT_EQ(desk.Snapshot(), before);
}

TEST_F(MainWindow, LastStepsRefuseAnUnscoredOrUnreadableRanking) {
  PutRanking(Category::Eu4, "MARZO 2024", 122);
  PutInDeposit("MARZO 2024");
  desk.Start();
  // Clicks the three last steps and returns their messages in that order. Taking the messages
  // empties the list, so the second call sees only its own.
  const auto tryLastSteps = [&] {
    for (const char* step : {"CLA_mese_excel", "Carica_classifica", "cla_singoli_anno"}) {
      desk.Click(step);
      EXPECT_FALSE(desk.IsTicked(step));
    }
    return desk.TakeMessages();
  };
  EXPECT_THAT(tryLastSteps(), ElementsAre(" NON sono stati assegnati i Moltiplier 1K3. Opzione non eseguibile",
                                          HasText("Moltiplier 4EU"), HasText("Moltiplier 4EU")));
  desk.Block(desk.Folders.RankingFile(Category::Eu4, "MARZO 2024"));
  // The blocked ranking gives the same read error for each of the three steps.
  EXPECT_EQ(tryLastSteps(), QStringList(3, " errore : 75 nella linea : 250   25  controlla_cla"));
}

TEST_F(MainWindow, ExportNeedsASpreadsheetAndTheYearAnEmptyInbox) {
  PutRanking(Category::Eu2, "MARZO 2024", 142);
  PutInDeposit("MARZO 2024");
  desk.Computer.Excel = "12.0";
  desk.Start();
  EXPECT_EQ(desk.Text("Label_excel") + desk.Text("LBL_VersioneXLS"), "Excel 2007Ver. 12.0");
  desk.Click("CLA_mese_excel");
  EXPECT_THAT(desk.LastMessage(), HasText("Necessaria minimo ver. 14"));

  // Written after the start, so the step is still enabled and the click itself has to find the
  // log. The refusal then disables it.
  desk.WriteLines("03 Log da inserire/x.edi", {});
  desk.Click("cla_singoli_anno");
  EXPECT_THAT(desk.LastMessage(), HasText("ancora dei log da inserire"));
  EXPECT_FALSE(desk.IsEnabled("cla_singoli_anno"));

  app::ExplainWhereOptionsChange(desk.Operator);
  EXPECT_THAT(desk.LastMessage(), HasText("Vai sui controlli"));
}

TEST_F(MainWindow, BothExitsRemoveWorkFilesAndNothingElse) {
  desk.Start();
  desk.WriteLines("Velbo_FT8/2EU/2EUtempi.txt", {});
  desk.WriteLines("03 Log da inserire/log.edi", {});
  const auto before = desk.Snapshot();
  // Upper and lower case are mixed on purpose, as both spellings of the extension must be removed.
  for (const char* path : {"a.TMP", "Velbo_FT8/b.tmp", "03 Log da inserire/log.ED3"}) desk.WriteLines(path, {});
  desk.Click("Exit");
  EXPECT_TRUE(desk.HasEnded());
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
  EXPECT_EQ(desk.Snapshot(), before);

  desk.Start();
  for (const char* path : {"a.mnt", "Velbo_FT8/3EU/b.cla_scorta", "Velbo_FT8/1k3nodoppi.txt"})
    desk.WriteLines(path, {});
  // This exit asks first, unlike the one above: Cancel keeps the files and the program, Yes
  // removes the files and ends it.
  desk.Operator.Answers = {Answer::Cancel, Answer::Yes};
  desk.Click("esci");
  EXPECT_TRUE(desk.Exists("a.mnt"));
  desk.Click("esci");
  EXPECT_TRUE(desk.HasEnded());
  // Compared with the snapshot of the first round, so the logs and 2EUtempi.txt must have survived
  // both exits.
  EXPECT_EQ(desk.Snapshot(), before);
}

TEST_F(MainWindow, ExitLeavesAProtectedTextFile) {
  desk.Start();
  desk.WriteLines("Velbo_FT8/notes.txt", {"mine"});
  desk.Disk.SetReadOnly(desk.Path("Velbo_FT8/notes.txt"));
  desk.Operator.Answers = {Answer::Yes};
  desk.Click("esci");
  EXPECT_THAT(desk.LastMessage(), HasText("Probabile file di sola lettura"));
  // The protected file is reported but does not hold up the exit.
  EXPECT_TRUE(desk.HasEnded() && desk.Exists("Velbo_FT8/notes.txt"));
}

}  // namespace
}  // namespace lumbo::test
