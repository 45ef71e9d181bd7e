/*
 * Turns ranking lines into name and text pairs through one shared loop, ReadEach, to which the
 * three readers pass only the function that picks the columns; no line is skipped, so a header or
 * blank line gives an entry as well.
 */
#include "ranking/annual/alternative_layouts.h"

#include "ranking/annual/annual_row.h"

namespace lumbo::ranking {
namespace {

constexpr Column kSection{1, 20};

std::vector<NamedText> ReadEach(Files& files, const QString& path, NamedText (*entryOf)(const QString& line)) {
  std::vector<NamedText> entries;
  for (const QString& line : files.ReadLines(path)) entries.push_back(entryOf(line));
  return entries;
}

}  // namespace

// Unlike StripPortableDesignator it does not look for a prefix: "Q1ABC/P" gives "Q1ABC", but
// "F/Q1ABC" gives "F".
QString StripPortableSuffixAlt(const QString& call) { return Fit(call.section('/', 0, 0), annual_row::kCall.Width); }

std::vector<NamedText> ReadMonthlyAltColumns(Files& files, const QString& path) {
  return ReadEach(files, path, [](const QString& line) {
    return NamedText{StripPortableSuffixAlt(Field(line, annual_row::kCall)), Field(line, {77, 6})};
  });
}

std::vector<NamedText> ReadSectionLikeFile(Files& files, const QString& path) {
  return ReadEach(files, path, [](const QString& line) {
    return NamedText{Field(line, kSection), Field(line, {33, 7})};
  });
}

std::vector<NamedText> ReadAnnualFileWide(Files& files, const QString& path) {
  return ReadEach(files, path, [](const QString& line) { return NamedText{Field(line, kSection), line}; });
}

void CutAnnualRows(Files& files, const QString& path, qsizetype width) {
  QStringList rows = files.ReadLines(path);
  // Rows already shorter stay as they are; nothing is padded.
  for (QString& row : rows) row.truncate(width);
  files.WriteLines(path, rows);
}

}  // namespace lumbo::ranking
