#pragma once

#include <QStringList>

#include "common/text.h"

namespace lumbo {

// The rows (without a header) in descending order of the number in `key`.
//
// It is an exchange sort, and the order in which it leaves ties is published: A5 B5 C7 D9 gives D C A B. No library
// sort gives that order.
QStringList SortRankingRows(const QStringList& rows, Column key);

}  // namespace lumbo
