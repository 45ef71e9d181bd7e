/*
 * Checks the way from launch to the main window: refusals that end the program, the folder lock,
 * the playback of a journal left behind, warnings, and the choice of month and options. Launch
 * goes as far as the month window, while Start carries on to the main window. The lock comes
 * before playback, and both come before any step can be used, so a failure in either must end the
 * program and leave the files as they were. Many tests launch the same Desk again to see what the
 * previous run left on disk.
 */
#include <QComboBox>
#include <QCryptographicHash>
#include <QTemporaryDir>

#include "app/environment.h"
#include "app/ui/application.h"
#include "common/ui/controls.h"
#include "support/desk.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

// Gives each test a new Desk and a way to make its folder look used, so that a later launch is not
// taken for the first run.
struct StartUp : testing::Test {
  // A program folder that has been used before and gives start-up nothing to say.
  void UseMonth(const QString& month) {
    // Start-up has a message about this file, as WarningsDoNotStopIt shows, so it is put there to
    // keep the launch silent.
    desk.WriteBytes("Lumbo_book.bin", QByteArray(100, 'x'));
    desk.Start(month);
  }

  Desk desk;
};

TEST_F(StartUp, FirstRunMakesTheFoldersAndAsksForARestart) {
  desk.Launch();
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_00_Mese"));
  // The month offered comes from the Desk's clock.
  EXPECT_EQ(desk.Text("Combo_mese") + desk.Text("Combo_anno"), "Aprile 2024");
  desk.Screenshot("FT8_00_Mese", "month");
  desk.Click("OK_mese");
  // The main window is already open behind the options, but its steps stay disabled during the
  // first run.
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_00_Cnf", "FT8_01_input"));
  EXPECT_FALSE(desk.IsEnabled("Converti_adif"));
  desk.Screenshot("FT8_00_Cnf", "options");
  desk.Click("OK_config");

  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("Questa era la prima volta")));
  EXPECT_TRUE(desk.HasEnded());
  for (const QString& folder : desk.Folders.AllDirs()) EXPECT_TRUE(desk.Disk.FolderExists(folder));
  EXPECT_TRUE(desk.Disk.FolderExists(desk.Folders.DepositDir("2024")));
  EXPECT_THAT(desk.ReadLines("LumboFT8.ini"), ElementsAre("SI", "SI", "NO", "NO", "SI", "SI", "SI", "NO"));
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/4EU/mese.dat"), ElementsAre("APRILE 2024"));
  // The day is written as year, month and day: 240410 is Wednesday 10 April 2024, the second
  // Wednesday of the month.
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/3EU/3EU data contest.dat"), ElementsAre("3EU 240410"));
}

TEST(StartUpRefusals, EachEndsTheProgramAfterItsMessage) {
  // Each case pairs a piece of the expected message with the one change that provokes it. A new
  // Desk for every case keeps the reasons apart.
  const std::initializer_list<std::pair<const char*, std::function<void(Desk&)>>> cases{
      {"Rilevato Microsoft XP", [](Desk& desk) { desk.Computer.Product = "Microsoft Windows XP"; }},
      {"Rilevato Microsoft Vista", [](Desk& desk) { desk.Computer.Product = "Windows Vista (TM)"; }},
      {"oggi è il  :  01/01/2029",
       [](Desk& desk) {
         desk.Time.Moment.setDate({2029, 1, 1});
       }},
      {"prima esecuzione", [](Desk& desk) { desk.Disk.Remove(desk.Folders.ProbeFile()); }},
      {"Log da ricontrolalre", [](Desk& desk) { desk.WriteLines("Velbo_FT8/Log da ricontrollare/x", {}); }},
  };
  for (const auto& [message, arrange] : cases) {
    Desk desk;
    arrange(desk);
    desk.Launch();
    // Contains, not ElementsAre, since other start-up messages may come along with the refusal.
    EXPECT_THAT(desk.TakeMessages(), Contains(HasText(message)));
    EXPECT_TRUE(desk.HasEnded()) << message;
  }
  ScriptedPrompts prompts;
  // Called directly, because a Desk lives in an ordinary folder. L:/ is the one root here that
  // must pass.
  for (const char* root : {"/", "C:/", "A:/"}) EXPECT_THROW(app::RefuseDriveRoot(prompts, root), ProgramEnd);
  EXPECT_NO_THROW(app::RefuseDriveRoot(prompts, "L:/"));
}

