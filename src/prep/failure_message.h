#pragma once

#include <functional>

#include "platform/prompts.h"
#include "platform/run_error.h"

namespace lumbo::prep {

inline const QString kContactTheAuthor = QStringLiteral("     Contatta l' autore del software_");

// The unexpected-error message of the three windows.
QString UnexpectedErrorMessage(const RunError& error);

// Whether the work succeeded; if not, that message has been shown.
bool TellingFailure(Prompts& prompts, const std::function<void()>& work);

}  // namespace lumbo::prep
