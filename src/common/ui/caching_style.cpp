/*
 * Each painting call is tested first, and one whose result the caches cannot stand for goes to the
 * base style unchanged. A frame's picture is looked up by PictureKey in QPixmapCache, which the
 * whole application shares, and is painted offscreen when it is not found. A caption's layout is
 * looked up in laidOut_ by font and text, while its position, colour and clipping are worked out
 * at each call.
 */
#include "common/ui/caching_style.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextLayout>

#include <algorithm>

namespace lumbo {
namespace {

// An element may be added only if its look follows wholly from what PictureKey writes; otherwise
// one control would get another's picture.
bool IsKept(QStyle::PrimitiveElement element) {
  switch (element) {
    case QStyle::PE_PanelLineEdit:
    case QStyle::PE_FrameLineEdit:
    case QStyle::PE_PanelButtonCommand:
      return true;
    default:
      return false;
  }
}

// Everything that a part is drawn from: its size and state, the colours in force and the frame's kind. Two palettes of
// the same colours give the same key, so a colour set again finds its picture. The numbers go in as they are, two
// characters each, since formatting them took longer than the copying saves.
QString PictureKey(QStyle::PrimitiveElement element, const QStyleOption& option, qreal pixelRatio) {
  QString key;
  // Two characters for each number: six leading ones, two per colour role and four from a frame. A
  // button adds just one, and an option is never both.
  key.reserve(2 * (6 + 2 * QPalette::NColorRoles + 4));
  const auto add = [&key](auto number) {
    const auto bits = static_cast<quint32>(number);
    // The low half goes first: opaque red, 0xFFFF0000, becomes the characters 0x0000 and 0xFFFF.
    key.append(QChar(static_cast<char16_t>(bits & 0xFFFF))).append(QChar(static_cast<char16_t>(bits >> 16)));
  };
  // The position is left out, so equal buttons share a picture wherever they stand. The pixel
  // ratio goes in as hundredths: 1.25 becomes 125.
  for (const int number :
       {static_cast<int>(element), option.rect.width(), option.rect.height(), static_cast<int>(option.state.toInt()),
        static_cast<int>(option.direction), qRound(pixelRatio * 100)}) {
    add(number);
  }
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const QBrush& brush = option.palette.brush(static_cast<QPalette::ColorRole>(role));
    add(brush.color().rgba());
    add(brush.style());
  }
  if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option)) {
    for (const int number : {frame->lineWidth, frame->midLineWidth, static_cast<int>(frame->features.toInt()),
                             static_cast<int>(frame->frameShape)}) {
      add(number);
    }
  }
  if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option)) add(button->features.toInt());
  return key;
}

// Only one line, whose every character stands for itself.
bool IsPlainLine(int flags, const QString& text) {
  constexpr int kPlainLine = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::TextSingleLine |
                             Qt::TextShowMnemonic | Qt::TextHideMnemonic | Qt::TextDontClip | Qt::TextExpandTabs |
                             Qt::TextForceLeftToRight;
  // Justify lies within the horizontal mask, so it needs its own test. An ampersand may mark an
  // access key, so such a text is left to Qt.
  return !text.isEmpty() && (flags & ~kPlainLine) == 0 && (flags & Qt::AlignJustify) == 0 &&
         std::none_of(text.begin(), text.end(), [](QChar character) {
           return character == '&' || character == '\t' || character == '\n' || character == '\r' ||
                  character == QChar(0x9C);
         });
}

}  // namespace

CachingStyle::CachingStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

void CachingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  if (!IsKept(element) || !option || option->rect.isEmpty() || !painter->device()) {
    return QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
  const qreal ratio = painter->device()->devicePixelRatio();
  const QString key = PictureKey(element, *option, ratio);
  QPixmap picture;
  if (!QPixmapCache::find(key, &picture)) {
    // Sized in device pixels: an 80 by 24 button at a ratio of 1.5 gets 120 by 36.
    picture = QPixmap(option->rect.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter offscreen(&picture);
    // The option's rectangle lies somewhere in the widget; this moves its corner to the picture's
    // origin.
    offscreen.translate(-option->rect.topLeft());
    QProxyStyle::drawPrimitive(element, option, &offscreen, widget);
    offscreen.end();
    QPixmapCache::insert(key, picture);
  }
  painter->drawPixmap(option->rect.topLeft(), picture);
}

void CachingStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                                const QString& text, QPalette::ColorRole textRole) const {
  const bool plain = IsPlainLine(flags, text) &&
                     (enabled || !(styleHint(SH_DitherDisabledText) || styleHint(SH_EtchDisabledText))) &&
                     (painter->layoutDirection() == Qt::LeftToRight || (flags & Qt::TextForceLeftToRight) != 0);
  if (!plain) return QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);

  const QFont font(painter->font(), painter->device());
  auto fontKey = fontKeys_.constFind(font);
  // The null character keeps font and text apart: without it, a font key ending in 1 with the text
  // 23 would equal one ending in 12 with the text 3.
  if (fontKey == fontKeys_.cend()) fontKey = fontKeys_.insert(font, font.key() + QChar(0));
  const QString key = *fontKey + text;
  QTextLayout* layout = laidOut_.object(key);
  if (!layout) {
    layout = new QTextLayout(text, font);
    // Keeps the shaped glyphs after endLayout, so that later drawings need not shape them again.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    // So wide that the text does not wrap, which leaves the single line read below.
    layout->createLine().setLineWidth(0x01000000);
    layout->endLayout();
    // The cache now owns the layout. At a cost of 1 out of 500 it is not dropped by its own
    // insertion, so the pointer stays good for this call.
    laidOut_.insert(key, layout);
  }
  // Placed as QPainter::drawText places it: the width of the ink for the box, the whole advance for the alignment.
  // QTextLine::height() is rounded up, which QPainter::drawText does not do.
  const QTextLine line = layout->lineAt(0);
  const qreal height = line.ascent() + line.descent();
  const qreal top = flags & Qt::AlignBottom    ? rect.height() - height
                    : flags & Qt::AlignVCenter ? (rect.height() - height) / 2
                                               : 0;
  const qreal inkLeft = flags & Qt::AlignRight     ? rect.width() - line.naturalTextWidth()
                        : flags & Qt::AlignHCenter ? (rect.width() - line.naturalTextWidth()) / 2
                                                   : 0;
  // In a box 100 wide, right-aligned text with an advance of 60 starts at 40.
  const qreal left = flags & Qt::AlignRight     ? rect.width() - line.horizontalAdvance()
                     : flags & Qt::AlignHCenter ? (rect.width() - line.horizontalAdvance()) / 2
                                                : 0;
  const QRectF ink(rect.x() + inkLeft, rect.y() + top, line.naturalTextWidth(), height);
  // Saving the painter and clipping are spared when the ink fits the box.
  const bool clip = !(flags & Qt::TextDontClip) && !QRectF(rect).contains(ink);

  const QPen pen = painter->pen();
  if (clip) {
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
  }
  if (textRole != QPalette::NoRole) painter->setPen(QPen(palette.brush(textRole), pen.widthF()));
  line.draw(painter, QPointF(rect.x() + left, rect.y() + top));
  if (clip) painter->restore();
  // Without a clip there was no save to restore, so the caller's pen is put back by hand.
  painter->setPen(pen);
}

}  // namespace lumbo
