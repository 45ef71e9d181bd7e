#pragma once

#include <optional>

#include "common/contest.h"
#include "platform/platform.h"

namespace lumbo::logs {

// The category's contest day as yymmdd. When its file is missing or holds no day, the operator is asked and the answer
// is kept there. Nothing if they give up.
std::optional<QString> ContestDay(Platform& platform, const Contest& contest, Category category);

}  // namespace lumbo::logs
