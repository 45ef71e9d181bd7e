#pragma once

#include <QApplication>
#include <QPushButton>

#include <functional>

#include "common/ui/controls.h"
#include "common/ui/row_list.h"

// What the panels of the check window share.
namespace lumbo::check {

class LogCheck;

// How a panel acts on the running check. Without one nothing happens; afterwards the window follows the check's stage.
using CheckCommand = std::function<void(LogCheck&)>;
using CommandRunner = std::function<void(const CheckCommand&)>;

// The rows that show a list of findings.
template <class Items, class Format>
QStringList RowsOf(const Items& items, Format format) {
  QStringList rows;
  for (const auto& item : items) rows.append(format(item));
  return rows;
}

// Shows the rows with one of them selected. Rows that are there already keep their scroll position.
inline void ShowRows(RowList* list, QStringList rows, int selected = -1) {
  if (list->Rows() != rows) list->SetRows(std::move(rows));
  list->Select(selected);
}

// A button that is the next thing to press is green.
inline void SetReady(QPushButton* button, bool ready) {
  button->setEnabled(ready);
  SetBackColor(button, ready ? kGreen : kButtonFace);
}

// The answer to a click on what only informs.
inline void BeepTwice() {
  QApplication::beep();
  QApplication::beep();
}

}  // namespace lumbo::check
