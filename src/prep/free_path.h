#pragma once

#include <QSet>

#include "platform/files.h"

namespace lumbo::prep {

// Where these bytes can be written without losing a file: the path, or else the first numbered variant of it
// ("name (2).edi") that holds nothing or just the same bytes, and is not among the paths that a run has already given
// out (case-folded): two equal files of one run are two files.
QString FreePath(Files& disk, const QString& path, const QByteArray& bytes, const QSet<QString>& taken = {});

}  // namespace lumbo::prep
