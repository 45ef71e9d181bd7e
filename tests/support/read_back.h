#pragma once

#include <QList>
#include <QMap>
#include <QStringList>
#include <QVariant>

// What the program publishes, read by programs that we did not write: openpyxl and pdftotext. A file that they cannot
// read throws std::runtime_error.
namespace lumbo::test {

struct SavedCell {
  QVariant Value;  // a double or a QString; null in an empty cell
  bool IsFormula = false;
  QString Font;     // "Arial 8 bold italic #000000"
  QString Fill;     // "solid #f2f2f2", or empty
  QString Borders;  // left, top, bottom and right: "thin hair hair -"
  QString Alignment;
  QString NumberFormat;
};

struct SavedSheet {
  // A cell by its name, "G3".
  SavedCell operator[](const QString& name) const { return Cells.value(name); }
  QString Text(const QString& name) const { return Cells.value(name).Value.toString(); }
  // The values of a row from column A on, joined by "|".
  QString Row(int row) const { return Rows.value(row - 1); }

  QString Name;
  QMap<QString, SavedCell> Cells;
  QStringList Rows;
  QStringList Merges;      // "A1:P1", sorted
  QList<int> BreaksAbove;  // rows
  QMap<int, double> RowHeights;
  QMap<int, double> ColumnWidths;  // as they were set, without the padding
  QString Footer;                  // left, centre and right, joined by "|"
  QString Page;                    // "portrait 90%"
  QString Margins;                 // "top 1.50 bottom 1.00 footer 0.80 cm"
};

struct SavedWorkbook {
  // Throws if there is no such sheet.
  const SavedSheet& operator[](const QString& name) const;
  QStringList SheetNames() const;

  QList<SavedSheet> Sheets;
  QString ActiveSheet;
};

SavedWorkbook ReadWorkbook(const QString& path);

// The lines of each page, without empty ones and with single blanks between the words.
QList<QStringList> ReadPdfPages(const QString& path);

}  // namespace lumbo::test
