#include "platform/machine.h"

#include "platform/run_error.h"

namespace lumbo {

int Machine::ExcelVersion() const {
  try {
    const QString text = ExcelVersionText();
    return text.contains('.') ? text.section('.', 0, 0).toInt() : 0;
  } catch (const RunError&) {
    return 0;  // start-up has told the operator
  }
}

}  // namespace lumbo
