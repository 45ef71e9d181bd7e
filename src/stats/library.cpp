/*
 * Turns the lines of a QSO library into entries that keep their source line, then finds the
 * longest QSO and the distinct locator parts among them.
 */
#include "stats/library.h"

#include <algorithm>

#include "stats/listing.h"

namespace lumbo::stats {

Library ParseLibrary(const QStringList& lines) {
  Library library;
  library.reserve(lines.size());
  for (const QString& line : lines) {
    if (!logs::qso_library::IsStruckOut(line)) library.push_back({logs::qso_library::Parse(line), line});
  }
  return library;
}

LibraryEntry LongestQso(const Library& library) {
  const auto longest = std::max_element(library.begin(), library.end(),
                                        [](const auto& left, const auto& right) { return left.Points < right.Points; });
  // max_element gives the first of equal maxima and end() for an empty library, so both that and a
  // best of 0 points give the empty entry.
  return longest != library.end() && longest->Points > 0 ? *longest : LibraryEntry{};
}

QStringList DistinctWorked(const Library& library, LocatorPart part) {
  QStringList values;
  for (const LibraryEntry& qso : library) values.append(qso.Locator.left(static_cast<qsizetype>(part)));
  return SortedDistinct(std::move(values));
}

}  // namespace lumbo::stats
