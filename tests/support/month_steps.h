#pragma once

#include "support/desk.h"

// Each of these works through its steps as the operator would, from the main window back to it.
namespace lumbo::test {

// Steps 0 to 2: from "00 Log ADIF" to "03 Log da inserire". The logs must have been there when the program started.
void PrepareLogs(Desk& desk);

}  // namespace lumbo::test
