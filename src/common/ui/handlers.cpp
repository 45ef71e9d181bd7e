/*
 * Both overloads pass through On, so the handler runs guarded.
 */
#include "common/ui/handlers.h"

#include <QAbstractButton>
#include <QAction>

namespace lumbo {

void Handlers::OnClick(QAbstractButton* button, const QString& tag, const Handler& handler) {
  On(button, &QAbstractButton::clicked, tag, handler);
}

void Handlers::OnClick(QAction* item, const QString& tag, const Handler& handler) {
  On(item, &QAction::triggered, tag, [item, handler](bool ticked) {
    // Qt flips a checkable item before it emits triggered; this undoes the flip, so false here
    // means it was ticked.
    if (item->isCheckable()) item->setChecked(!ticked);
    handler();
  });
}

}  // namespace lumbo
