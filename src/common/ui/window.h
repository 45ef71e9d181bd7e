#pragma once

#include <QMainWindow>

#include "common/ui/handlers.h"

namespace lumbo {

// The base of every window: a fixed border, centred on the screen, and left only through its own controls.
class Window : public QMainWindow {
  Q_OBJECT

 public:
  // Shows, enables and focuses the window.
  void Present();

 signals:
  // The operator has left the window; whoever opened it decides what shows next.
  void Left();

 protected:
  enum class CloseBox { Absent, Present };

  explicit Window(Platform& platform, CloseBox closeBox = CloseBox::Absent);

  // Hides the window and emits Left.
  void Leave();

  void closeEvent(QCloseEvent* event) override;

  Platform& platform_;
  Handlers handlers_;

 private:
  CloseBox closeBox_;
  bool placed_ = false;
};

}  // namespace lumbo
