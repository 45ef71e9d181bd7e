/*
 * Matches a text against a pattern with one character left open: "IK4XYZ" open at position 2
 * accepts "IKXYZ" and "IK55XYZ".
 */
#include "check/log_check/wildcard.h"

namespace lumbo::check {

bool MatchesWithWildcardAt(QStringView pattern, qsizetype position, QStringView text) {
  // The length test keeps the two ends from overlapping; without it "A" would match "ABA" at
  // position 1.
  return position < pattern.size() && text.size() >= pattern.size() - 1 && text.startsWith(pattern.first(position)) &&
         text.endsWith(pattern.sliced(position + 1));
}

bool MatchesWithOneWildcard(QStringView pattern, QStringView text) {
  for (qsizetype position = 0; position < pattern.size(); ++position) {
    if (MatchesWithWildcardAt(pattern, position, text)) return true;
  }
  return false;
}

}  // namespace lumbo::check
