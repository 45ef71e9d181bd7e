#pragma once

#include <QSet>

#include "road/rough_road.h"

// How the files of a leg that was disturbed are compared with those of the same leg undisturbed.
namespace lumbo::test {

// What must not depend on how often a step was tried, or when.
QString Essence(const QString& path, const QByteArray& bytes);
// What a failed export had built, the ranking as the last scoring found it, and the logs that the last run refused.
bool TellsOfAnAttempt(const QString& path);
// A journal of a change that is still open, or the former bytes that it keeps.
bool IsJournal(const QString& path);
// The files but those that tell of an attempt that are not in both with the same essence.
QStringList DifferingFiles(const FileSet& files, const FileSet& due);
void ExpectSameFiles(const FileSet& files, const FileSet& due);
// The station and the day of every EDI log, wherever it lies.
QSet<QString> LogsIn(const FileSet& files);

}  // namespace lumbo::test
