#pragma once

#include <QObject>

#include <functional>

#include "common/failure.h"

class QAbstractButton;
class QAction;

namespace lumbo {

// Connects the controls of a window or panel to their handlers, each inside RunGuarded. The tag names the handler in
// the unexpected-error message. One handler runs another by calling it, never by clicking its control: otherwise it
// would carry on after the other's failure.
class Handlers {
 public:
  using Handler = std::function<void()>;

  Handlers(Platform& platform, QObject* owner) : platform_(platform), owner_(owner) {}

  void OnClick(QAbstractButton* button, const QString& tag, const Handler& handler);
  // The click never moves the item's tick: that is left to the handler (SetTicked).
  void OnClick(QAction* item, const QString& tag, const Handler& handler);

  // Any other signal. The handler takes the signal's arguments, or none.
  template <class Sender, class Emitter, class... Arguments, class Function>
  void On(Sender* sender, void (Emitter::*signal)(Arguments...), const QString& tag, Function handler) {
    QObject::connect(sender, signal, owner_, [&platform = platform_, tag, handler](Arguments... arguments) {
      RunGuarded(platform, tag, [&] {
        if constexpr (std::is_invocable_v<Function, Arguments...>) {
          handler(arguments...);
        } else {
          handler();
        }
      });
    });
  }

  // For what is not a signal: an event, a key.
  void Run(const QString& tag, const Handler& handler) { RunGuarded(platform_, tag, handler); }

 private:
  Platform& platform_;
  QObject* owner_;
};

}  // namespace lumbo
