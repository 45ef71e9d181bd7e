#pragma once

#include <QStringList>

#include "platform/run_error.h"

// How the statistics order and write what they list.
namespace lumbo::stats {

// Ascending without regard to letter case, then by code.
QStringList Sorted(QStringList texts);
QStringList SortedDistinct(QStringList texts);

// A number in a report: its sign column, its digits and a blank.
QString Printed(qint64 number);

// The unexpected-error message of those handlers that do not add the program's version.
QString FailureText(const RunError& error, const QString& tail);

}  // namespace lumbo::stats
