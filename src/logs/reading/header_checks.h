#pragma once

#include <QMap>

#include <optional>

#include "logs/reading/log_header.h"
#include "logs/reading/log_text.h"
#include "logs/reading/verdict.h"

// The checks that come before a log's QSOs are scored, in their order. Each gives nothing if the log passes.
namespace lumbo::logs {

// The file's name as the checks and the refusals use it: its first 35 characters, trimmed.
QString LogFileNameOf(const QString& path);
// The category that the name begins with, in either case.
std::optional<Category> CategoryOfName(const QString& logFileName);

std::optional<Verdict> CheckFileName(const QString& logFileName);
// The first line, the records line, and the date of every QSO. The contest day is yymmdd.
std::optional<Verdict> CheckLines(const LogText& text, const QString& logFileName, const QString& contestDay,
                                  const QMap<QString, QString>& otherContestDays = {});
std::optional<Verdict> CheckDigitInName(const QString& logFileName, bool foreignLogsEnabled);
std::optional<Verdict> CheckKeys(const LogText& text);
// The call and the own locator.
std::optional<Verdict> CheckStation(const LogHeader& header, bool foreignLogsEnabled);
// The other lines up to the best QSO.
std::optional<Verdict> CheckDeclarations(const LogHeader& header);

}  // namespace lumbo::logs
