#pragma once

#include <QString>

#include <functional>

#include "platform/run_error.h"

namespace lumbo {

struct Platform;

// " errore imprevisto numero: 75 in : 230", the tag that names the procedure, and the version.
QString UnexpectedErrorText(const RunError& error, const QString& tag, const QString& lineWords = " in : ");

// The wrapper around every handler, so that no exception reaches the event loop. A failure shows the unexpected-error
// message with this tag; ProgramEnd ends the program.
void RunGuarded(Platform& platform, const QString& tag, const std::function<void()>& handler);

}  // namespace lumbo
