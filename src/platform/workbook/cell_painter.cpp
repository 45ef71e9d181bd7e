/*
 * Paints cells with a QPainter whose unit is a tenth of a point. DrawValue has Lines cut the value
 * into measured pieces, then places them by the cell's alignment, shrinking them if the style asks
 * for it. FaceOf keeps each font it has made together with its metrics, and the pieces point to
 * these, so measuring and drawing use the same font.
 */
#include "platform/workbook/cell_painter.h"

#include <QPainterPath>

#include <algorithm>

namespace lumbo {
namespace {

constexpr double kPoint = CellPainter::kUnitsPerPoint;
constexpr double kSidePadding = 2 * kPoint;
constexpr double kBottomPadding = 1 * kPoint;

// For a machine that lacks the font.
QString StandIn(const QString& name) {
  // Names in this list fall back to a serif face, others to a sans one.
  static const QStringList kSerif{"Castellar", "Times New Roman", "Bookman Old Style", "Rockwell"};
  return kSerif.contains(name, Qt::CaseInsensitive) ? "Liberation Serif" : "Liberation Sans";
}

QLinearGradient Gradient(QPointF from, QPointF to, const QGradientStops& stops) {
  QLinearGradient gradient(from, to);
  gradient.setStops(stops);
  return gradient;
}

// What the eye makes of dots that cover an eighth of the ground. Real ones would clot when a viewer shows the page
// small, and drown the text on them.
QColor DottedTint(QColor ground, QColor dots) {
  // On a ground of 255, dots of 0 give 7 * 255 / 8 = 223, rounded down.
  const auto mix = [](int under, int over) { return (7 * under + over) / 8; };
  return {mix(ground.red(), dots.red()), mix(ground.green(), dots.green()), mix(ground.blue(), dots.blue())};
}

// The share of the free width that lies to the left of the text.
double LeftShare(const Cell& cell) {
  // A text wider than its room makes the free width negative, and the share then says where it
  // sticks out: at 0 on the right, at 1 on the left, at 0.5 equally on both sides.
  if (cell.Style.Alignment == Align::Automatic) return std::holds_alternative<double>(cell.Value) ? 1 : 0;
  if (cell.Style.Alignment == Align::Center) return 0.5;
  return cell.Style.Alignment == Align::Right ? 1 : 0;
}

}  // namespace

void CellPainter::DrawFill(const QRectF& box, const CellFill& fill) {
  switch (fill.Pattern) {
    case CellFill::Kind::None:
      return;
    case CellFill::Kind::Solid:
      return painter_.fillRect(box, fill.Color);
    case CellFill::Kind::Dots:
      return painter_.fillRect(box, DottedTint(fill.Color, fill.Second));
    case CellFill::Kind::LeftToRight:
      return painter_.fillRect(box, Gradient(box.topLeft(), box.topRight(), {{0, fill.Color}, {1, fill.Second}}));
    case CellFill::Kind::RightToLeft:
      return painter_.fillRect(box, Gradient(box.topRight(), box.topLeft(), {{0, fill.Color}, {1, fill.Second}}));
    case CellFill::Kind::FromCenter:
      return DrawFromCenter(box, fill.Color, fill.Second);
  }
}

// Rectangles of one colour around the centre: a gradient across the box, and one down the triangles above and below.
void CellPainter::DrawFromCenter(const QRectF& box, QColor center, QColor rim) {
  // The distance from the centre counts as a share of half the box, along each axis. In a box of
  // 100 by 40, the points 25 to the side and 10 above are both halfway to the rim, so the two
  // gradients meet without a seam on the diagonals.
  const QGradientStops stops{{0, rim}, {0.5, center}, {1, rim}};
  painter_.fillRect(box, Gradient(box.topLeft(), box.topRight(), stops));
  QPainterPath triangles;
  // The corners are out of turn on purpose: the outline crosses itself in the centre and leaves
  // the upper and lower triangles. Taken around the box, they would cover the first gradient
  // altogether.
  triangles.addPolygon(QPolygonF({box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}));
  painter_.fillPath(triangles, Gradient(box.topLeft(), box.bottomLeft(), stops));
}

void CellPainter::DrawLine(QPointF from, QPointF to, Line line) {
  if (line == Line::None) return;
  painter_.setPen(line == Line::Thin ? QPen(Qt::black, 0.6 * kPoint) : QPen(QColor(150, 150, 150), 0.2 * kPoint));
  painter_.drawLine(from, to);
}

void CellPainter::DrawValue(const QRectF& box, const Cell& cell) {
  if (!cell.HasValue()) return;
  const double room = box.width() - 2 * kSidePadding;
  const std::vector<TextLine> lines = Lines(cell, room);
  double height = 0;
  for (const TextLine& line : lines) height += line.Ascent + line.Descent;

  // From here on, lengths are those of the text before it is shrunk.
  const bool shrunk = cell.Style.LongText == Overflow::Shrink && lines.front().Width > room;
  // Only wrapping makes more than one line, so the first is the whole text here.
  const double scale = shrunk ? room / lines.front().Width : 1;
  const QTransform unshrunk = painter_.transform();
  if (shrunk) painter_.scale(scale, scale);
  // The scaled painter multiplies every coordinate, so positions in the box are divided by the
  // scale first. With a room of 200 and a text of 400, the scale is 0.5, and a left edge at 120 is
  // given as 240. The free width is then 200 / 0.5 - 400 = 0, so the alignment moves nothing.
  double y = cell.Style.CenteredVertically ? box.center().y() / scale - height / 2
                                           : (box.bottom() - kBottomPadding) / scale - height;
  for (const TextLine& line : lines) {
    double x = (box.left() + kSidePadding) / scale + (room / scale - line.Width) * LeftShare(cell);
    for (const Piece& piece : line.Pieces) {
      painter_.setFont(piece.Face->Font);
      painter_.setPen(piece.Face->Described.Color);
      // drawText takes the baseline, which pieces of different sizes share through the line's
      // largest ascent.
      painter_.drawText(QPointF(x, y + line.Ascent), piece.Text);
      x += piece.Width;
    }
    y += line.Ascent + line.Descent;
  }
  if (shrunk) painter_.setTransform(unshrunk);
}

std::vector<CellPainter::TextLine> CellPainter::Lines(const Cell& cell, double room) {
  // There is at least one line, even without runs; DrawValue relies on that when it reads the
  // first.
  std::vector<TextLine> lines(1);
  for (const TextRun& run : cell.Runs()) {
    const Typeface& face = FaceOf(run.Font);
    if (cell.Style.LongText != Overflow::Wrap) {
      lines.back().Add(run.Text, face);
      continue;
    }
    // Spaces wait here until a word follows them in the run. If that word starts a new line, they
    // are dropped, so no wrapped line begins with them.
    QString gap;
    for (const QString& word : run.Text.split(' ')) {
      const double width = lines.back().Width;
      // A word wider than the room stays whole: on a line that is still empty, no break would
      // help.
      if (!word.isEmpty() && width > 0 && width + face.Metrics.horizontalAdvance(gap + word) > room) {
        lines.emplace_back();
        gap.clear();
      }
      if (!word.isEmpty()) lines.back().Add(std::exchange(gap, {}) + word, face);
      gap += ' ';
    }
  }
  return lines;
}

void CellPainter::TextLine::Add(const QString& text, const Typeface& face) {
  Pieces.push_back({text, &face, face.Metrics.horizontalAdvance(text)});
  Width += Pieces.back().Width;
  Ascent = std::max(Ascent, face.Metrics.ascent());
  Descent = std::max(Descent, face.Metrics.descent());
}

// Pieces keep the address of what this returns. The deque leaves its elements in place when it
// grows at the end; a vector would move them.
const CellPainter::Typeface& CellPainter::FaceOf(const CellFont& font) {
  for (const Typeface& face : faces_) {
    if (face.Described == font) return face;
  }
  QFont made(QStringList{font.Name, StandIn(font.Name)});
  // In the painter's unit, size 8 is 80 pixels.
  made.setPixelSize(qRound(font.Size * kPoint));
  made.setBold(font.Bold);
  made.setItalic(font.Italic);
  made.setHintingPreference(QFont::PreferNoHinting);
  // Without ligatures, the text can be searched as it was written.
  made.setStyleStrategy(QFont::PreferNoShaping);
  // Measured for the device that is painted on, so that widths fit what is drawn there.
  return faces_.emplace_back(Typeface{font, made, QFontMetricsF(made, painter_.device())});
}

}  // namespace lumbo
