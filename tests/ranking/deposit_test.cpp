#include "common/ranking_row.h"
#include "support/desk.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

constexpr auto kReady = " I file per la classifica annuale sono pronti.";

struct Deposit : testing::Test {
  Deposit() { desk.Start(); }

  QString Source(Category category, RankingKind kind) { return desk.Folders.RankingFile(category, "MARZO 2024", kind); }
  QString Copy(const QString& name) {
    return JoinPath(desk.Folders.DepositDir("2024"), name + " MARZO 2024 x annuale.txt");
  }
  QStringList Deposited() { return desk.List(desk.Folders.DepositDir("2024"), "* x annuale.txt"); }

  void PutBand(Category category, const QString& call) {
    for (const RankingKind kind : kRankingKinds) {
      desk.WriteLines(Source(category, kind), {ranking_row::kHeader, Fit(call, ranking_row::kScoredWidth)});
    }
  }
  QString CallIn(const QString& name) { return ranking_row::CallOf(desk.ReadLines(Copy(name)).at(1)); }

  // What is said after the opening explanation.
  QStringList Run() {
    desk.Click("Carica_classifica");
    return desk.TakeMessages().mid(1);
  }

  Desk desk;
};

TEST_F(Deposit, CopiesTheScoredRankingsReadOnly) {
  PutBand(Category::Eu2, "Q1AAA");
  PutBand(Category::Eu4, "Q1BBB");
  desk.Disk.Remove(Source(Category::Eu2, RankingKind::Hp));
  desk.WriteBytes(Source(Category::Eu4, RankingKind::Lp), {});

  EXPECT_THAT(Run(), ElementsAre(kReady));
  EXPECT_THAT(Deposited(), ElementsAre("2EU Classifica Mensile 144 MARZO 2024 x annuale.txt", HasText("2LP"),
                                       HasText("4EU Classifica Mensile 1K3"), HasText("4HP")));
  EXPECT_EQ(desk.Disk.ReadBytes(Copy("4HP Classifica Mensile 1K3")),
            desk.Disk.ReadBytes(Source(Category::Eu4, RankingKind::Hp)));
  EXPECT_TRUE(desk.Disk.IsReadOnly(Copy("4HP Classifica Mensile 1K3")));
  EXPECT_TRUE(desk.IsTicked("Carica_classifica") && desk.IsEnabled("cla_singoli_anno"));
}

TEST_F(Deposit, UnscoredRankingIsLeftOutAndTheStepIsNotDone) {
  PutBand(Category::Eu2, "Q1AAA");
  desk.WriteLines(Source(Category::Eu2, RankingKind::Hp), {ranking_row::kHeader, Fit("Q1AAA", 122)});
  EXPECT_THAT(Run(), ElementsAre(" NON sono stati assegnati i Moltiplier 2HP. Opzione non eseguibile"));
  EXPECT_THAT(Deposited(), IsEmpty());
  EXPECT_FALSE(desk.IsTicked("Carica_classifica") || desk.IsEnabled("cla_singoli_anno"));

  // A refusal also takes back the tick of an earlier success: the month in the deposit is not the month as it is.
  PutBand(Category::Eu2, "Q1AAA");
  Run();
  desk.WriteLines(Source(Category::Eu2, RankingKind::Lp), {ranking_row::kHeader, Fit("Q1BBB", 122)});
  desk.Click("Carica_classifica");
  EXPECT_FALSE(desk.IsTicked("Carica_classifica"));
  EXPECT_EQ(CallIn("2LP Classifica Mensile 144"), "Q1AAA");
}

