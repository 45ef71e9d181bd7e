/*
 * Runs an outside program on a published file and turns what it prints into plain structures for
 * the tests to compare. A workbook goes through a Python script that prints JSON, which SheetOf
 * and CellOf unpack; a PDF goes through pdftotext and is cut into pages and lines. Both paths use
 * Output, which turns a failed run into an exception.
 */
#include "support/read_back.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <stdexcept>

namespace lumbo::test {
namespace {

// The keys and the order within each cell's list must match SheetOf and CellOf. Formulas come as
// their text, since the book is loaded without cached values. Colours lose their alpha, so
// "FFF2F2F2" becomes "#f2f2f2", and one that is not given as RGB reads as black. A break is stored
// with the row above it, hence the + 1. The default argument `known` lives as long as the script
// and so describes each style once.
constexpr const char* kWorkbookAsJson = R"python(
import json, sys, openpyxl

def color(c):
    return '#' + c.rgb[2:].lower() if c is not None and c.type == 'rgb' else '#000000'

def style(c, known={}):
    if c.style_id not in known:
        font, fill, sides = c.font, c.fill, c.border
        known[c.style_id] = [
            '%s %g %s%s%s' % (font.name, font.sz, 'bold ' * font.b, 'italic ' * font.i, color(font.color)),
            fill.patternType + ' ' + color(fill.fgColor) if fill.patternType else '',
            ' '.join(s and s.style or '-' for s in (sides.left, sides.top, sides.bottom, sides.right)),
            c.alignment.horizontal or '', c.number_format]
    return known[c.style_id]

def sheet(s):
    footer = s.oddFooter
    return {
        'name': s.title,
        'cells': {c.coordinate: [c.value, c.data_type == 'f'] + style(c) for row in s.rows for c in row},
        'rows': ['|'.join('' if v is None else str(v) for v in row).rstrip('|') for row in s.values],
        'merges': sorted(map(str, s.merged_cells.ranges)),
        'breaks': [b.id + 1 for b in s.row_breaks.brk],
        'heights': [s.row_dimensions[r].height or s.sheet_format.defaultRowHeight for r in range(1, s.max_row + 1)],
        'widths': {c: round(d.width - 5 / 7, 1) for d in s.column_dimensions.values() for c in range(d.min, d.max + 1)},
        'footer': '|'.join(part.text or '' for part in (footer.left, footer.center, footer.right)),
        'page': '%s %d%%' % (s.page_setup.orientation, s.page_setup.scale or 100),
        'margins': 'top %.2f bottom %.2f footer %.2f cm' % tuple(
            2.54 * m for m in (s.page_margins.top, s.page_margins.bottom, s.page_margins.footer))}

book = openpyxl.load_workbook(sys.argv[1])
print(json.dumps({'active': book.active.title, 'sheets': [sheet(s) for s in book]}))
)python";

// The wait also fails when the program could not be started or takes more than two minutes, so
// these cases throw just as a crash or a nonzero exit code does.
QByteArray Output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    throw std::runtime_error(program.toStdString() + " failed: " + process.readAllStandardError().toStdString());
  }
  return process.readAllStandardOutput();
}

// The positions are those of the script's list: value, formula flag, then the five strings of
// style(). Every number arrives as a double, even a whole one. JSON null matches neither test and
// leaves the value null.
SavedCell CellOf(const QJsonArray& json) {
  QVariant value;
  if (json[0].isDouble()) value = json[0].toDouble();
  if (json[0].isString()) value = json[0].toString();
  return {value,
          json[1].toBool(),
          json[2].toString(),
          json[3].toString(),
          json[4].toString(),
          json[5].toString(),
          json[6].toString()};
}

SavedSheet SheetOf(const QJsonObject& json) {
  SavedSheet sheet{.Name = json["name"].toString(),
                   .Rows = json["rows"].toVariant().toStringList(),
                   .Merges = json["merges"].toVariant().toStringList(),
                   .Footer = json["footer"].toString(),
                   .Page = json["page"].toString(),
                   .Margins = json["margins"].toString()};
  const QJsonObject cells = json["cells"].toObject();
  for (auto cell = cells.begin(); cell != cells.end(); ++cell) sheet.Cells[cell.key()] = CellOf(cell->toArray());
  const QJsonObject widths = json["widths"].toObject();
  // JSON keys are strings, so the script's column numbers have to be turned back into integers.
  for (const QString& column : widths.keys()) sheet.ColumnWidths[column.toInt()] = widths[column].toDouble();
  for (const auto& row : json["breaks"].toArray()) sheet.BreaksAbove.append(row.toInt());
  // The heights come as a plain list from row 1 on, and counting before storing gives the first
  // one key 1.
  int row = 0;
  for (const auto& height : json["heights"].toArray()) sheet.RowHeights[++row] = height.toDouble();
  return sheet;
}

}  // namespace

// The reference points into this workbook, so keep the workbook in a variable for as long as the
// sheet is used.
const SavedSheet& SavedWorkbook::operator[](const QString& name) const {
  for (const SavedSheet& sheet : Sheets) {
    if (sheet.Name == name) return sheet;
  }
  throw std::runtime_error("No such sheet: " + name.toStdString());
}

QStringList SavedWorkbook::SheetNames() const {
  QStringList names;
  for (const SavedSheet& sheet : Sheets) names.append(sheet.Name);
  return names;
}

SavedWorkbook ReadWorkbook(const QString& path) {
  // Debian's own Python is the one that sees its python3-openpyxl.
  const QJsonDocument json = QJsonDocument::fromJson(Output("/usr/bin/python3", {"-c", kWorkbookAsJson, path}));
  SavedWorkbook workbook{.ActiveSheet = json["active"].toString()};
  for (const auto& sheet : json["sheets"].toArray()) workbook.Sheets.append(SheetOf(sheet.toObject()));
  return workbook;
}

QList<QStringList> ReadPdfPages(const QString& path) {
  // The final "-" sends the text to standard output, and -layout keeps the columns of a table row
  // on one line.
  QStringList texts = QString::fromUtf8(Output("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"})).split('\f');
  texts.removeLast();  // every page ends with a form feed
  QList<QStringList> pages;
  for (const QString& text : texts) {
    // Added before its lines are looked at, so a page without text stays as an empty list and
    // later pages keep their index.
    QStringList& lines = pages.emplaceBack();
    for (const QString& line : text.split('\n')) {
      if (!line.simplified().isEmpty()) lines.append(line.simplified());
    }
  }
  return pages;
}

}  // namespace lumbo::test