TEST(StartUpLock, ASecondCopyInTheFolderEndsWithoutTouchingAFile) {
  // Declared before both desks, so it is destroyed after them and the shared folder outlasts its
  // users.
  const QTemporaryDir root;
  Desk first(Desk::InFolder{root.path()});
  first.WriteLines("01 Log da RICALCOLARE/144_Q1AAA.edi", {"[REG1TEST;1]"});
  first.Start();
  // The first copy has a step open, so there is work under way that the second could disturb.
  first.Click("restore_1KM");
  const auto before = first.Snapshot();

  Desk second(Desk::InFolder{root.path()});
  second.Launch();
  EXPECT_THAT(second.TakeMessages(), ElementsAre(HasText("il programma è già aperto in questa cartella")));
  EXPECT_TRUE(second.HasEnded());
  // The second copy must not leave even a file of its own, nor remove the first copy's lock.
  EXPECT_EQ(second.Snapshot(), before);
  EXPECT_THAT(first.Windows(), Contains("FT8_14_restore_1km"));

  // Whatever way the first ended, its lock is taken.
  first.Stop();
  // The same Desk can launch again after a refusal; with the first copy stopped it gets the lock
  // and reaches the month window.
  second.Launch();
  EXPECT_FALSE(second.HasEnded());
  EXPECT_THAT(second.Windows(), ElementsAre("FT8_00_Mese"));
}

// A drive root is refused before the program makes its lock there, or looks through the whole drive for journals.
TEST(StartUpLock, ADriveRootIsRefusedBeforeTheLockIsMade) {
  Desk desk;
  const QTemporaryDir current;
  const QString before = QDir::currentPath();
  // Where drive letters mean nothing, "C:/" is a relative path, so a lock made too early would
  // land in the current folder. An empty temporary one is used to catch it.
  QDir::setCurrent(current.path());
  {
    // The inner block destroys the application before the folder is examined.
    app::Application application(desk.Services, "C:/");
    application.Start();
  }
  // The current folder belongs to the whole process, so it has to be put back for the tests that
  // follow.
  QDir::setCurrent(before);
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("non può essere eseguito da questa posizione")));
  EXPECT_TRUE(desk.HasEnded());
  // Hidden entries are listed too, because the lock's name begins with a dot.
  EXPECT_THAT(QDir(current.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), IsEmpty());
}

// Without the lock the program cannot know that it is alone, so it neither plays back nor opens a step.
TEST(StartUpLock, ALockThatCannotBeMadeIsNamedAndEndsTheProgram) {
  Desk desk;
  // A journal is left waiting, to show that it is not played back without the lock; the snapshot
  // below must find it unchanged.
  desk.WriteBytes(".lumbo-7.journal", "lumbo journal 2\n" + QByteArray(100, '\0'));
  desk.Block(".lumbo.lock");
  const auto before = desk.Snapshot();
  desk.Launch();
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(AllOf(HasText(desk.Path(".lumbo.lock")), HasText("Questa copia termina senza toccare"))));
  EXPECT_TRUE(desk.HasEnded());
  EXPECT_EQ(desk.Snapshot(), before);
}

