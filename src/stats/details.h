#pragma once

#include <optional>

#include "common/contest.h"
#include "platform/platform.h"
#include "stats/library.h"

// What lies behind a total. Both read the stores as they are now.
namespace lumbo::stats {

// The worked fields, squares or locators, which also go into a list file of the work folder. Nothing, and no file, if
// the band has no library.
std::optional<QStringList> ListWorked(Files& files, const Contest& contest, Category category, LocatorPart part);

// Tells who made the band's longest QSO. False, after another message, if the files cannot be read.
bool TellDxOwner(Platform& platform, const Contest& contest, Category category);

}  // namespace lumbo::stats
