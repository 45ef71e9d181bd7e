/*
 * Drives the program through a Desk to check step 7, which copies the scored rankings of MARZO
 * 2024 into the yearly deposit, and step 8, which opens the yearly ranking. A test writes ranking
 * files, publishes them with the monthly export, clicks a step, then looks at the messages, the
 * copies, the ticks and the open windows. The export has to come before step 7, because a month
 * that has rankings is accepted as its last export published it. Disk, operator answers and
 * messages live in the Desk, so what one click leaves behind shapes the next.
 */
#include "common/ranking_row.h"
#include "support/desk.h"
#include "support/month_steps.h"
#include "support/prepared_log.h"
#include "support/scored_ranking.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

constexpr auto kReady = " I file per la classifica annuale sono pronti.";
// Begins with a line break because it is appended to the text of the failure itself; the two
// together must equal one single message.
constexpr auto kNothingDeposited = "\r Non è stato copiato nulla del mese: il deposito annuale è rimasto com' era.";

MATCHER_P(EndsWithText, end, "") { return arg.endsWith(end); }

struct Deposit : testing::Test {
  Deposit() { desk.Start(); }

  // The month is fixed here, and the "2024" in Copy and Deposited has to stay in step with it.
  QString Source(Category category, RankingKind kind) { return desk.Folders.RankingFile(category, "MARZO 2024", kind); }
  // The name carries kind and band as the file does: "4HP Classifica Mensile 1K3" becomes "4HP
  // Classifica Mensile 1K3 MARZO 2024 x annuale.txt".
  QString Copy(const QString& name) {
    return JoinPath(desk.Folders.DepositDir("2024"), name + " MARZO 2024 x annuale.txt");
  }
  // The pattern does not name a month, so a copy left by another month would show up here too.
  QStringList Deposited() { return desk.List(desk.Folders.DepositDir("2024"), "* x annuale.txt"); }

  // Gives the General, HP and LP files of a band the same single entrant, at the full scored
  // width. Tests that need an unscored ranking then overwrite one file with a row of 122
  // characters, which ends where the final score would begin.
  void PutBand(Category category, const QString& call) {
    for (const RankingKind kind : kRankingKinds) {
      desk.WriteLines(Source(category, kind), {ranking_row::kHeader, Fit(call, ranking_row::kScoredWidth)});
    }
  }
  // Row 0 is the header, so at(1) is the first entrant; the copy must exist and hold at least one.
  QString CallIn(const QString& name) { return ranking_row::CallOf(desk.ReadLines(Copy(name)).at(1)); }

  // Step 6, which step 7 requires, after a restart that shows it the rankings.
  void Publish() {
    // The messages of the export are thrown away at the end, so that the next TakeMessages holds
    // just what the step under test said.
    desk.Start();
    ExportMonth(desk);
    desk.TakeMessages();
  }

  // What is said after the opening explanation.
  QStringList Run() {
    // Fits runs that get as far as the explanation. A refusal for want of a good export comes
    // without it, as the only message, and mid(1) would drop it; those tests click the button
    // themselves and check the whole list.
    desk.Click("Carica_classifica");
    return desk.TakeMessages().mid(1);
  }

  Desk desk;
};

TEST_F(Deposit, CopiesTheScoredRankingsReadOnly) {
  PutBand(Category::Eu2, "Q1AAA");
  PutBand(Category::Eu4, "Q1BBB");
  // A missing ranking (2HP) and one of zero bytes (4LP) both count as not there: six files were
  // written, four reach the deposit.
  desk.Disk.Remove(Source(Category::Eu2, RankingKind::Hp));
  desk.WriteBytes(Source(Category::Eu4, RankingKind::Lp), {});
  // Clicked before any export: the step refuses and sends the operator back to step 6.
  desk.Click("Carica_classifica");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(AllOf(HasText("Il mese di MARZO 2024 non è stato esportato."),
                                                     HasText("esporta di nuovo il mese (opzione 6)"))));
  Publish();

  EXPECT_THAT(Run(), ElementsAre(kReady));
  EXPECT_THAT(Deposited(), ElementsAre("2EU Classifica Mensile 144 MARZO 2024 x annuale.txt", HasText("2LP"),
                                       HasText("4EU Classifica Mensile 1K3"), HasText("4HP")));
  // Compared as bytes, so a change of encoding or line ends during the copy would fail too.
  EXPECT_EQ(desk.Disk.ReadBytes(Copy("4HP Classifica Mensile 1K3")),
            desk.Disk.ReadBytes(Source(Category::Eu4, RankingKind::Hp)));
  EXPECT_TRUE(desk.Disk.IsReadOnly(Copy("4HP Classifica Mensile 1K3")));
  EXPECT_TRUE(desk.IsTicked("Carica_classifica") && desk.IsEnabled("cla_singoli_anno"));
}

