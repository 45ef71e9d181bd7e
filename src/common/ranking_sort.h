#pragma once

#include <QStringList>

#include <functional>

#include "common/text.h"

namespace lumbo {

// The rows (without a header) in descending order of the number in `key`.
//
// It is an exchange sort, and the order in which it leaves ties is published: A5 B5 C7 D9 gives D C A B. No library
// sort gives that order.
QStringList SortRankingRows(const QStringList& rows, Column key);
// The same, for rows whose key does not stand at one column in every row.
QStringList SortRankingRows(const QStringList& rows, const std::function<double(const QString& row)>& keyOf);

}  // namespace lumbo
