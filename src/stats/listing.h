#pragma once

#include <QStringList>

// How the statistics order and write what they list.
namespace lumbo::stats {

// Each text once, in ascending order without regard to letter case.
QStringList SortedDistinct(QStringList texts);

// A number in a report: its sign column, its digits and a blank.
QString Printed(qint64 number);

}  // namespace lumbo::stats
