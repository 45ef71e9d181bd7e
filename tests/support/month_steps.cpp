#include "support/month_steps.h"

namespace lumbo::test {

void PrepareLogs(Desk& desk) {
  for (const char* step : {"Converti_adif", "restore_1KM", "Rinomina_ita"}) {
    desk.Click(step);
    desk.Click("rinomina");
    desk.Click("torna_menu");
  }
  desk.Operator.Said.removeOne(" Finito");
}

}  // namespace lumbo::test
