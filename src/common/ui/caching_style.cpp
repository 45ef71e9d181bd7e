#include "common/ui/caching_style.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>

#include <optional>

namespace lumbo {
namespace {

bool IsKept(QStyle::PrimitiveElement element) {
  switch (element) {
    case QStyle::PE_PanelLineEdit:
    case QStyle::PE_FrameLineEdit:
    case QStyle::PE_PanelButtonCommand:
    case QStyle::PE_FrameGroupBox:
      return true;
    default:
      return false;
  }
}

// Everything that these panels are drawn from: their size and state, the colours in force and the frame's kind. Two
// palettes of the same colours give the same key, so a colour set again finds its picture.
QString PictureKey(QStyle::PrimitiveElement element, const QStyleOption& option, qreal pixelRatio) {
  QString key = QString("lumbo-panel %1 %2x%3 %4 %5 %6")
                    .arg(element)
                    .arg(option.rect.width())
                    .arg(option.rect.height())
                    .arg(option.state.toInt())
                    .arg(option.direction)
                    .arg(pixelRatio);
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const QBrush& brush = option.palette.brush(static_cast<QPalette::ColorRole>(role));
    key += QString(" %1:%2").arg(brush.color().rgba(), 0, 16).arg(brush.style());
  }
  if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option)) {
    key += QString(" frame %1 %2 %3 %4")
               .arg(frame->lineWidth)
               .arg(frame->midLineWidth)
               .arg(frame->features.toInt())
               .arg(frame->frameShape);
  }
  if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option)) {
    key += QString(" button %1").arg(button->features.toInt());
  }
  return key;
}

}  // namespace

CachingStyle::CachingStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

void CachingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  if (!option || !IsKept(element) || option->rect.isEmpty() || !painter->device()) {
    return QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
  const qreal ratio = painter->device()->devicePixelRatio();
  const QString key = PictureKey(element, *option, ratio);
  QPixmap picture;
  if (!QPixmapCache::find(key, &picture)) {
    picture = QPixmap(option->rect.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter offscreen(&picture);
    offscreen.translate(-option->rect.topLeft());
    QProxyStyle::drawPrimitive(element, option, &offscreen, widget);
    offscreen.end();
    QPixmapCache::insert(key, picture);
  }
  painter->drawPixmap(option->rect.topLeft(), picture);
}

}  // namespace lumbo
