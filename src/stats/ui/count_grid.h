#pragma once

#include <QTableWidget>

#include <array>

namespace lumbo::stats {

// A read-only table of counts with one column for each band. Row 0 and column 0 are the headers, which do not scroll.
class CountGrid : public QTableWidget {
 public:
  static constexpr int kLastColumn = 9;

  explicit CountGrid(QWidget* parent = nullptr);

  // Makes the rows 1 to `lastRow`, without headers.
  void SetShape(int lastRow, const std::array<int, kLastColumn>& columnWidths);
  void SetText(int row, int column, const QString& text) { Cell(row, column)->setText(text); }
  void SetCount(int row, int column, qint64 count) { SetText(row, column, QString::number(count)); }
  void SetColor(int row, int column, QColor color) { Cell(row, column)->setBackground(color); }
  void ClearColumn(int column);

  // Any cell but the corner.
  QTableWidgetItem* Cell(int row, int column);
};

}  // namespace lumbo::stats