// Walks one band through the ways in which month and export can disagree: published unscored,
// scored later, changed later, removed later. The parts build on each other's files and deposit,
// so their order matters.
TEST_F(Deposit, MonthGoesInOnlyAsItsLastCompleteExportPublishedIt) {
  // Both refusals blame the last export for 2HP. They part in the last line, which depends on the
  // ranking as it is now: still unscored, or scored since and in need of a new export.
  const QString incomplete =
      " Opzione non eseguibile . La classifica 2EU non completata\r"
      " L' ultima esportazione del mese ha pubblicato senza i Moltiplier: 2HP\r"
      " Assegna i Moltiplier, esporta di nuovo il mese (opzione 6), poi ripeti questa opzione.";
  const QString scoredSince =
      " Opzione non eseguibile . La classifica 2EU non completata\r"
      " L' ultima esportazione del mese ha pubblicato senza i Moltiplier: 2HP\r"
      " Ora li hanno: esporta di nuovo il mese (opzione 6), poi ripeti questa opzione.";
  PutBand(Category::Eu2, "Q1AAA");
  // Overwrites just the HP file that PutBand wrote, so the export publishes 2HP without its score
  // while 2EU and 2LP are complete.
  desk.WriteLines(Source(Category::Eu2, RankingKind::Hp), {ranking_row::kHeader, Fit("Q1AAA", 122)});
  Publish();
  desk.Click("Carica_classifica");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(incomplete));
  // Scored after the export: the published PDF still says that the ranking is not valid, also after a restart.
  PutBand(Category::Eu2, "Q1AAA");
  // The second pass follows a restart: the refusal must rest on something kept on disk, not on
  // what the running program remembers.
  for (int run = 0; run < 2; ++run) {
    desk.Click("Carica_classifica");
    EXPECT_THAT(desk.TakeMessages(), ElementsAre(scoredSince));
    desk.Start();
  }
  EXPECT_THAT(Deposited(), IsEmpty());
  EXPECT_FALSE(desk.IsTicked("Carica_classifica") || desk.IsEnabled("cla_singoli_anno"));

  Publish();
  EXPECT_THAT(Run(), ElementsAre(kReady));
  EXPECT_TRUE(desk.IsTicked("Carica_classifica"));

  // Scored again after the export, and not exported again.
  desk.WriteLines(Source(Category::Eu2, RankingKind::Lp), {ranking_row::kHeader, Fit("Q1BBB", 142)});
  // 2LP now names Q1BBB while the export showed Q1AAA. The step had been ticked as done, and the
  // refusal takes that tick away, again on both sides of a restart.
  for (int run = 0; run < 2; ++run) {
    desk.Click("Carica_classifica");
    EXPECT_THAT(desk.TakeMessages(),
                ElementsAre(AllOf(HasText(" La classifica 2LP è cambiata dopo l' ultima esportazione del mese."),
                                  HasText("esporta di nuovo il mese"))));
    EXPECT_FALSE(desk.IsTicked("Carica_classifica"));
    desk.Start();
  }
  // The refusal copied nothing: the deposit still has the entrant of the first run.
  EXPECT_EQ(CallIn("2LP Classifica Mensile 144"), "Q1AAA");
  // A ranking that disappears counts as changed just like one with new rows, so both are named and
  // the message turns to the plural.
  desk.Disk.Remove(Source(Category::Eu2, RankingKind::Hp));
  desk.Click("Carica_classifica");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText(" Le classifiche 2HP 2LP sono cambiate dopo")));

  desk.WriteLines(Source(Category::Eu2, RankingKind::Hp),
                  {ranking_row::kHeader, Fit("Q1AAA", ranking_row::kScoredWidth)});
  Publish();
  // The deposit already holds this month's copies, so the step asks before replacing them; without
  // a standing Yes the new 2LP would not get in.
  desk.Operator.StandingAnswer = Answer::Yes;
  Run();
  EXPECT_EQ(CallIn("2LP Classifica Mensile 144"), "Q1BBB");

  // Step 8 too goes by the last export, after a restart, even with the deposit as the rankings are now.
  const QByteArray scored = desk.Disk.ReadBytes(Source(Category::Eu2, RankingKind::Hp));
  // Publishes 2HP unscored, then puts the scored bytes back. Rankings and deposit now agree, and
  // the export alone is out of step, which is enough for step 8 to refuse.
  desk.WriteLines(Source(Category::Eu2, RankingKind::Hp), {ranking_row::kHeader, Fit("Q1AAA", 122)});
  Publish();
  desk.WriteBytes(Source(Category::Eu2, RankingKind::Hp), scored);
  desk.Start();
  desk.Click("cla_singoli_anno");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(scoredSince));
  // The yearly window did not open; the main window is still the one in front of the operator.
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_01_input"));
}

