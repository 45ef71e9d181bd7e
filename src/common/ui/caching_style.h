#pragma once

#include <QProxyStyle>

namespace lumbo {

// Fusion, except that the panels it draws the same again and again are drawn once and then copied: the frames of edit
// boxes, buttons and group boxes. Fusion strokes their rounded outlines afresh at every painting, and a window repaints
// dozens of them after each click.
class CachingStyle : public QProxyStyle {
 public:
  CachingStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace lumbo
