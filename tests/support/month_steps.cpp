/*
 * Walks the program through its monthly and annual steps by clicking its buttons by name, so that
 * a test can reach a later step with a few calls. The functions share no state but the Desk: what
 * one step leaves on the windows, in the files and in Operator.Said is what the next one meets.
 */
#include "support/month_steps.h"

namespace lumbo::test {

void WorkPreparation(Desk& desk, const QString& menuItem) {
  desk.Click(menuItem);
  desk.Click("rinomina");
  desk.Click("torna_menu");
}

void PrepareLogs(Desk& desk) {
  for (const char* step : {"Converti_adif", "restore_1KM", "Rinomina_ita"}) WorkPreparation(desk, step);
  // Takes out a single message, so a second one like it would stay for the test to see.
  desk.Operator.Said.removeOne(" Finito");
}

void InsertLogs(Desk& desk) {
  desk.Click("Inserire_log");
  for (const char* box : {"Check_AUT_entry", "turbo"}) {
    // A click on a box that is already ticked would clear it.
    if (!desk.IsTicked(box)) desk.Click(box);
  }
  desk.Click("caricaedi");
}

void ScoreBand(Desk& desk, Category band) {
  const QString& code = Info(band).Code;
  desk.Click("CalcoloBonus");
  for (const char* ranking : {"Generale_", "HP", "LP"}) {
    desk.Click("Carica_classold");
    // The option goes by the first character of the code: "2EU" picks Option2.
    desk.Click("FT8_08_Moltiplier/Option" + code.left(1));
    desk.Click(ranking + code);
    // An empty ranking is neither walked through nor saved, and its message is consumed here.
    if (desk.Operator.Said.removeOne(" Nessun Partecipante in questa categoria")) continue;
    // The rows are counted once, before the first key press, so the number of presses is fixed
    // even if scoring changes the list.
    for (qsizetype left = desk.Rows("listacall").size(); left > 0; --left) desk.Press("listacall", Qt::Key_Down);
    desk.Click("Ordina_salva_cla");
  }
  desk.Click("ESCi_moltiplicatori");
}

void ExportMonth(Desk& desk) {
  desk.Click("CLA_mese_excel");
  desk.Click("crea_cla_band_xls_01");
  desk.Click("torna_casa");
}

void DepositMonth(Desk& desk) { desk.Click("Carica_classifica"); }

void BuildYear(Desk& desk, Category band, const std::function<void()>& beforeExport) {
  // Written out because the names follow no single pattern ("Esegui2HP" but "Esegui_4HP"). The
  // order is that of the clicks: each ranking is built before it is sorted.
  static const PerCategory<QStringList> kButtons{{{
      {"Opt_2EU", "Esegui_2EU", "ordina2EU", "Esegui2HP", "Ordina2HP", "Esegui2LP", "Ordina2LP"},
      {"Opt_3EU", "Esegui_3EU", "ordina3EU", "Esegui3HP", "Ordina3HP", "Esegui3LP", "Ordina3LP"},
      {"Opt_4EU", "Esegui_4EU", "ordina4EU", "Esegui_4HP", "Ordina_4HP", "Esegui4LP", "Ordina4LP"},
  }}};
  desk.Click("cla_singoli_anno");
  for (const QString& button : kButtons[band]) desk.Click(button);
  if (beforeExport) beforeExport();
  desk.Click("Esp_excel" + Info(band).Code);
  desk.Click("esco");
}

}  // namespace lumbo::test
