#pragma once

#include "platform/files.h"

namespace lumbo::prep {

// Where these bytes can be written without losing a file: the path, or else the first numbered variant of it
// ("name (2).edi") that holds nothing or just the same bytes.
QString FreePath(Files& disk, const QString& path, const QByteArray& bytes);

}  // namespace lumbo::prep
