#pragma once

#include <QString>

namespace lumbo::prep {

// The tag of the three windows in the unexpected-error message.
inline const QString kContactTheAuthor = QStringLiteral("     Contatta l' autore del software_");

}  // namespace lumbo::prep
