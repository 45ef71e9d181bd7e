#pragma once

#include <QtGlobal>

#include <functional>

namespace lumbo {

// How a long action tells its window how far it has come. It may be called for every item; see RepaintClock.
using Progress = std::function<void(qsizetype done, qsizetype total)>;

}  // namespace lumbo
