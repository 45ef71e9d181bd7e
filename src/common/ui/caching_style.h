#pragma once

#include <QCache>
#include <QHash>
#include <QProxyStyle>
#include <QTextLayout>

namespace lumbo {

// Fusion, except that what it draws the same again and again is drawn once: the frames of edit boxes and buttons are
// copied from pictures, and one-line captions are laid out once. Fusion strokes rounded outlines and Qt shapes text
// afresh at every painting, and a window repaints dozens of them after each click. (A group box's frame is drawn anew,
// since it depends on the box's title and font, which its style option does not carry; so is a scroll bar, which
// seldom stands twice in the same place.)
class CachingStyle : public QProxyStyle {
 public:
  CachingStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  // Lays out a caption or a label's line once, where Qt would shape it afresh at every painting.
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                    const QString& text, QPalette::ColorRole textRole) const override;

 private:
  static constexpr int kKeptTexts = 500;

  mutable QCache<QString, QTextLayout> laidOut_{kKeptTexts};
  // A window has a few fonts, whose keys take a while to write out.
  mutable QHash<QFont, QString> fontKeys_;
};

}  // namespace lumbo
