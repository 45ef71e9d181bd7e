#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

namespace lumbo {

// Keeps the windows painted during long work, by the clock and not for every item. Clicks and keys wait until the
// work is done, so it cannot be entered twice.
class RepaintClock {
 public:
  RepaintClock() { sinceRepaint_.start(); }

  void Tick() {
    if (!sinceRepaint_.hasExpired(kIntervalMs)) return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceRepaint_.restart();
  }

 private:
  static constexpr int kIntervalMs = 100;

  QElapsedTimer sinceRepaint_;
};

}  // namespace lumbo
