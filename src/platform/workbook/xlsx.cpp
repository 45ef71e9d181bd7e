/*
 * Builds an .xlsx file with libxlsxwriter in a temporary folder and returns its bytes. XlsxFile
 * holds the library's workbook: sheets are added in order, each with its page setup, column
 * widths, merges and then rows, and Close writes the file, so it has to come before the bytes are
 * read. Cells share formats through one cache for the workbook. Error codes become exceptions, and
 * a full disk is told apart from other failures in XlsxBytes.
 */
#include "platform/workbook/xlsx.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <clocale>
#include <cmath>
#include <memory>
#include <string>

#include "platform/run_error.h"
#include "platform/system_files.h"
#include "platform/workbook/pagination.h"

namespace lumbo {
namespace {

constexpr uint8_t kPaperA4 = 9;
constexpr double kPointsPerInch = 72;

void Require(bool succeeded) {
  if (!succeeded) throw RunError(kSpreadsheetError);
}

void Check(lxw_error result) { Require(result == LXW_NO_ERROR); }

// The library prints numbers with the C locale in force, and an Italian "11,25" would damage the file.
class DecimalPoint {
 public:
  // setlocale returns a pointer whose text its next call may overwrite, so the name is copied into
  // `previous_` before the locale changes. The locale belongs to the whole process, hence the
  // destructor that puts it back.
  DecimalPoint() : previous_(std::setlocale(LC_NUMERIC, nullptr)) { std::setlocale(LC_NUMERIC, "C"); }
  DecimalPoint(const DecimalPoint&) = delete;
  DecimalPoint& operator=(const DecimalPoint&) = delete;
  ~DecimalPoint() { std::setlocale(LC_NUMERIC, previous_.c_str()); }