TEST_F(Deposit, OnlyYesReplacesACopy) {
  PutBand(Category::Eu3, "Q1OLD");
  Publish();
  Run();
  PutBand(Category::Eu3, "Q1NEW");
  Publish();
  // Answers are used up in the order of the questions: Cancel for 3EU, No for 3HP, Yes for 3LP.
  // Cancel keeps the old copy just as No does and does not stop the questions that follow.
  desk.Operator.Answers = {Answer::Cancel, Answer::No, Answer::Yes};
  EXPECT_THAT(
      Run(), ElementsAre(" Un file mensile della categoria ( 3 EU) esite già.\r vuoi sostituirlo ?", HasText("( 3 HP)"),
                         HasText("( 3 LP)"),
                         kReady + QString("\r Copiate ora: 3LP\r Ma il deposito non è com' è pubblicato il mese:"
                                          " vi sono rimaste come erano 3EU 3HP.")));
  EXPECT_EQ(CallIn("3EU Classifica Mensile 432"), "Q1OLD");
  EXPECT_EQ(CallIn("3HP Classifica Mensile 432"), "Q1OLD");
  EXPECT_EQ(CallIn("3LP Classifica Mensile 432"), "Q1NEW");
  // The replaced copy had been read-only, and its successor has to be so again.
  EXPECT_TRUE(desk.Disk.IsReadOnly(Copy("3LP Classifica Mensile 432")));

  // Keeping every copy deposits nothing, and is not told as done.
  desk.Operator.StandingAnswer = Answer::No;
  // 3LP is asked about and kept as well, but is missing from the closing list: its copy already
  // equals what the month published, so keeping it leaves nothing out of step.
  EXPECT_THAT(Run(), ElementsAre(HasText("( 3 EU)"), HasText("( 3 HP)"), HasText("( 3 LP)"),
                                 " Nessun file è stato copiato: il deposito annuale è rimasto com' era.\r"
                                 " Vi sono rimaste come erano, non come è pubblicato il mese: 3EU 3HP."));
  EXPECT_FALSE(desk.IsTicked("Carica_classifica"));
}

