/*
 * Displays the state of eight options, each as a coloured square, a check box and a caption.
 * ShowOptions builds one row per option and a single loop applies them, so state and widgets are
 * paired in one place. Until it is called, the form keeps what its design contains; the OK button
 * just leaves the window.
 */
#include "app/ui/options_summary.h"

#include "common/ui/controls.h"
#include "ui_options_summary.h"

namespace lumbo::app {
namespace {

// The pointers refer to widgets owned by the form; a row lives no longer than one call of
// ShowOptions.
struct OptionRow {
  bool On;
  QLabel* Square;
  QCheckBox* Box;
  QLabel* Caption;
  const char* Text;  // "%1" stands before "ATTIV…": "DIS" when the option is off
};

}  // namespace

FT8_00_Cnf::FT8_00_Cnf(Platform& platform) : Window(platform), ui_(std::make_unique<Ui::FT8_00_Cnf>()) {
  ui_->setupUi(this);
  connect(ui_->OK_config, &QPushButton::clicked, this, &FT8_00_Cnf::Leave);
}

FT8_00_Cnf::~FT8_00_Cnf() = default;

void FT8_00_Cnf::ShowOptions(const Options& options) {
  // HideOver2On is computed by a method, while the other states are plain fields. Two rows also
  // choose their caption by state, so the wording differs beyond the prefix.
  const std::initializer_list<OptionRow> rows{
      {options.TimeCheckOn, ui_->LBL_01, ui_->Check1, ui_->Label_orario,
       "Controllo orario sui qso ( 10 minuti tolleranza), %1ATTIVO"},
      {options.NotInLogOn, ui_->LBL_02, ui_->Check2, ui_->Label_notlog, "controllo NOT IN LOG, %1ATTIVATO"},
      {options.ShowMessagesOn, ui_->LBL_03, ui_->Check3, ui_->Label_messaggi, "Visualizzazione messaggi, %1ATTIVATO"},
      {options.ForcedErrorOn, ui_->LBL_04, ui_->Check4, ui_->Label_forz_err,
       "Assegnazione forzata di errore a un qso non evidenziato dal programma, %1ATTIVATO"},
      {options.HideInDatabaseOn, ui_->LBL_05, ui_->Check5, ui_->Label1,
       "NON visualizzare i call unici contenuti nel data base dello FT8. %1ATTIVO "},
      {options.HideIfLogSentOn, ui_->LBL_06, ui_->Check6, ui_->Label2,
       " NON visualizzare i call unici che hanno inviato il log. %1ATTIVO"},
      {options.HideOver2On(), ui_->LBL_07, ui_->Check7, ui_->Label3,
       options.HideOver2On() ? " NON Visualizzare i call con più di 2 presenze. %1ATTIVO"
                             : "NON Visualizzare i call con più di 2 presenze. %1ATTIVATO"},
      {options.HideOver4On, ui_->LBL_08, ui_->Check8, ui_->Label4,
       options.HideOver4On ? " NON Visualizzare i call con più di 3 presenze. %1ATTIVO"
                           : "NON Visualizzare i call con più di 3 presenze. %1ATTIVATO"},
  };
  for (const OptionRow& row : rows) {
    SetBackColor(row.Square, row.On ? kGreen : kRed);
    row.Box->setChecked(row.On);
    // With the option off, "%1ATTIVATO" becomes "DISATTIVATO"; with it on, the empty argument
    // leaves "ATTIVATO".
    row.Caption->setText(QString(row.Text).arg(row.On ? "" : "DIS"));
  }
}

}  // namespace lumbo::app
