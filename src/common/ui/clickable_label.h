/*
 * Makes a label act on a left click, which counts only if the button is released inside it.
 */
#pragma once

#include <QLabel>
#include <QMouseEvent>

namespace lumbo {

class ClickableLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClickableLabel(QWidget* parent = nullptr) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }

 signals:
  void Clicked();

 protected:
  // Accepted so that the press does not pass on to the parent.
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->pos())) emit Clicked();
  }
};

}  // namespace lumbo
