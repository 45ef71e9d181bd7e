#pragma once

#include <QStringList>

// How the statistics order and write what they list.
namespace lumbo::stats {

// Ascending without regard to letter case, then by code.
QStringList Sorted(QStringList texts);
QStringList SortedDistinct(QStringList texts);

// A number in a report: its sign column, its digits and a blank.
QString Printed(qint64 number);

}  // namespace lumbo::stats