// The deposit starts with a whole set of Q1OLD copies. Each case then tries to replace them with
// Q1NEW and breaks on the second file, after 2EU has been dealt with.
TEST_F(Deposit, FailedCopyKeepsTheOldOneNamesItsFileAndIsNoSuccess) {
  PutBand(Category::Eu2, "Q1OLD");
  Publish();
  Run();
  PutBand(Category::Eu2, "Q1NEW");
  Publish();
  desk.Operator.StandingAnswer = Answer::Yes;
  // The messages show the path with the separators of the platform, so the expected text has to be
  // converted in the same way.
  const QString copy = QDir::toNativeSeparators(Copy("2HP Classifica Mensile 144"));
  struct Case {
    int Error;
    QString Said;
  };
  // The full disk is told through the general message with its error number, 61; the denied access
  // has a text of its own, without a number. Both must end with the assurance that nothing was
  // copied.
  for (const Case& failure :
       {Case{kDiskFull,
             " errore imprevisto numero: 61 in : 926 copia anno fino 4EU   0.4.4\r Il disco è pieno: non è "
             "stato possibile scrivere " +
                 copy + ".\r Libera spazio sul disco e ripeti l'operazione."},
        Case{kFileAccess, " Non è stato possibile copiare il file : \r " + copy +
                              "\r Forse è aperto in un altro programma: chiudilo e ripeti questa opzione."}}) {
    // The hook runs before a change on disk, and throwing from it stands for the failed write. It
    // picks the file by a part of its path, so 2EU goes through first.
    desk.Disk.BeforeChange = [&](const QString& path) {
      if (path.contains("2HP Classifica")) throw RunError(failure.Error, path);
    };
    const QStringList said = Run();
    // Removed before the checks below, and before the next case builds its own.
    desk.Disk.BeforeChange = nullptr;
    // There is no question about 2LP: the failure ends the step at once.
    EXPECT_THAT(said, ElementsAre(HasText("( 2 EU)"), HasText("( 2 HP)"), failure.Said + kNothingDeposited));
    EXPECT_FALSE(desk.IsTicked("Carica_classifica"));
    // The month is deposited whole or not at all: the copy made before the failure is taken back.
    for (const char* name :
         {"2EU Classifica Mensile 144", "2HP Classifica Mensile 144", "2LP Classifica Mensile 144"}) {
      // Q1OLD in all three files, 2EU included, shows that the old copy came back; the check after
      // it shows that it came back read-only.
      EXPECT_EQ(CallIn(name), "Q1OLD") << name;
      EXPECT_TRUE(desk.Disk.IsReadOnly(Copy(name))) << name;
    }
  }
}

TEST_F(Deposit, YearIsSummedFromTheMonthAsItStandsWhateverTheRunHasSeen) {
  PutBand(Category::Eu2, "Q1AAA");
  Publish();
  Run();
  // Scored again after the deposit, and not deposited again.
  desk.WriteLines(Source(Category::Eu2, RankingKind::General), {ranking_row::kHeader, Fit("Q1BBB", 142)});
  // A whole band that the deposit has never seen, beside the 2EU ranking that changed after it was
  // copied.
  PutBand(Category::Eu3, "Q1CCC");
  desk.Start();
  // One answer for each of the two clicks on step 8: No leaves the operator in the main window,
  // Yes opens the year.
  desk.Operator.Answers = {Answer::No, Answer::Yes};
  desk.Click("cla_singoli_anno");
  // 2EU is named because it changed, 3EU 3HP 3LP because they were never copied. 2HP and 2LP still
  // match their copies and are left out.
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(AllOf(HasText("MARZO 2024: 2EU 3EU 3HP 3LP\r"), HasText("non sono state copiate di nuovo"))));
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_01_input"));
  desk.Click("cla_singoli_anno");
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_16_Excel_annuale"));
  desk.Click("esco");

  desk.Operator.StandingAnswer = Answer::Yes;
  Publish();
  Run();
  // A ranking that has lost its score is no matter for a question: even with a standing Yes, step
  // 8 refuses and the window stays closed.
  desk.WriteLines(Source(Category::Eu2, RankingKind::Lp), {ranking_row::kHeader, Fit("Q1AAA", 122)});
  desk.Start();
  desk.Click("cla_singoli_anno");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(" NON sono stati assegnati i Moltiplier 2LP. Opzione non eseguibile"));
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_01_input"));
}

