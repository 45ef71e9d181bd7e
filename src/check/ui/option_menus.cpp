/*
 * Ties menu items to boolean switches: a click flips the switch and then redraws all ticks, so
 * that items sharing a switch stay in step. Connect must run before ShowTicks has anything to
 * draw.
 */
#include "check/ui/option_menus.h"

#include "common/ui/controls.h"
#include "ui_check_window.h"

namespace lumbo::check {

void OptionMenus::Connect(const Ui::FT8_02_Controlli& form, Handlers& handlers) {
  // The items hold pointers into options_ and to passNext_, so this object must stay where it is
  // once connected. Check7 and Check8 share HideOver4On with opposite TickedWhen values and act as
  // a pair.
  items_ = {{form.no_control_time, &options_.TimeCheckOn},
            {form.NOT_IN_LOG, &options_.NotInLogOn},
            {form.vis_mess, &options_.ShowMessagesOn},
            {form.Pass_next, &passNext_},
            {form.assegna_errore_qso, &options_.ForcedErrorOn},
            {form.Check5, &options_.HideInDatabaseOn},
            {form.Check6, &options_.HideIfLogSentOn},
            {form.Check7, &options_.HideOver4On, false},
            {form.Check8, &options_.HideOver4On},
            {form.Check9, &options_.HideOthersErrorsOn},
            {form.NOT_ERROR, &options_.AutoNotErrorOn}};
  for (const Item& item : items_) handlers.OnClick(item.Action, " opzioni   ", [this, item] { Toggle(*item.Switch); });
}

void OptionMenus::ShowTicks() {
  // With HideOver4On false, Check7 is ticked and Check8 is not; when it is true they swap.
  for (const Item& item : items_) SetTicked(item.Action, *item.Switch == item.TickedWhen);
}

void OptionMenus::Toggle(bool& option) {
  option = !option;
  ShowTicks();
  // Addresses are compared because the values alone cannot tell which switch was flipped. The
  // warning appears only when AutoNotErrorOn has just been turned off.
  if (&option != &options_.AutoNotErrorOn || option) return;
  prompts_.Tell(
      " Attenzione. disattivare questa opzione comporta un maggiore numero di 'Click'\r"
      " perchè i locatori ritenuti validi sono da confermare, da parte del manager\r"
      " che effettua i controlli. \r"
      " disattivare vuol dire verificare di persona se il locatore è corretto e\r"
      " convalidare il qso evidenziato in finestra");
}

}  // namespace lumbo::check
