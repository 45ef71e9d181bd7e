#pragma once

#include <QFontMetricsF>
#include <QPainter>

#include <deque>

#include "platform/workbook/cell.h"

namespace lumbo {

// Draws the fills, lines and texts of cells.
class CellPainter {
 public:
  // The painter's unit is a tenth of a point, so that every font has a whole size.
  static constexpr int kUnitsPerPoint = 10;

  explicit CellPainter(QPainter& painter) : painter_(painter) {}

  void DrawFill(const QRectF& box, const CellFill& fill);
  void DrawLine(QPointF from, QPointF to, Line line);
  void DrawValue(const QRectF& box, const Cell& cell);

 private:
  struct Typeface {
    CellFont Described;
    QFont Font;
    QFontMetricsF Metrics;
  };
  struct Piece {
    QString Text;
    const Typeface* Face;
    double Width;
  };
  struct TextLine {
    void Add(const QString& text, const Typeface& face);

    std::vector<Piece> Pieces;
    double Width = 0;
    double Ascent = 0;
    double Descent = 0;
  };

  const Typeface& FaceOf(const CellFont& font);
  std::vector<TextLine> Lines(const Cell& cell, double room);
  void DrawFromCenter(const QRectF& box, QColor center, QColor rim);

  QPainter& painter_;
  std::deque<Typeface> faces_;
};

}  // namespace lumbo
