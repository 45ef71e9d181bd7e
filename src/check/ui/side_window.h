#pragma once

#include "common/ui/window.h"

namespace lumbo::check {

// A small window that floats over the check window without taking the keyboard from it.
class SideWindow : public Window {
 public:
  void ShowAside();

 protected:
  // It first appears at `place` in the owner, clear of its bottom buttons, and afterwards where the operator left it.
  SideWindow(Platform& platform, CloseBox closeBox, QWidget& owner, QPoint place);

 private:
  QWidget& owner_;
  QPoint place_;
  bool placed_ = false;
};

}  // namespace lumbo::check