TEST(StartUpPlayback, AJournalThatCannotBePlayedBackIsNamedAndEndsTheProgram) {
  // The first journal carries a checksum of zeros that does not match its entry. The second stops
  // after the heading, without the block of zero bytes that ends the others. The third has a
  // correct checksum, the first 16 hex digits of the SHA-256 of its entry, but names the program's
  // own lock file, so it must be refused for its content.
  const std::initializer_list<std::pair<QByteArray, const char*>> cases{
      {"lumbo journal 2\nc\t:x\t\t0\t\t0000000000000000\n" + QByteArray(100, '\0'), "danneggiato"},
      {"lumbo journal 2\n", "troncato"},
      {"lumbo journal 2\nc\t:.lumbo.lock\t\t0\t\t" +
           QCryptographicHash::hash("c\t:.lumbo.lock\t\t0\t", QCryptographicHash::Sha256).toHex().left(16) + '\n' +
           QByteArray(100, '\0'),
       "un suo file nascosto"}};
  for (const auto& [journal, damage] : cases) {
    Desk desk;
    desk.WriteBytes(".lumbo-7.journal", journal);
    const auto before = desk.Snapshot();
    desk.Launch();
    EXPECT_THAT(desk.TakeMessages(), ElementsAre(AllOf(HasText(desk.Path(".lumbo-7.journal")), HasText(damage),
                                                       HasText("Non è stato rimesso a posto né cancellato"))));
    EXPECT_TRUE(desk.HasEnded());
    // Playback must check the journal before acting on it: a refused one leaves both the folder
    // and itself as they were.
    EXPECT_EQ(desk.Snapshot(), before);
  }
}

TEST(StartUpPlayback, AFileThatCannotBePutBackIsNamedAndEndsTheProgram) {
  Desk desk;
  // The checksum covers the entry including its last tab; the tab added below only separates the
  // two. The saved copy's name, .lumbo-7-1, joins the journal's number with the 1 in this entry.
  const QByteArray entry = "r\t:Velbo_FT8/2EU/2EU partecipanti.par\t1\t0\t";
  desk.WriteBytes(".lumbo-7.journal", "lumbo journal 2\n" + entry + '\t' +
                                          QCryptographicHash::hash(entry, QCryptographicHash::Sha256).toHex().left(16) +
                                          '\n' + QByteArray(100, '\0'));
  desk.WriteBytes(".lumbo-7-1", "Q1AAA\r\n");
  // The target cannot be written, so playback fails at the file itself although the journal is in
  // order.
  desk.Block("Velbo_FT8/2EU/2EU partecipanti.par");
  desk.Launch();
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(AllOf(HasText(desk.Path(".lumbo-7.journal")),
                                HasText(desk.Path("Velbo_FT8/2EU/2EU partecipanti.par") + "  (errore 75)"),
                                HasText("nessun passo può essere eseguito"))));
  EXPECT_TRUE(desk.HasEnded());
  // The journal and the saved copy must both outlive the failure, otherwise the next start would
  // have nothing to put back.
  EXPECT_TRUE(desk.Exists(".lumbo-7.journal") && desk.Exists(".lumbo-7-1"));
  // Once the file can be put back, the next start does so.
  desk.Unblock("Velbo_FT8/2EU/2EU partecipanti.par");
  desk.Launch();
  EXPECT_FALSE(desk.HasEnded());
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/2EU/2EU partecipanti.par"), ElementsAre("Q1AAA"));
  // Both go only after the file has its old contents again.
  EXPECT_FALSE(desk.Exists(".lumbo-7.journal") || desk.Exists(".lumbo-7-1"));
}

TEST(StartUpPlayback, AScratchFileThatCannotBeRemovedIsNamedAndEndsTheProgram) {
  Desk desk;
  // A half-written file beside its target, with no journal that mentions it: start-up has to find
  // it by its name, .lumbo- in front and ~ behind.
  desk.WriteBytes("Velbo_FT8/2EU/.lumbo-2EU partecipanti.par~", "Q1AA");
  // Fails the removal of just such scratch files, so that the rest of start-up runs normally.
  desk.Disk.BeforeJournalChange = [](const QString& path) {
    if (path.endsWith('~')) throw RunError(kFileAccess, path);
  };
  desk.Launch();
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(AllOf(HasText(desk.Path("Velbo_FT8/2EU/.lumbo-2EU partecipanti.par~")),
                                                     HasText("nessun passo può essere eseguito"))));
  EXPECT_TRUE(desk.HasEnded());
  // With the hook gone the same folder starts, and the leftover is cleared away.
  desk.Disk.BeforeJournalChange = nullptr;
  desk.Launch();
  EXPECT_FALSE(desk.HasEnded());
  EXPECT_FALSE(desk.Exists("Velbo_FT8/2EU/.lumbo-2EU partecipanti.par~"));
}