TEST_F(Deposit, OnlyYesReplacesACopy) {
  PutBand(Category::Eu3, "Q1OLD");
  Run();
  PutBand(Category::Eu3, "Q1NEW");
  desk.Operator.Answers = {Answer::Cancel, Answer::No, Answer::Yes};
  EXPECT_THAT(Run(), ElementsAre(" Un file mensile della categoria ( 3 EU) esite già.\r vuoi sostituirlo ?",
                                 HasText("( 3 HP)"), HasText("( 3 LP)"), kReady));
  EXPECT_EQ(CallIn("3EU Classifica Mensile 432"), "Q1OLD");
  EXPECT_EQ(CallIn("3HP Classifica Mensile 432"), "Q1OLD");
  EXPECT_EQ(CallIn("3LP Classifica Mensile 432"), "Q1NEW");
  EXPECT_TRUE(desk.Disk.IsReadOnly(Copy("3LP Classifica Mensile 432")));
}

TEST_F(Deposit, FailedCopyKeepsTheOldOneAndIsNoSuccess) {
  PutBand(Category::Eu2, "Q1OLD");
  Run();
  desk.Start();
  PutBand(Category::Eu2, "Q1NEW");
  desk.Operator.StandingAnswer = Answer::Yes;
  desk.FailWritesTo("2HP Classifica");

  const QStringList said = Run();
  EXPECT_THAT(said.filter("numero: 61 in : 926"), ElementsAre(HasText("2HP Classifica Mensile 144 MARZO 2024 x")));
  EXPECT_THAT(said, Not(Contains(kReady)));
  EXPECT_FALSE(desk.IsTicked("Carica_classifica"));
  // The month is deposited whole or not at all: the copy made before the failure is taken back.
  for (const char* name : {"2EU Classifica Mensile 144", "2HP Classifica Mensile 144", "2LP Classifica Mensile 144"}) {
    EXPECT_EQ(CallIn(name), "Q1OLD") << name;
    EXPECT_TRUE(desk.Disk.IsReadOnly(Copy(name))) << name;
  }
}

TEST_F(Deposit, YearIsSummedFromTheMonthAsItStandsWhateverTheRunHasSeen) {
  PutBand(Category::Eu2, "Q1AAA");
  Run();
  // Scored again after the deposit, and not deposited again.
  desk.WriteLines(Source(Category::Eu2, RankingKind::General), {ranking_row::kHeader, Fit("Q1BBB", 142)});
  PutBand(Category::Eu3, "Q1CCC");
  desk.Start();
  desk.Operator.Answers = {Answer::No, Answer::Yes};
  desk.Click("cla_singoli_anno");
  EXPECT_THAT(desk.TakeMessages(),
              ElementsAre(AllOf(HasText("MARZO 2024: 2EU 3EU 3HP 3LP\r"), HasText("non sono state copiate di nuovo"))));
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_01_input"));
  desk.Click("cla_singoli_anno");
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_16_Excel_annuale"));
  desk.Click("esco");

  desk.Operator.StandingAnswer = Answer::Yes;
  Run();
  desk.WriteLines(Source(Category::Eu2, RankingKind::Lp), {ranking_row::kHeader, Fit("Q1AAA", 122)});
  desk.Start();
  desk.Click("cla_singoli_anno");
  EXPECT_THAT(desk.TakeMessages(), ElementsAre(" NON sono stati assegnati i Moltiplier 2LP. Opzione non eseguibile"));
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_01_input"));
}

TEST_F(Deposit, UnreadableRankingEndsTheStepAndAMissingDepositTheProgram) {
  PutBand(Category::Eu2, "Q1AAA");
  desk.Block(Source(Category::Eu2, RankingKind::Hp));
  EXPECT_THAT(Run(), ElementsAre(" errore imprevisto numero: 75 in : 921 copia anno fino 4EU   0.4.4"));
  EXPECT_THAT(Deposited(), IsEmpty());

  desk.Unblock(Source(Category::Eu2, RankingKind::Hp));
  std::filesystem::remove_all(desk.Folders.DepositDir("2024").toStdString());
  EXPECT_THAT(Run(), ElementsAre(HasText("errore fatale")));
  EXPECT_TRUE(desk.HasEnded());
}

}  // namespace
}  // namespace lumbo::test