// Nothing to export, nothing to copy: the month still lets the year be summed, without it.
TEST_F(Deposit, AMonthWithoutRankingsOpensTheYear) {
  // Puts a result of another month straight into the deposit, so that the year has something to
  // sum while MARZO 2024 has no ranking files.
  DepositScores(desk, Category::Eu2, RankingKind::General, "FEBBRAIO 2024", {{"Q1FEB", 321}});
  desk.Start();
  // At first neither the export nor the year can be reached; step 7 is the way forward, and
  // running it with nothing to copy opens step 8.
  EXPECT_FALSE(desk.IsEnabled("CLA_mese_excel") || desk.IsEnabled("cla_singoli_anno"));
  EXPECT_THAT(Run(), ElementsAre(kReady));
  EXPECT_TRUE(desk.IsTicked("Carica_classifica") && desk.IsEnabled("cla_singoli_anno"));
  BuildYear(desk, Category::Eu2);
  // A single line, the February entrant: the empty month added nothing to the year.
  EXPECT_THAT(desk.ReadLines("Velbo_FT8/2EU/144 Classifica Annuale.txt"), ElementsAre(HasText("Q1FEB")));
}

// A ranking that the last export no longer published, such as a band put in by mistake, leaves the deposit only if
// the operator says so, and is named again before the year is summed.
TEST_F(Deposit, ARankingWithdrawnAfterTheDepositIsNamedAndAskedAbout) {
  PutBand(Category::Eu2, "Q1AAA");
  PutBand(Category::Eu3, "Q1BBB");
  Publish();
  Run();
  // The whole band goes, and the export that follows agrees with that. Month and export match, and
  // the deposit alone still has the three 3EU files.
  for (const RankingKind kind : kRankingKinds) desk.Disk.Remove(Source(Category::Eu3, kind));
  Publish();
  // The questions go through the General rankings of the bands first, then HP and LP band by band:
  // 2EU, 3EU, 2HP, 2LP, 3HP, 3LP. So the fourth Yes falls on 2LP, No keeps 3HP and Cancel keeps
  // 3LP.
  desk.Operator.Answers = {Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes, Answer::No, Answer::Cancel};
  const QStringList said = Run();
  EXPECT_THAT(said,
              ElementsAre(HasText("( 2 EU)"),
                          " Nel deposito annuale c'è la classifica ( 3 EU) di MARZO 2024, che il mese non ha più."
                          "\r vuoi toglierla ?",
                          HasText("( 2 HP)"), HasText("( 2 LP)"), HasText("( 3 HP)"), HasText("( 3 LP)"), testing::_));
  // The wildcard above left this message open; here it is compared whole, since it must tell what
  // was taken out from what stayed.
  EXPECT_EQ(said.last(),
            " I file per la classifica annuale sono pronti.\r"
            " Tolte dal deposito: 3EU\r"
            " Ma il deposito non è com' è pubblicato il mese: vi sono rimaste come erano 3HP 3LP.");
  EXPECT_THAT(Deposited(), ElementsAre(HasText("2EU"), HasText("2HP"), HasText("2LP"), HasText("3HP"), HasText("3LP")));

  // Step 8 names the two leftovers again and goes no further on a No.
  desk.Operator.Answers = {Answer::No};
  desk.Click("cla_singoli_anno");
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(AllOf(HasText(" Nel deposito annuale ci sono classifiche di MARZO 2024 che il mese non ha"
                                        " più: 3HP 3LP\r"),
                                HasText("Vuoi proseguire ugualmente ?"))));
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_01_input"));

  // Step 7 can be repeated to finish the job: this time 3HP and 3LP go too, and the year opens.
  desk.Operator.StandingAnswer = Answer::Yes;
  Run();
  EXPECT_THAT(Deposited(), ElementsAre(HasText("2EU"), HasText("2HP"), HasText("2LP")));
  desk.Click("cla_singoli_anno");
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_16_Excel_annuale"));
}

