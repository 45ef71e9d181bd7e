#include "platform/workbook/pdf.h"

#include <QBuffer>
#include <QPdfWriter>

#include "platform/run_error.h"
#include "platform/workbook/cell_painter.h"
#include "platform/workbook/pagination.h"

namespace lumbo {
namespace {

constexpr int kPoint = CellPainter::kUnitsPerPoint;

// In points, as a spreadsheet makes it: so many digits of the standard font, and some padding.
double ColumnWidth(const Sheet& sheet, int column) {
  constexpr double kDigit = 4.45;
  constexpr double kPaddingDigits = 5.0 / 7;
  const auto width = sheet.ColumnWidths().find(column);
  return ((width == sheet.ColumnWidths().end() ? Sheet::kStandardWidth : width->second) + kPaddingDigits) * kDigit;
}

QString ExpandFooter(const QString& footer, size_t page, size_t pageCount) {
  QStringList parts = footer.split("&&");
  for (QString& part : parts) part.replace("&P", QString::number(page)).replace("&N", QString::number(pageCount));
  return parts.join('&');
}

// One page of a sheet, in the painter's units once the print scale is applied.
class PrintedPage {
 public:
  PrintedPage(CellPainter& painter, const Sheet& sheet, Range cells) : painter_(painter), sheet_(sheet), cells_(cells) {
    const double unit = kPoint * 100.0 / sheet.Page.ScalePercent;
    const QSizeF paper = PaperSize(sheet.Page) * unit;
    footerBottom_ = paper.height() - sheet.Page.FooterMargin * unit;
    tops_ = {sheet.Page.TopMargin * unit};
    for (int row = cells.Top; row <= cells.Bottom; ++row) tops_.push_back(tops_.back() + sheet.RowHeight(row) * kPoint);
    lefts_ = {0};
    for (int column = 1; column <= cells.Right; ++column) {
      lefts_.push_back(lefts_.back() + ColumnWidth(sheet, column) * kPoint);
    }
    const double margin = (paper.width() - lefts_.back()) / 2;
    for (double& left : lefts_) left += margin;
    for (const Range& merge : sheet.Merges()) {
      if (merge.Overlaps(cells)) merges_.push_back(merge);
    }
  }

  void DrawCells() {
    ForEachArea([&](const QRectF& box, const Cell& cell) { painter_.DrawFill(box, cell.Style.Fill); });
    // Thin lines last, so that no hairline cuts through one.
    DrawLines(Line::Hair);
    DrawLines(Line::Thin);
    ForEachArea([&](const QRectF& box, const Cell& cell) { painter_.DrawValue(box, cell); });
  }

  // The footer is as wide as the table: at the very edge of the paper a printer would cut it.
  void DrawFooter(size_t number, size_t pageCount) {
    const QRectF box(QPointF(lefts_.front(), tops_.back()), QPointF(lefts_.back(), footerBottom_));
    const auto draw = [&](const QString& footer, Align alignment) {
      painter_.DrawValue(box, {ExpandFooter(footer, number, pageCount), {.Alignment = alignment}});
    };
    draw(sheet_.Page.LeftFooter, Align::Left);
    draw(sheet_.Page.CenterFooter, Align::Center);
    draw(sheet_.Page.RightFooter, Align::Right);
  }

 private:
  // The top left corner of a cell, or the nearest point of the page.
  QPointF Corner(int row, int column) const {
    return {lefts_.at(std::min(column, cells_.Right + 1) - 1),
            tops_.at(std::clamp(row, cells_.Top, cells_.Bottom + 1) - cells_.Top)};
  }

  // The merge that holds the cell, or else the cell.
  Range AreaOf(int row, int column) const {
    const Range cell(row, column);
    for (const Range& merge : merges_) {
      if (merge.Overlaps(cell)) return merge;
    }
    return cell;
  }

  template <class Draw>
  void ForEachArea(Draw draw) const {
    for (int row = cells_.Top; row <= cells_.Bottom; ++row) {
      for (int column = 1; column <= cells_.Right; ++column) {
        const Range area = AreaOf(row, column);
        if (area.Top != row || area.Left != column) continue;
        draw(QRectF(Corner(row, column), Corner(area.Bottom + 1, area.Right + 1)), sheet_.At(row, column));
      }
    }
  }

  // Whether either of two neighbours on this page has that line between them.
  bool Separates(Line line, Range first, Line CellBorders::*after, Range second, Line CellBorders::*before) const {
    const auto has = [&](Range cell, Line CellBorders::*side) {
      return cell.Overlaps(cells_) && sheet_.At(cell.Top, cell.Left).Style.Borders.*side == line;
    };
    return (has(first, after) || has(second, before)) && !AreaOf(first.Top, first.Left).Overlaps(second);
  }

  // Edges that continue one another are drawn as one stroke.
  void DrawLines(Line line) {
    for (int row = cells_.Top; row <= cells_.Bottom + 1; ++row) {
      for (int column = 1; column <= cells_.Right; ++column) {
        const int start = column;
        while (Separates(line, {row - 1, column}, &CellBorders::Bottom, {row, column}, &CellBorders::Top)) ++column;
        if (column > start) painter_.DrawLine(Corner(row, start), Corner(row, column), line);
      }
    }
    for (int column = 1; column <= cells_.Right + 1; ++column) {
      for (int row = cells_.Top; row <= cells_.Bottom; ++row) {
        const int start = row;
        while (Separates(line, {row, column - 1}, &CellBorders::Right, {row, column}, &CellBorders::Left)) ++row;
        if (row > start) painter_.DrawLine(Corner(start, column), Corner(row, column), line);
      }
    }
  }

  CellPainter& painter_;
  const Sheet& sheet_;
  Range cells_;
  std::vector<Range> merges_;
  std::vector<double> lefts_;
  std::vector<double> tops_;
  double footerBottom_;
};

}  // namespace

QByteArray PdfBytes(const Sheet& sheet, const QString& title) {
  const std::vector<Range> pages = Paginate(sheet);
  QBuffer document;
  if (pages.empty() || !document.open(QIODevice::WriteOnly)) throw RunError(kSpreadsheetError);

  QPdfWriter writer(&document);
  writer.setTitle(title);
  writer.setResolution(72 * kPoint);
  writer.setPageLayout(
      {QPageSize(QPageSize::A4), sheet.Page.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()});
  QPainter painter;
  if (!painter.begin(&writer)) throw RunError(kSpreadsheetError);
  painter.scale(sheet.Page.ScalePercent / 100.0, sheet.Page.ScalePercent / 100.0);

  CellPainter cellPainter(painter);
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i > 0 && !writer.newPage()) throw RunError(kSpreadsheetError);
    PrintedPage page(cellPainter, sheet, pages[i]);
    page.DrawCells();
    page.DrawFooter(i + 1, pages.size());
  }
  if (!painter.end()) throw RunError(kSpreadsheetError);
  return document.data();
}

}  // namespace lumbo
