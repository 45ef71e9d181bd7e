/*
 * Turns a generated month into the list of legs that work it through the program's windows. The
 * helpers build each Leg from closures that run later on whatever Desk they are given, so they
 * hold copies of what they need and no reference to the month. A Sign is a question put to the
 * desk, and signs combine through Either and In. The legs run from the first start through
 * preparation, checking, scoring and export to the exit, and those with a menu item expect the
 * main window to be open.
 */
#include "road/road.h"

#include <QComboBox>
#include <QFile>

#include "common/ranking_row.h"
#include "common/ui/controls.h"
#include "support/month_steps.h"

namespace lumbo::test {
namespace {

using Sign = std::function<bool(Desk&)>;

Sign Says(const QString& text) {
  // Any message that contains the text will do, and it is not removed, so the sign stays true as
  // long as the message is kept.
  return [text](Desk& desk) { return !desk.Operator.Said.filter(text).isEmpty(); };
}

Sign Ticks(const QString& item) {
  return [item](Desk& desk) { return desk.IsTicked(item); };
}

Sign Either(const Sign& one, const Sign& other) {
  // Copies both signs, since the arguments are usually temporaries that are gone when the result
  // is called.
  return [=](Desk& desk) { return one(desk) || other(desk); };
}

Sign Shows(const QString& control) {
  return [control](Desk& desk) { return desk.IsVisible(control); };
}

// The sign counts only while its window is open.
Sign In(const QString& window, const Sign& sign) {
  return [=](Desk& desk) { return desk.Windows().contains(window) && sign(desk); };
}

Leg FirstRun(const QString& label) {
  // The label is read as month first and year last: "Marzo 2024" gives "Marzo" and "2024".
  const auto work = [label](Desk& desk) {
    desk.Launch();
    for (const auto& [box, text] :
         {std::pair("Combo_mese", label.section(' ', 0, 0)), {"Combo_anno", label.right(4)}}) {
      auto* const choices = desk.Find<QComboBox>(box);
      // Takes the first entry that contains the text; without one, findText gives -1 and the box
      // is left with no choice.
      choices->setCurrentIndex(choices->findText(text, Qt::MatchContains));
    }
    desk.Click("OK_mese");
    desk.Click("OK_config");
  };
  // The sign and Resume stay empty here, as in some other legs, and calling an empty function
  // throws, so test them before use.
  return {"first run", {}, work};
}

// The three steps share their button names and differ only in the menu item. The work ends by
// leaving the window, so the sign is a tick in the menu or a message, not something in that
// window.
Leg Preparation(const QString& name, const QString& item, const Sign& sign) {
  const auto work = [item](Desk& desk) {
    desk.Click(item);
    desk.Click("rinomina");
    desk.Click("torna_menu");
  };
  return {name, item, work, sign};
}

// A refused log may stop the turbo.
void InsertAll(Desk& desk) {
  // Counts afresh at each call, as every pass changes the folder.
  const auto waiting = [&] { return desk.List(desk.Folders.InboxDir(), "*.edi").size(); };
  // Goes on only while a pass makes progress: with 12 logs waiting, a pass that leaves 5 is
  // followed by another, and if that leaves 5 too the loop ends. Starting one above the count lets
  // the first pass run.
  for (qsizetype before = waiting() + 1; waiting() > 0 && waiting() < before;) {
    before = waiting();
    InsertLogs(desk);
  }
}

Leg Check(const generator::BandMonth& band) {
  // Category and planted errors are worked out while the leg is built, so the closure does not
  // hold the band itself.
  const auto work = [category = CategoryOf(band), confirms = PlantedIn(band)](Desk& desk) {
    CheckBand(desk, category, confirms);
  };
  const auto resume = [confirms = PlantedIn(band)](Desk& desk) {
    // Nothing is left to finish if the window is closed or its list button can be used.
    if (!desk.Windows().contains("FT8_02_Controlli") || desk.IsEnabled("elenco")) return;
    for (const char* save : {"ordina", "aggiorna_punt_class"}) {
      // Asked just before each click, as the first save may change whether the second is offered.
      if (desk.IsEnabled(save)) desk.Click(save);
    }
    AnswerFindings(desk, confirms);
  };
  return {"step 4 " + band.Category, "controlla_locatori", work, In("FT8_02_Controlli", Shows("prossimo")), resume};
}

Leg Scoring(const generator::BandMonth& band) {
  return {"step 5 " + band.Category, "CalcoloBonus",
          [category = CategoryOf(band)](Desk& desk) { ScoreBand(desk, category); },
          In("FT8_08_Moltiplier", Shows("Button_carica_cla"))};
}

Leg Year(const generator::BandMonth& band) {
  return {"step 8 " + band.Category, "cla_singoli_anno",
          [category = CategoryOf(band)](Desk& desk) { BuildYear(desk, category); }, Says("terminata correttamente")};
}

Leg Statistics() {
  const auto work = [](Desk& desk) {
    for (const char* control : {"statistiche", "calcola_qso", "Grafici", "Option144", "elabora", "chiudi", "Usci"}) {
      desk.Click(control);
    }
  };
  return {"statistics", "statistiche", work,
          In("FT8_09_statistica", [](Desk& desk) { return desk.Color("pict2") == kGreen; })};
}

Leg Exit() {
  const auto work = [](Desk& desk) {
    desk.Operator.Answers = {Answer::Yes};
    // The answer must be waiting before the click, which brings up the question.
    desk.Click("FT8_01_input/esci");
  };
  return {"exit", "FT8_01_input/esci", work};
}

}  // namespace

// The names are more than labels: the mutation test finds its starting leg by them, and the road
// test knows the statistics by theirs.
std::vector<Leg> RoadOf(const generator::Month& month) {
  std::vector<Leg> road{FirstRun(month.Label),
                        {"start", {}, Restart},
                        Preparation("step 0", "Converti_adif", Ticks("Converti_adif")),
                        Preparation("step 1", "restore_1KM", Either(Ticks("restore_1KM"), Says(" Finito"))),
                        Preparation("step 2", "Rinomina_ita", Ticks("Rinomina_ita")),
                        {"step 3", "Inserire_log", InsertAll, Either(Ticks("Inserire_log"), Shows("Inserimento_OK"))}};
  // Every band is checked before the first one is scored.
  for (const generator::BandMonth& band : month.Bands) road.push_back(Check(band));
  for (const generator::BandMonth& band : month.Bands) road.push_back(Scoring(band));
  road.push_back({"step 6", "CLA_mese_excel", ExportMonth, Says("terminata correttamente")});
  road.push_back(
      {"step 7", "Carica_classifica", DepositMonth, Either(Ticks("Carica_classifica"), Says("sono pronti"))});
  for (const generator::BandMonth& band : month.Bands) road.push_back(Year(band));
  road.push_back(Statistics());
  road.push_back(Exit());
  return road;
}

Category CategoryOf(const generator::BandMonth& band) { return CategoryOfCode(band.Category).value(); }

void SetRefusedLogsAside(Desk& desk) {
  const QString review = desk.Folders.ReviewDir();
  for (const QString& name : desk.List(review)) {
    // Written before the original is removed, so that an interruption leaves two copies rather
    // than none.
    desk.WriteBytes("Scartati/" + name, desk.Disk.ReadBytes(JoinPath(review, name)));
    // Removes the file directly and not through desk.Disk, so a BeforeChange hook does not see it.
    QFile::remove(JoinPath(review, name));
  }
}

QStringList RankingByCall(Desk& desk, Category category, const QString& month) {
  QStringList rows;
  // The first line of the file is not an entrant's row.
  for (const QString& row : desk.ReadLines(desk.Folders.RankingFile(category, month)).mid(1)) {
    rows.append(QStringList{ranking_row::CallOf(row), TrimmedField(row, ranking_row::kQsos),
                            TrimmedField(row, ranking_row::kSquares), TrimmedField(row, ranking_row::kPoints),
                            TrimmedField(row, ranking_row::kFinalScore)}
                    .join(' '));
  }
  // Sorted as text, which puts the call first, so two rankings can be compared whatever the places
  // in them.
  rows.sort();
  return rows;
}

void Restart(Desk& desk) {
  SetRefusedLogsAside(desk);
  desk.Launch();
  desk.Click("OK_mese");
  desk.Click("OK_config");
}

void ReturnToMenu(Desk& desk) {
  // The window is named with the button because several windows have a torna_menu.
  static const std::vector<std::pair<QString, QString>> kExits{
      {"FT8_05_converti_adif", "torna_menu"}, {"FT8_14_restore_1km", "torna_menu"},
      {"FT8_05_rinomin_ITA", "torna_menu"},   {"FT8_09_Cancella_log", "esci_da_cla"},
      {"FT8_02_Controlli", "torna_menu"},     {"FT8_08_Moltiplier", "ESCi_moltiplicatori"},
      {"FT8_15_Excel_mese", "torna_casa"},    {"FT8_16_Excel_annuale", "esco"},
      {"FT8_09_statistica", "Usci"}};
  desk.Operator.Answers = {Answer::No};
  for (const auto& [window, button] : kExits) {
    if (desk.Windows().contains(window)) desk.Click(window + '/' + button);
  }
  // An answer that no window asked for must not be left for a later question.
  desk.Operator.Answers.clear();
}

}  // namespace lumbo::test