// A month emptied after its export goes to the year without its rankings; the files of that export still show them,
// and are named.
TEST_F(Deposit, AMonthEmptiedAfterItsExportNamesTheFilesThatStillShowItsRankings) {
  PutBand(Category::Eu2, "Q1AAA");
  PutBand(Category::Eu4, "Q1BBB");
  Publish();
  Run();
  // With every ranking gone the step does not refuse for a change since the export, as it does
  // when one ranking of several is missing; it goes on and asks about the copies.
  for (const Category band : {Category::Eu2, Category::Eu4}) {
    for (const RankingKind kind : kRankingKinds) desk.Disk.Remove(Source(band, kind));
  }
  desk.Start();
  desk.Operator.StandingAnswer = Answer::Yes;
  // The questions come earlier in the list, hence Contains. The files named are the workbook at
  // the top, its copy in each band's folder and one PDF for each band.
  EXPECT_THAT(Run(), Contains(" I file per la classifica annuale sono pronti.\r"
                              " Tolte dal deposito: 2EU 4EU 2HP 2LP 4HP 4LP\r"
                              " Le mostrano ancora questi file dell' esportazione del mese, che restano come sono:\r"
                              " 144 1K3 Classifica Mese di MARZO 2024.xlsx\r"
                              " Velbo_FT8/2EU/144 1K3 Classifica Mese di MARZO 2024.xlsx\r"
                              " Velbo_FT8/4EU/144 1K3 Classifica Mese di MARZO 2024.xlsx\r"
                              " 2EU Classifica Mese di MARZO 2024.pdf\r"
                              " 4EU Classifica Mese di MARZO 2024.pdf"));
  EXPECT_THAT(Deposited(), IsEmpty());
  // Naming the files is all that happens to them.
  EXPECT_TRUE(desk.Exists("144 1K3 Classifica Mese di MARZO 2024.xlsx"));
}

// While the month has rankings, step 7 takes it only as its last export published it, and that export has removed the
// files of what it no longer holds: no file is named.
TEST_F(Deposit, ARankingTakenAwayByTheLastExportNamesNoFile) {
  PutBand(Category::Eu2, "Q1AAA");
  PutBand(Category::Eu4, "Q1BBB");
  Publish();
  Run();
  // The General ranking of 4EU stays, so the new export still makes the band's files, now without
  // HP and LP.
  for (const RankingKind kind : {RankingKind::Hp, RankingKind::Lp}) desk.Disk.Remove(Source(Category::Eu4, kind));
  Publish();
  desk.Operator.StandingAnswer = Answer::Yes;
  // Contains with a plain text asks for an equal message, so a list of files after "4HP 4LP" would
  // make this fail.
  EXPECT_THAT(Run(), Contains(" I file per la classifica annuale sono pronti.\r Tolte dal deposito: 4HP 4LP"));
  EXPECT_TRUE(desk.Exists("144 1K3 Classifica Mese di MARZO 2024.xlsx") &&
              desk.Exists("4EU Classifica Mese di MARZO 2024.pdf"));
}

// One question a file, but the end says when the answers leave the deposit with rankings of two exports.
TEST_F(Deposit, MixedAnswersAreNamed) {
  PutBand(Category::Eu2, "Q1OLD");
  Publish();
  Run();
  // General and LP change while HP stays as it was, which separates a kept copy that is out of
  // date from one that is still right.
  desk.WriteLines(Source(Category::Eu2, RankingKind::General), {ranking_row::kHeader, Fit("Q1NEW", 142)});
  desk.WriteLines(Source(Category::Eu2, RankingKind::Lp), {ranking_row::kHeader, Fit("Q1NEW", 142)});
  Publish();
  // No to 2EU and 2HP, Yes to 2LP. Both refused copies stay, but the end names 2EU alone, because
  // the kept 2HP equals the published one.
  desk.Operator.Answers = {Answer::No, Answer::No, Answer::Yes};
  EXPECT_THAT(Run(), ElementsAre(HasText("( 2 EU)"), HasText("( 2 HP)"), HasText("( 2 LP)"),
                                 " I file per la classifica annuale sono pronti.\r"
                                 " Copiate ora: 2LP\r"
                                 " Ma il deposito non è com' è pubblicato il mese: vi sono rimaste come erano 2EU."));
  EXPECT_EQ(CallIn("2EU Classifica Mensile 144"), "Q1OLD");
  EXPECT_EQ(CallIn("2LP Classifica Mensile 144"), "Q1NEW");
}