TEST_F(StartUp, WarningsDoNotStopIt) {
  for (const char* path : {"Velbo_FT8/Log errati/a", "01 Log da RICALCOLARE/b.edi", "02 Log ricalcolati/c.edi"}) {
    desk.WriteLines(path, {});
  }
  desk.Block("Velbo_FT8/2EU/2EU partecipanti.par");
  desk.Block("Velbo_FT8/4EU/4EU partecipanti.par");
  desk.Block("Velbo_FT8/3EU/3EUlibreria_totale.tot");
  desk.Computer.Excel.reset();
  desk.Launch();
  // The messages are expected in this order. The last one does not advise emptying a folder,
  // because b.edi and c.edi have different names: the log in the first folder has no recomputed
  // counterpart and may be the only copy.
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(HasText("N° err = 429  linea = 10"), HasText(" errore numero: 75 nella linea : 2010"),
                          HasText(" nella linea : 2030"), HasText(" nella linea : 3010"), HasText("Lumbo_book.bin"),
                          HasText("'Log errati'"), AllOf(HasText("non è normale"), Not(HasText("svuota")))));
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_00_Mese"));
  // The label is read from the main window while only the month window is visible.
  EXPECT_EQ(desk.Text("FT8_01_input/Label_excel"), "Excel incompatibile");
}

// A run of step 1 that could not delete its sources on a full disk left each beside its recomputed log.
TEST_F(StartUp, NamesTheFolderToEmptyWhenStepOnesSourcesAreLeft) {
  // Q1AAA is in both folders, so its source is spare. Q1BBB has only its recomputed log, which
  // must not prevent the advice to empty the first folder.
  for (const char* path : {"01 Log da RICALCOLARE/2EU_Q1AAA.edi", "02 Log ricalcolati/2EU_Q1AAA.edi",
                           "02 Log ricalcolati/2EU_Q1BBB.edi"}) {
    desk.WriteLines(path, {});
  }
  UseMonth("MARZO 2024");
  desk.Launch();
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(AllOf(HasText("non è normale"), HasText("svuota la cartella '01 Log da RICALCOLARE'"))));
}

TEST_F(StartUp, DisagreeingMonthFilesAreAskedForAgain) {
  UseMonth("APRILE 2024");
  desk.WriteLines("Velbo_FT8/3EU/mese.dat", {"MARZO 2024"});
  // "maggio" lacks the year and is refused, so the question comes a second time; the two "Scrivi"
  // messages are these prompts.
  desk.Operator.Inputs = {"maggio", "maggio 2024"};
  desk.Launch();
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("categoria 3EU non coincide"), HasText("il mese è MARZO 2024"),
                                               " Correggi la data e riavia", HasText("Scrivi"), HasText("Scrivi")));
  EXPECT_TRUE(desk.HasEnded());
  // The corrected month is now in all the month files, so the next launch has nothing to ask.
  desk.Launch();
  EXPECT_THAT(desk.TakeMessages(), IsEmpty());
  EXPECT_EQ(desk.Text("Combo_mese"), "Maggio ");
}

