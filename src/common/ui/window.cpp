/*
 * A window is placed and sized at its first Present and afterwards only shown again, since leaving
 * it hides it and does not destroy it.
 */
#include "common/ui/window.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>

namespace lumbo {

Window::Window(Platform& platform, CloseBox closeBox)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      platform_(platform),
      handlers_(platform, this),
      closeBox_(closeBox) {
  setWindowFlag(Qt::WindowCloseButtonHint, closeBox == CloseBox::Present);
}

void Window::Present() {
  if (!placed_) {
    placed_ = true;
    setFixedSize(size());
    // Enter presses the button that has the focus, as in a dialog.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(true);
    const QRect desktop = screen()->availableGeometry();
    const QPoint corner = desktop.center() - rect().center();
    // A window larger than the desktop would get a corner outside it; the maximum keeps its top
    // left in view.
    move(std::max(corner.x(), desktop.left()), std::max(corner.y(), desktop.top()));
  }
  setEnabled(true);
  show();
  raise();
  activateWindow();
}

void Window::Leave() {
  hide();
  emit Left();
}

void Window::closeEvent(QCloseEvent* event) {
  // Qt must not close the window itself: a close request becomes Leave, or does nothing where
  // there is no close box.
  event->ignore();
  if (closeBox_ == CloseBox::Present) Leave();
}

}  // namespace lumbo
