/*
 * Paints two small worksheet pictures in code, at the size the caller asks. Both begin with the
 * same grid, which whitens its area, so bars and tabs must be painted after it.
 */
#include "export/ui/workbook_pictures.h"

#include <QPainter>

#include "export/palette.h"

namespace lumbo::exports {
namespace {

constexpr QColor kDarkGreen{30, 110, 60};

// Each line is placed from the full width, so rounding does not add up: 4 columns in 102 pixels
// give 25, 51 and 76.
void DrawGrid(QPainter& painter, QRect area, int columns, int rows) {
  painter.fillRect(area, Qt::white);
  painter.setPen(Qt::lightGray);
  for (int column = 1; column < columns; ++column) {
    const int x = area.left() + area.width() * column / columns;
    painter.drawLine(x, area.top(), x, area.bottom());
  }
  for (int row = 1; row < rows; ++row) {
    const int y = area.top() + area.height() * row / rows;
    painter.drawLine(area.left(), y, area.right(), y);
  }
  painter.setPen(kDarkGreen);
  // An outline one pixel wide reaches one pixel past its rectangle; without the -1 the right and
  // bottom edges would be cut off.
  painter.drawRect(area.adjusted(0, 0, -1, -1));
}

}  // namespace

QPixmap DrawRankingSheet(QSize size) {
  constexpr int kRows = 5;
  QPixmap picture(size);
  QPainter painter(&picture);
  DrawGrid(painter, picture.rect(), 4, kRows);
  painter.fillRect(0, 0, size.width(), size.height() / kRows, kDarkGreen);
  for (int row = 1; row < kRows; ++row) {
    // The bars shrink from 4/5 of the width to 1/5. At height 100 the first covers 22 to 38, clear
    // of the grid lines at 20 and 40.
    const QRect score(3, size.height() * row / kRows + 2, size.width() * (kRows - row) / kRows,
                      size.height() / kRows - 3);
    painter.fillRect(score, row == 1 ? kOrange : kOlive);
  }
  return picture;
}

QPixmap DrawThreeSheets(QSize size) {
  constexpr int kTabHeight = 20;
  QPixmap picture(size);
  // A new pixmap has undefined content, and the grid does not reach the strip of the tabs.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  DrawGrid(painter, QRect(0, 0, size.width(), size.height() - kTabHeight), 5, 3);
  // The spare pixel keeps the last tab's right edge inside: width 100 gives tabs of 33 and an edge
  // at 99.
  const int tabWidth = (size.width() - 1) / 3;
  for (int i = 0; i < 3; ++i) {
    const QRect tab(i * tabWidth, size.height() - kTabHeight - 1, tabWidth, kTabHeight);
    painter.setBrush(i == 0 ? QColor(Qt::white) : kPaleOlive);
    painter.drawRect(tab);
    painter.drawText(tab, Qt::AlignCenter, "Foglio" + QString::number(i + 1));
  }
  return picture;
}

}  // namespace lumbo::exports
