#pragma once

#include "common/contest.h"
#include "logs/library_index.h"
#include "logs/reading/log_reader.h"
#include "platform/platform.h"

namespace lumbo::logs {

inline const QString kInsertionTag = QStringLiteral(" Marca_file3  ");

// The row with which an accepted log enters its band's ranking.
QString NewRankingRow(const Reading& log);

// Enters an accepted log into its category's stores and ranking, and moves it into the category's folder. It is all or
// nothing: after a failure, which the operator is told, every file is as it was and the result is false.
bool InsertLog(Platform& platform, const Contest& contest, LibraryIndex& library, const Reading& log);

}  // namespace lumbo::logs