TEST_F(Deposit, UnreadableRankingEndsTheStepAndAMissingDepositTheProgram) {
  PutBand(Category::Eu2, "Q1AAA");
  Publish();
  // The file is there and exported but cannot be read. The step ends with error 75 as its only
  // message and leaves the deposit empty.
  desk.Block(Source(Category::Eu2, RankingKind::Hp));
  desk.Click("Carica_classifica");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(HasText(" errore imprevisto numero: 75")));
  EXPECT_THAT(Deposited(), IsEmpty());

  desk.Unblock(Source(Category::Eu2, RankingKind::Hp));
  // Taken away under the running program, after the month was exported. This is fatal: the program
  // ends instead of reporting and going on.
  std::filesystem::remove_all(desk.Folders.DepositDir("2024").toStdString());
  EXPECT_THAT(Run(),
              ElementsAre(" Non è stata trovata la directory dei file annuali\r errore fatale . programma terminato"
                          "\r La directory dei file annuali è assente: " +
                          QDir::toNativeSeparators(desk.Folders.DepositDir("2024")) +
                          "\r Controlla DepositRoot in settings.ini."));
  EXPECT_TRUE(desk.HasEnded());
}

// A deposit that cannot be made is named wherever it stops the work, and nothing says that the year is ready.
TEST(DepositFolder, ThatCannotBeMadeIsNamedAtTheMonthAtEachLogAndAtStep7) {
  Desk desk;
  desk.WriteBytes("Lumbo_book.bin", QByteArray(100, 'x'));
  desk.Start();
  const QString folder = QDir::toNativeSeparators(desk.Folders.DepositDir("2024"));
  std::filesystem::remove_all(desk.Folders.DepositRoot().toStdString());
  // A plain file now has the name of the deposit's root, so no folder can be made below it,
  // however often the program tries.
  desk.WriteBytes(desk.Folders.DepositRoot(), "a file");
  const QString named =
      "\r La directory dei file annuali è assente: " + folder + "\r Controlla DepositRoot in settings.ini.";

  // The month is opened all the same: the message comes at OK_mese, and the work goes on to the
  // logs.
  desk.Launch();
  desk.Click("OK_mese");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(AllOf(HasText(" in : 50 FORM mese OK"), EndsWithText(named))));
  desk.Click("OK_config");

  // The call is taken by value because the list holds plain char pointers, from which each QString
  // is made.
  for (const QString call : {"Q1AAA", "Q2BBB"}) {
    desk.WriteLines("03 Log da inserire/2EU_" + call + ".edi", PreparedLog(call).Qso("Q9ZZZ", "JN55MM").Lines);
  }
  desk.Click("Inserire_log");
  // One click for each of the two logs: the error must come back for the second one, not be told
  // once and then forgotten.
  desk.Click("caricaedi");
  desk.Click("caricaedi");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(AllOf(HasText(" in : 1200 Marca_file3"), EndsWithText(named)),
                                               AllOf(HasText(" in : 1200 Marca_file3"), EndsWithText(named))));
  // Both logs are still waiting where they were, so they can be entered once the folder is mended.
  EXPECT_THAT(desk.List("03 Log da inserire"), ElementsAre("2EU_Q1AAA.edi", "2EU_Q2BBB.edi"));

  desk.Click("Carica_classifica");
  EXPECT_THAT(desk.TakeMessages().mid(1), ElementsAre(EndsWithText(named)));
  EXPECT_FALSE(desk.IsTicked("Carica_classifica") || desk.IsEnabled("cla_singoli_anno"));
}

// A deposit that a full disk kept from being made is told as a full disk, not as a setting to mend.
TEST(DepositFolder, ThatAFullDiskKeptFromBeingMadeIsToldAsAFullDisk) {
  Desk desk;
  desk.Start();
  const QString folder = desk.Folders.DepositDir("2024");
  std::filesystem::remove_all(folder.toStdString());
  // Writes fail for the folder's own name, so it is the making of the folder that meets the full
  // disk.
  desk.FailWritesTo(NameOf(folder));

  desk.Launch();
  desk.Click("OK_mese");
  // The message must not mention DepositRoot: the setting is right, and the operator would look in
  // the wrong place.
  EXPECT_THAT(desk.TakeMessages(),
              testing::Contains(AllOf(HasText(" in : 50 FORM mese OK"), HasText("\r Il disco è pieno"),
                                      Not(HasText("DepositRoot")))));
}

}  // namespace
}  // namespace lumbo::test
