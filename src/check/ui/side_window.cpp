/*
 * Floats a tool window over its owner and shows it without activating it, fixing size and position
 * only at the first showing.
 */
#include "check/ui/side_window.h"

#include <QWindow>

namespace lumbo::check {
namespace {

constexpr int kTitleBarAndButtonStrip = 70;

}  // namespace

SideWindow::SideWindow(Platform& platform, CloseBox closeBox, QWidget& owner, QPoint place)
    : Window(platform, closeBox), owner_(owner), place_(place) {
  setWindowFlag(Qt::Tool);
  setAttribute(Qt::WA_ShowWithoutActivating);
}

void SideWindow::ShowAside() {
  if (!std::exchange(placed_, true)) {
    // With an owner 800 high and a place at y 425, the height is capped at 800 - 425 - 70 = 305.
    setFixedSize(width(), std::min(height(), owner_.height() - place_.y() - kTitleBarAndButtonStrip));
    move(owner_.mapToGlobal(place_));
    // The native window must exist before show(), or windowHandle() would be null on the next
    // line.
    create();
    windowHandle()->setTransientParent(owner_.windowHandle());
  }
  show();
  raise();
}

}  // namespace lumbo::check
