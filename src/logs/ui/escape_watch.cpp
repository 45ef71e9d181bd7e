/*
 * Watches the events of the whole application for ESC, and swallows input only while WasPressed
 * empties the event queue. The key stays noted once seen, so each run needs a watch of its own.
 */
#include "logs/ui/escape_watch.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace lumbo::logs {

EscapeWatch::EscapeWatch() { QCoreApplication::instance()->installEventFilter(this); }

bool EscapeWatch::WasPressed() {
  const QScopedValueRollback discarding(discardsInput_, true);
  QCoreApplication::processEvents();
  return pressed_;
}

bool EscapeWatch::eventFilter(QObject* /*receiver*/, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) pressed_ = true;
  return discardsInput_ && (event->isInputEvent() || event->type() == QEvent::Shortcut);
}

}  // namespace lumbo::logs
