/*
 * Drives the desk through the whole month in one test, from writing generated input files to
 * checking that the ranking files exist. Stages share one desk and one generated month, and each
 * starts from the windows and files that the one before left, so their order is fixed. Pictures
 * are taken along the way.
 */
#include <QMenu>

#include "generator/month.h"
#include "support/month_steps.h"
#include "support/testing.h"

// The operator's guide, followed on the example month. scripts/screenshots.sh keeps the pictures taken on the way.
namespace lumbo::test {
namespace {

struct Guide : testing::Test {
  // A window that is not visible fails the test but does not stop it, so the later pictures are
  // still tried.
  void Picture(const QString& window, const QString& name) {
    EXPECT_TRUE(desk.IsVisible(window)) << name.toStdString();
    desk.Screenshot(window, name);
  }

  void Begin() {
    generator::WriteInputs(month, desk.Folders.ProgramDir());
    generator::WriteWorkFolder(month, desk.Folders.ProgramDir());
    desk.Launch();
    Picture("FT8_00_Mese", "mese");
    desk.Click("OK_mese");
    Picture("FT8_00_Cnf", "opzioni");
    desk.Click("OK_config");
    auto* const menu = desk.Find<QMenu>("controllo");
    // The menu is fetched as a widget rather than opened by a click, so it is fitted to its
    // entries before its picture is taken.
    menu->adjustSize();
    desk.Screenshot("controllo", "menu");
  }

  void Prepare() {
    int step = 0;
    for (const char* item : {"Converti_adif", "restore_1KM", "Rinomina_ita"}) {
      desk.Click(item);
      desk.Click("rinomina");
      // The counter names these pictures passo-0 to passo-2; passo-3 follows below by hand.
      Picture(desk.Windows().value(0), QString("passo-%1").arg(step++));
      desk.Click("torna_menu");
    }
    desk.Click("caricaedi");
    Picture("FT8_01_input", "passo-3");
    InsertLogs(desk);
  }

  // Takes a picture of each kind of finding as it waits for its answer.
  void Check() {
    // Indexed by the finding's kind, so the order must match the values of that enum.
    const QStringList names{"passo-4-locatore", "passo-4-orario", "passo-4-unico", "passo-4-not-in-log"};
    QSet<QString> taken;
    for (const Category band : kCategories) {
      const Confirms planted = PlantedIn(month.Bands.at(static_cast<size_t>(band)));
      CheckBand(desk, band, [&](const Finding& finding) {
        const QString& name = names.at(static_cast<qsizetype>(finding.Kind));
        if (planted(finding) && !taken.contains(name)) {
          taken.insert(name);
          Picture("FT8_02_Controlli", name);
        }
        // Only the errors planted in this band's logs are confirmed.
        return planted(finding);
      });
    }
    // Fails if some kind of planted error never came up in any band.
    EXPECT_THAT(taken, SizeIs(names.size()));
  }

  void Score() {
    desk.Click("CalcoloBonus");
    for (const char* button : {"Carica_classold", "Option2", "Generale_2EU"}) desk.Click(button);
    // The row count is read once, before the first key press: 5 rows get 5 presses.
    for (qsizetype left = desk.Rows("listacall").size(); left > 0; --left) desk.Press("listacall", Qt::Key_Down);
    Picture("FT8_08_Moltiplier", "passo-5");
    desk.Click("Ordina_salva_cla");
    desk.Click("ESCi_moltiplicatori");
    for (const Category band : kCategories) ScoreBand(desk, band);
  }

  void Publish() {
    desk.Click("CLA_mese_excel");
    Picture("FT8_15_Excel_mese", "passo-6");
    desk.Click("crea_cla_band_xls_01");
    desk.Click("torna_casa");
    DepositMonth(desk);
    desk.Screenshot("controllo", "passo-7");
    BuildYear(desk, Category::Eu2, [&] { Picture("FT8_16_Excel_annuale", "passo-8"); });
    desk.Click("statistiche");
    desk.Click("calcola_qso");
    Picture("FT8_09_statistica", "statistiche");
  }

  // Check looks up the planted errors in the same month that Begin wrote out.
  const generator::Month month = generator::Generate(generator::ExampleMonth());
  Desk desk;
};

TEST_F(Guide, LeadsFromTheLogsToTheFilesThatItNames) {
  Begin();
  Prepare();
  Check();
  Score();
  Publish();
  for (const char* file : {"144 432 1K3 Classifica Mese di MARZO 2024.xlsx", "2EU Classifica Mese di MARZO 2024.pdf",
                           "144 Classifica Annuale a MARZO 2024.xlsx", "144 Classifica Annuale a MARZO 2024.pdf"}) {
    EXPECT_TRUE(desk.Exists(file)) << file;
  }
}

}  // namespace
}  // namespace lumbo::test
