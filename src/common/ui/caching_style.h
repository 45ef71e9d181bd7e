#pragma once

#include <QProxyStyle>

namespace lumbo {

// Fusion, except that what it draws the same again and again is drawn once and then copied: the frames of edit boxes,
// buttons and group boxes, and scroll bars. Fusion strokes their rounded outlines and gradients afresh at every
// painting, and a window repaints dozens of them after each click.
class CachingStyle : public QProxyStyle {
 public:
  CachingStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;
};

}  // namespace lumbo
