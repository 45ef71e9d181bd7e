#pragma once

#include <QDir>
#include <QString>

#include "platform/run_error.h"

namespace lumbo::prep {

// The tag of the three windows in the unexpected-error message.
inline const QString kContactTheAuthor = QStringLiteral("     Contatta l' autore del software_");

// The file that failed, on a line of its own after the message, so that the manager knows which one to look at.
inline QString FailedFileText(const RunError& error) {
  return error.Path.isEmpty() ? QString() : "\r file : " + QDir::toNativeSeparators(error.Path);
}

}  // namespace lumbo::prep