 private:
  std::string previous_;
};

// To the library 0 means "not set".
lxw_color_t ColorCode(QColor color) {
  // The mask drops the alpha byte: with it, opaque black would be 0xFF000000 and not be recognised
  // as 0.
  const lxw_color_t code = color.rgb() & RGB_MASK;
  return code == 0 ? lxw_color_t{LXW_COLOR_BLACK} : code;
}

void ApplyFont(lxw_format* format, const CellFont& font) {
  format_set_font_name(format, qUtf8Printable(font.Name));
  format_set_font_size(format, font.Size);
  format_set_font_color(format, ColorCode(font.Color));
  if (font.Bold) format_set_bold(format);
  if (font.Italic) format_set_italic(format);
}

QColor Halfway(QColor a, QColor b) {
  return {(a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2};
}

void ApplyFill(lxw_format* format, const CellFill& fill) {
  if (fill.Pattern == CellFill::Kind::None) return;
  if (fill.Pattern == CellFill::Kind::Dots) {
    format_set_pattern(format, LXW_PATTERN_GRAY_125);
    format_set_bg_color(format, ColorCode(fill.Color));
    format_set_fg_color(format, ColorCode(fill.Second));
    return;
  }
  format_set_pattern(format, LXW_PATTERN_SOLID);
  format_set_bg_color(format,
                      ColorCode(fill.Pattern == CellFill::Kind::Solid ? fill.Color : Halfway(fill.Color, fill.Second)));
}

uint8_t LineCode(Line line) {
  if (line == Line::None) return LXW_BORDER_NONE;
  return line == Line::Hair ? LXW_BORDER_HAIR : LXW_BORDER_THIN;
}

void ApplyStyle(lxw_format* format, const CellStyle& style) {
  // In the order of Align.
  constexpr std::array kAlignments{LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
  // The array is indexed by the enum's value, so a change to Align must be made here too. The
  // library keeps horizontal and vertical alignment apart, so the second call adds to the first.
  format_set_align(format, kAlignments.at(static_cast<size_t>(style.Alignment)));
  if (style.CenteredVertically) format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
  if (style.LongText == Overflow::Wrap) format_set_text_wrap(format);
  if (style.LongText == Overflow::Shrink) format_set_shrink(format);
  if (style.Thousands) format_set_num_format(format, "#,##0");
  format_set_left(format, LineCode(style.Borders.Left));
  format_set_top(format, LineCode(style.Borders.Top));
  format_set_bottom(format, LineCode(style.Borders.Bottom));
  format_set_right(format, LineCode(style.Borders.Right));
  ApplyFill(format, style.Fill);
  ApplyFont(format, style.Font);
}

void WritePageSetup(lxw_worksheet* out, const PageSetup& page) {
  worksheet_set_paper(out, kPaperA4);
  page.Landscape ? worksheet_set_landscape(out) : worksheet_set_portrait(out);
  worksheet_set_print_scale(out, page.ScalePercent);
  worksheet_center_horizontally(out);
  // The library takes inches, so 36 points become 0.5. With no side margins the table is centred
  // over the full width of the paper.
  worksheet_set_margins(out, 0, 0, page.TopMargin / kPointsPerInch, page.BottomMargin / kPointsPerInch);
  lxw_header_footer_options options{.margin = page.FooterMargin / kPointsPerInch};
  // "&L", "&C" and "&R" open the three sections. The texts are joined as they are, so an "&" meant
  // to be seen must already be doubled.
  const QString footer = "&L" + page.LeftFooter + "&C" + page.CenterFooter + "&R" + page.RightFooter;
  Check(worksheet_set_header_opt(out, "", &options));
  Check(worksheet_set_footer_opt(out, qUtf8Printable(footer), &options));
}

// The library leaves out a height equal to its own default, even on a sheet whose default differs, and the row then
// takes the sheet's. The next double up is written with the same digits.
double WrittenHeight(double height) {
  return height == LXW_DEF_ROW_HEIGHT ? std::nextafter(LXW_DEF_ROW_HEIGHT, 2 * LXW_DEF_ROW_HEIGHT) : height;
}

// The library counts rows and columns from 0.
class XlsxFile {
 public:
  // Nothing is written to the path yet: the library creates the file on closing. If an exception
  // comes first, the deleter frees the workbook without writing it.
  explicit XlsxFile(const QString& path) : book_(workbook_new(qUtf8Printable(path)), lxw_workbook_free) {
    Require(book_ != nullptr);
    // The library makes the first format by itself and takes the standard font from it.
    ApplyFont(STAILQ_FIRST(book_->formats), CellFont());
  }

  void Add(const Sheet& sheet, bool active) {
    // Null if the name is refused, for example when it is too long or already taken.
    lxw_worksheet* out = workbook_add_worksheet(book_.get(), qUtf8Printable(sheet.Name()));
    Require(out != nullptr);
    if (active) worksheet_activate(out);
    worksheet_gridlines(out, LXW_HIDE_ALL_GRIDLINES);
    WritePageSetup(out, sheet.Page);
    for (const auto& [column, width] : sheet.ColumnWidths()) {
      Check(worksheet_set_column(out, column - 1, column - 1, width, nullptr));
    }
    // Before the cells, which a merge would blank.
    for (const Range& merge : sheet.Merges()) {
      Check(worksheet_merge_range(out, merge.Top - 1, merge.Left - 1, merge.Bottom - 1, merge.Right - 1, "", nullptr));
    }
    WriteRows(out, sheet);
  }

  // workbook_close frees the workbook whether or not it succeeds, so ownership is released first
  // and the deleter does not free it again.
  void Close() { Check(workbook_close(book_.release())); }

 private:
  void WriteRows(lxw_worksheet* out, const Sheet& sheet) {
    worksheet_set_default_row(out, sheet.StandardRowHeight(), LXW_FALSE);
    std::vector<lxw_row_t> breaks;
    for (int row = 1; row <= sheet.RowCount(); ++row) {
      Check(worksheet_set_row(out, row - 1, WrittenHeight(sheet.RowHeight(row)), nullptr));
      if (sheet.HasPageBreakAbove(row)) breaks.push_back(row - 1);
      for (int column = 1; column <= sheet.ColumnCount(row); ++column) {
        Check(WriteCell(out, row - 1, column - 1, sheet.At(row, column)));
      }
    }
    // The library reads the list up to a 0, so the 0 goes last, and a list of nothing else is not
    // passed on. A break above row 21 is stored as 20, the number of rows before it.
    breaks.push_back(0);
    if (breaks.size() > 1) Check(worksheet_set_h_pagebreaks(out, breaks.data()));
  }

  lxw_error WriteCell(lxw_worksheet* out, lxw_row_t row, lxw_col_t column, const Cell& cell) {
    // A cell without a value is written too, as its fill and borders are in the format.
    if (!cell.HasValue()) return worksheet_write_blank(out, row, column, FormatOf(cell.Style));
    if (const auto* number = std::get_if<double>(&cell.Value)) {
      return worksheet_write_number(out, row, column, *number, FormatOf(cell.Style));
    }
    const std::vector<TextRun> runs = cell.Runs();
    if (runs.size() > 1) return WriteRuns(out, row, column, runs, FormatOf(cell.Style));
    // The library refuses rich text of one run.
    CellStyle style = cell.Style;
    style.Font = runs.front().Font;
    return worksheet_write_string(out, row, column, qUtf8Printable(runs.front().Text), FormatOf(style));
  }

  lxw_error WriteRuns(lxw_worksheet* out, lxw_row_t row, lxw_col_t column, const std::vector<TextRun>& runs,
                      lxw_format* format) {
    // The vectors get their full size first: growing later would move the elements that
    // `fragments` and `list` point to. They must also outlive the call below. The extra null
    // pointer ends the list for the library.
    std::vector<QByteArray> texts(runs.size());
    std::vector<lxw_rich_string_tuple> fragments(runs.size());
    std::vector<lxw_rich_string_tuple*> list(runs.size() + 1, nullptr);
    for (size_t i = 0; i < runs.size(); ++i) {
      texts[i] = runs[i].Text.toUtf8();
      fragments[i] = {FormatOf({.Font = runs[i].Font}), texts[i].data()};
      list[i] = &fragments[i];
    }
    return worksheet_write_rich_string(out, row, column, list.data(), format);
  }

  lxw_format* FormatOf(const CellStyle& style) {
    // There is one format for each distinct style, found by comparing whole styles. The workbook
    // owns the formats, so the pointers in `formats_` are good only until it is closed or freed.
    for (const auto& [known, format] : formats_) {
      if (known == style) return format;
    }
    lxw_format* format = workbook_add_format(book_.get());
    Require(format != nullptr);
    ApplyStyle(format, style);
    formats_.emplace_back(style, format);
    return format;
  }

  std::unique_ptr<lxw_workbook, decltype(&lxw_workbook_free)> book_;
  std::vector<std::pair<CellStyle, lxw_format*>> formats_;
};

}  // namespace

QByteArray XlsxBytes(const Workbook& workbook) {
  Require(!workbook.empty());
  // The library writes only to a file, in the system's folder for temporary files, which may lie on a full drive.
  const QTemporaryDir scratch;
  if (!scratch.isValid()) {
    if (FoundNoRoom() || DriveIsFull(QDir::tempPath())) throw RunError(kDiskFull, QDir::tempPath());
    throw RunError(kSpreadsheetError);
  }
  // Declared after the folder, so that the file is closed before the folder is removed.
  QFile file(scratch.filePath("workbook.xlsx"));

  const DecimalPoint decimalPoint;
  try {
    XlsxFile xlsx(file.fileName());
    for (const Sheet& sheet : workbook) xlsx.Add(sheet, &sheet == &workbook.back());
    xlsx.Close();
  } catch (const RunError&) {
    // Require throws the same error whatever the cause, so a lack of room has to be looked for
    // here.
    if (FoundNoRoom() || DriveIsFull(scratch.path())) throw RunError(kDiskFull, file.fileName());
    throw;
  }

  Require(file.open(QIODevice::ReadOnly));
  QByteArray bytes = file.readAll();
  // readAll does not report an error, so a short read shows only in the size.
  Require(bytes.size() == file.size());
  return bytes;
}

}  // namespace lumbo