TEST_F(StartUp, MonthWindowTrimsTheYearAndKeepsATypedContestDay) {
  UseMonth("LUGLIO 2025");
  desk.WriteLines("Velbo_FT8/2EU/2EU data contest.dat", {"2EU 250702"});
  desk.WriteLines("Velbo_FT8/3EU/3EU data contest.dat", {"3EU 250611"});
  desk.WriteLines("Velbo_FT8/3EU/old.DAT", {});
  desk.Launch();
  // "Magg" is not the name of a month and does not replace July; the year is taken without the
  // spaces around it.
  desk.Type("Combo_mese", "Magg");
  desk.Type("Combo_anno", " 2025 ");
  desk.Click("OK_mese");

  EXPECT_THAT(desk.ReadLines("Velbo_FT8/mese_verifica.dat"), ElementsAre("LUGLIO 2025"));
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/2EU/2EU data contest.dat"), ElementsAre("2EU 250702"));
  // 250702 lies in July 2025 and is kept, whereas 250611 belongs to June, so its file is left with
  // one blank line.
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/3EU/3EU data contest.dat"), ElementsAre(""));
  // Old data files are removed even with the extension in capitals.
  EXPECT_FALSE(desk.Exists("Velbo_FT8/3EU/old.DAT"));
  desk.Click("ass_mese");
  EXPECT_THAT(desk.LastMessage(), HasText("il mese attuale è  LUGLIO 2025"));
}

// The year enters the names of the month's files and of the deposit: one of four digits is taken, and nothing else.
TEST_F(StartUp, MonthWindowTakesOnlyAYearOfFourDigits) {
  UseMonth("MARZO 2026");
  desk.Launch();
  const auto before = desk.Snapshot();
  // A space inside, a path after the digits, three digits, and a letter O in place of a zero. Only
  // spaces around the year are forgiven, as the test above shows.
  for (const char* year : {"20 26", "2026/../../x", "226", "2O26"}) {
    desk.Type("Combo_anno", year);
    desk.Click("OK_mese");
    EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("l'anno deve essere di quattro cifre"))) << year;
    EXPECT_THAT(desk.Windows(), ElementsAre("FT8_00_Mese"));
    // A refusal leaves the window open and writes nothing, so the next try starts from the same
    // files.
    EXPECT_EQ(desk.Snapshot(), before);
  }
  desk.Screenshot("FT8_00_Mese", "month_refused");
  // The window accepts a good year after four refusals without a new launch.
  desk.Type("Combo_anno", "2026");
  desk.Click("OK_mese");
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/mese_verifica.dat"), ElementsAre("MARZO 2026"));
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_00_Cnf", "FT8_01_input"));
}

TEST_F(StartUp, AnUnwritableMonthFileIsReportedAndLeavesTheMonthToBeAssigned) {
  UseMonth("MARZO 2024");
  desk.Launch();
  // One of the month files cannot be written, so the change of month fails on its way.
  desk.Block("Velbo_FT8/4EU/mese.dat");
  desk.Find<QComboBox>("Combo_mese")->setCurrentIndex(3);
  desk.Click("OK_mese");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(" errore imprevisto numero: 75 in : 1109 FORM mese OK   0.4.4"));
  // The 2EU file still has the old month: the failure must not leave the new month in some
  // categories only.
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/2EU/mese.dat"), ElementsAre("MARZO 2024"));

  desk.Unblock("Velbo_FT8/4EU/mese.dat");
  // The empty answer does not end the assignment; the same click still arrives at APRILE 2024.
  desk.Operator.Inputs = {"", "aprile 2024"};
  desk.Click("ass_mese");
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/4EU/mese.dat"), ElementsAre("APRILE 2024"));
  // 240403 is Wednesday 3 April 2024, the first of the month, so the contest days follow the newly
  // assigned month.
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/2EU/2EU data contest.dat"), ElementsAre("2EU 240403"));
  // The next start finds the month files agreeing.
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/mese_verifica.dat"), ElementsAre("APRILE 2024"));
  // Discards the messages of the assignment, so that the check below sees those of the new launch
  // alone.
  desk.TakeMessages();
  desk.Launch();
  EXPECT_THAT(desk.TakeMessages(), Each(Not(HasText("hai selezionato"))));
  EXPECT_THAT(desk.Windows(), Contains("FT8_00_Mese"));
}

