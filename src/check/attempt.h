#pragma once

#include "common/failure.h"

namespace lumbo::check {

inline const QString kInWords = QStringLiteral(" in : ");

// The tag of a procedure that is known by its number.
inline QString AuthorTag(const QString& number) { return number + " Contatta l' autore del software_"; }

}  // namespace lumbo::check
