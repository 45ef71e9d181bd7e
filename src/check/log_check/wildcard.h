#pragma once

#include <QStringView>

namespace lumbo::check {

// Whether `text` is `pattern` with the character at this position (from 0) replaced by any run of characters, or none.
bool MatchesWithWildcardAt(QStringView pattern, qsizetype position, QStringView text);
// The same at any position.
bool MatchesWithOneWildcard(QStringView pattern, QStringView text);

}  // namespace lumbo::check