TEST_F(StartUp, SummaryShowsTheOptionsFileAndReportsAnUnreadableOneOnce) {
  UseMonth("MARZO 2024");
  desk.WriteLines("LumboFT8.ini", {"si", "SI", "SI", "NO", "NO", "SI", "SI", "SI"});
  desk.Start();
  EXPECT_EQ(desk.Text("Label_orario"), "Controllo orario sui qso ( 10 minuti tolleranza), DISATTIVO");
  EXPECT_EQ(desk.Color("LBL_01"), kRed);
  EXPECT_TRUE(desk.IsTicked("FT8_00_Cnf/Check3"));
  // The seventh and eighth lines both say SI, yet LBL_07 is red and LBL_08 green: a colour cannot
  // be derived from SI or NO alone.
  EXPECT_EQ(desk.Color("LBL_07"), kRed);
  EXPECT_EQ(desk.Color("LBL_08"), kGreen);

  // Blocked before the launch. The file matters to more than one window on the way, but the error
  // may appear only once.
  desk.Block("LumboFT8.ini");
  desk.Launch();
  desk.Click("OK_mese");
  desk.Click("OK_config");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText("75 in : 2000")));
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_01_input"));
}

TEST_F(StartUp, VersionCheckAnnouncesOnlyANewerWellFormedCode) {
  UseMonth("MARZO 2024");
  desk.Services.Config.VersionTextUrl = "http://host/lumbo/versione_lumbo_FT8.txt";
  // Launches with the given page as the server's answer and returns that launch's messages;
  // nullopt stands for no answer at all.
  const auto messagesFor = [&](const std::optional<QByteArray>& page) {
    desk.Internet.Page = page;
    desk.Launch();
    return desk.TakeMessages();
  };
  // The code in use is 24-044, shown as 0.4.4. An equal code is silent, and so is 23-120: the
  // first part decides, although 120 is more than 44.
  EXPECT_THAT(messagesFor("24-044\r\n"), IsEmpty());
  EXPECT_THAT(messagesFor("23-120"), IsEmpty());
  // A page that is no version code must not pass for a new version; it gets the same reminder as a
  // missing page.
  EXPECT_THAT(messagesFor("<html>"), ElementsAre(HasText("Ricordati")));
  EXPECT_THAT(messagesFor(std::nullopt), ElementsAre(HasText("Ricordati")));
  EXPECT_THAT(messagesFor("24-045\n"), ElementsAre(HasText("in uso  0.4.4     Nuova versione  0.4.5\r")));

  desk.Start();
  desk.Click("Info");
  EXPECT_EQ(desk.Text("lblVersion"), "Vers. in uso 0.4.4 New version 0.4.5");
  desk.Screenshot("FT8_17_info", "about");
  desk.Click("cmdOK");
  // Opened again, the window has the title alone in the two labels, without the version line.
  desk.Click("Info");
  EXPECT_EQ(desk.Text("lblTitle") + desk.Text("lblVersion"), "L U M B O - FT8");
}

TEST_F(StartUp, ConnectionProbes) {
  desk.Internet.Connection.Flags = ConnectionState::Offline | ConnectionState::Lan;
  const app::Connection connection = app::ReadConnectionState(desk.Internet);
  EXPECT_FALSE(connection.OnlineFlag);
  // The description starts with a carriage return, hence the empty first part, and each flag adds
  // a line of its own.
  EXPECT_THAT(connection.ConnectionDescription.split('\r'), ElementsAre("", HasText("locale"), HasText("sconnesso")));

  // "tempo<1ms" counts as 1 and TTL may be in either case. A reply after 1000 ms is measured but
  // counts as unreachable. The summary line has a time but no TTL and gives -1, so its "0ms" is
  // not mistaken for a fast reply.
  const std::initializer_list<std::tuple<const char*, int, bool>> replies{{"byte=32 durata=14ms TTL=117", 14, true},
                                                                          {"tempo<1ms TTL=1", 1, true},
                                                                          {"ttl=64 time=1000 ms\n", 1000, false},
                                                                          {"100% packet loss, time 0ms", -1, false}};
  for (const auto& [reply, milliseconds, reachable] : replies) {
    desk.Internet.PingReply = reply;
    EXPECT_EQ(app::Ping(desk.Internet, "host"), milliseconds);
    EXPECT_EQ(app::ProbeReachability(desk.Services), reachable);
  }
}

}  // namespace
}  // namespace lumbo::test
