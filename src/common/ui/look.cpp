/*
 * Sets up the application-wide look in one pass and draws the icon in code, with no image file.
 * ApplyProgramLook needs an existing QApplication, since it creates pixmaps and hands the style
 * and the translator over to it.
 */
#include "common/ui/look.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPainter>
#include <QPalette>
#include <QThreadPool>
#include <QTranslator>

#include "common/ui/caching_style.h"
#include "common/ui/controls.h"

namespace lumbo {
namespace {

QPalette LightPalette() {
  QPalette palette(kButtonFace, kButtonFace);
  palette.setColor(QPalette::Base, kWhite);
  palette.setColor(QPalette::Highlight, QColor(0, 100, 200));
  palette.setColor(QPalette::HighlightedText, kWhite);
  // The colours above hold for every state, so the grey of disabled text is set afterwards, for
  // that group alone.
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, QColor(130, 130, 130));
  }
  return palette;
}

}  // namespace

void FixFontDensity() { QApplication::setAttribute(Qt::AA_Use96Dpi); }

void ApplyProgramLook() {
  QApplication::setStyle(new CachingStyle);
  QApplication::setPalette(LightPalette());
  QApplication::setFont(QFont("Liberation Sans", 9));
  QApplication::setWindowIcon(DrawEmblem(64));
  // Windows are hidden when left, so for a moment none may be visible; Qt would otherwise end the
  // program then.
  QApplication::setQuitOnLastWindowClosed(false);
  // Qt shares out even a scroll bar's gradient among the pool's threads, and waking them costs more than the work.
  QThreadPool::globalInstance()->setMaxThreadCount(1);

  auto* italian = new QTranslator(QApplication::instance());
  if (italian->load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(italian);
  }
}

QPixmap DrawEmblem(int side) {
  QPixmap picture(side, side);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // All coordinates below are on a grid of 100 by 100: at a side of 64, x = 50 lands on pixel 32.
  painter.scale(side / 100.0, side / 100.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 128, 128));
  painter.drawRoundedRect(QRectF(0, 0, 100, 100), 14, 14);

  const QPointF tip(50, 38);
  painter.setPen(QPen(kLightYellow, 4, Qt::SolidLine, Qt::RoundCap));
  for (const double radius : {14.0, 25.0, 36.0}) {
    const QRectF circle(tip - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from the right: these run from -40
    // to 40 and from 140 to 220, leaving top and bottom open.
    for (const int startDegrees : {-40, 140}) painter.drawArc(circle, startDegrees * 16, 80 * 16);
  }
  painter.setPen(QPen(kWhite, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // One stroke: up the left leg, down the right one, then back across as two braces.
  painter.drawPolyline(QPolygonF({QPointF(36, 88), tip, QPointF(64, 88), QPointF(41, 72), QPointF(55, 60)}));
  painter.setBrush(kWhite);
  painter.drawEllipse(tip, 3, 3);
  return picture;
}

}  // namespace lumbo
