#pragma once

#include <QStringList>

#include <vector>

#include "platform/files.h"

// Routines for rankings laid out in other columns, such as one by club section. No step calls them.
namespace lumbo::ranking {

struct NamedText {
  QString Name;
  QString Text;

  bool operator==(const NamedText&) const = default;
};

// What stands before the first "/", as a call field.
QString StripPortableSuffixAlt(const QString& call);

// Of every line: the call without its suffix, and the score of columns 77 to 82.
std::vector<NamedText> ReadMonthlyAltColumns(Files& files, const QString& path);
// Of every line: a club section's name of 20 columns, and the score of columns 33 to 39.
std::vector<NamedText> ReadSectionLikeFile(Files& files, const QString& path);
// Of every line: the section's name, and the whole line.
std::vector<NamedText> ReadAnnualFileWide(Files& files, const QString& path);

// Rewrites the file with every row cut to this width.
void CutAnnualRows(Files& files, const QString& path, qsizetype width);

}  // namespace lumbo::ranking
