/*
 * Drives the desk by the names of its controls over a tiny band on disk, and reads back what its
 * lists, labels and page requests then show. The tests write the archive and the band first, then
 * start the desk and open a log. The clicks build on one another, so their order is part of what
 * is tested.
 */
#include "small_band.h"
#include "support/month_steps.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

TEST(LookUps, EachButtonSeeksTheQsoThatIsBeingExamined) {
  Desk desk;
  desk.Services.Config.CallDirectoryUrl = "https://calls.example/";
  desk.Services.Config.GridMapUrl = "https://map.example/";
  const QString entrant = ArchiveRecord("Q2BBB", "JN55MM");
  const QString neighbour = ArchiveRecord("Q6ZZZ", "JN56MA");
  const QString lookAlike = ArchiveRecord("Q8NEW", "KO00AA");
  desk.WriteBytes(desk.Folders.CallArchiveFile(), ArchiveFile({entrant, neighbour, lookAlike}));
  // Q1AAA has Q2BBB in JN56MM at 1830, while the log of Q2BBB declares JN55MM and has the QSO at
  // 1845: one QSO with two disagreements. Q9NEW has no log in the band.
  WriteBand(desk,
            {{"Q1AAA", {{"Q2BBB", "JN56MM", 100, "1830"}, {"Q9NEW", "KO00MM"}}},
             {"Q2BBB", {{"Q1AAA", "JN45MM", 100, "1845"}}, "JN55MM"}},
            "MARZO 2024");
  desk.Start();
  OpenBand(desk, Category::Eu2);
  desk.DoubleClickRow("listacall_banda", 1);
  const auto noticesOf = [&](const QString& button) {
    desk.Click(button);
    return desk.Rows("List_avvisi");
  };

  EXPECT_THAT(noticesOf("Tutti_loc"), Contains(neighbour));
  EXPECT_THAT(noticesOf("Tutti_call"), Contains(entrant));
  EXPECT_EQ(desk.Text("Locatore_in_log_arrivato"), "nel log si è dichiarato: Q2BBB       JN55MM");
  EXPECT_THAT(noticesOf("database"), Contains(entrant));
  EXPECT_EQ(desk.Text("Locatore_in_log_arrivato"), "Locator in log arrivato : Q2BBB       JN55MM");
  desk.Click("internet2");
  EXPECT_FALSE(desk.IsEnabled("internet2"));
  desk.Click("QSO_ok");

  desk.ClickRow("Lista_err_orario", 0);
  desk.Click("vis_log");
  // StoreLines builds the record as "240306;1845;Q1AAA;...", so this text proves that the row
  // comes from the log of Q2BBB and not from the 1830 entry.
  EXPECT_THAT(desk.Rows("List_log_corrispondente"), ElementsAre(HasText("1845;Q1AAA")));
  desk.Click("convalida_qso_time");
  EXPECT_FALSE(desk.IsVisible("Frame_Log_errori_tempo"));

  desk.ClickRow("Call_unici", static_cast<int>(desk.Rows("Call_unici").size()) - 1);
  EXPECT_THAT(noticesOf("CercaDtbIaru"), Contains(lookAlike));
  EXPECT_THAT(noticesOf("ric_in_quel_locatore"), Contains("Q1AAA       Q9NEW       KO00MM 2EU"));
  desk.Click("log_call");
  EXPECT_THAT(desk.Windows(), ElementsAre("FT8_02_Controlli"));
  desk.Click("internet");
  desk.Click("SEARC_loc");
  // The list gathers the pages of the whole test in click order: internet2 for Q2BBB, then
  // internet and SEARC_loc for Q9NEW.
  EXPECT_THAT(desk.Internet.Opened, ElementsAre("https://calls.example/db/Q2BBB", "https://calls.example/db/Q9NEW",
                                                "https://map.example/grid/?qth=KO00MM&t=n"));
}

TEST(LookUps, TheExactSearchPutsRightWhatTheLooseOneTookForTheDeclaredLocator) {
  Desk desk;
  desk.WriteBytes(desk.Folders.CallArchiveFile(), {});
  // Q2BB is also the beginning of Q2BBB, so a loose search for it can end at JO11MM, the locator
  // of the other log.
  const std::vector<Log> band{{"Q1AAA", {{"Q2BB", "JN56MM"}, {"Q9NEW", "KO00MM"}}},
                              {"Q2BB", {{"Q1AAA", "JN45MM"}}, "JN55MM"},
                              {"Q2BBB", {{"Q2BB", "JN55MM"}}, "JO11MM"}};
  WriteBand(desk, WithWitnesses(band, 2, {"Q2BB", "JN55MM"}), "MARZO 2024");
  desk.Start();
  OpenBand(desk, Category::Eu2);
  desk.DoubleClickRow("listacall_banda", 1);
  desk.Click("Tutti_call");
  EXPECT_THAT(desk.Text("Locatore_in_log_arrivato"), HasText("JO11MM"));
  desk.Click("database");
  desk.Click("conferma_errore");
  // WriteBand gave this report only a header made from Q1AAA and JN45MM, so JN55MM can only have
  // come in with the confirmation.
  EXPECT_THAT(desk.ReadLines(desk.Folders.ErrorReportFile(Category::Eu2, "Q1AAA", "MARZO 2024")),
              Contains(HasText("JN55MM")));
}

}  // namespace
}  // namespace lumbo::test
