#pragma once

#include <optional>

#include "common/folder_tree.h"
#include "logs/stores.h"
#include "platform/files.h"

// An inserted log is kept in its category's folder. Its name does not say whose it is: Q1AAA and Q1AAA/P both arrive
// as "2EU_Q1AAA.edi". The call in its header does.
namespace lumbo::logs {

// Where a log of this name is to be stored: under that name, unless another station's log has it.
QString PlaceForStoredLog(Files& files, const FolderTree& folders, const Station& station, const QString& logFileName);

// The path of the station's stored log.
std::optional<QString> FindStoredLog(Files& files, const FolderTree& folders, Category category, const QString& call);

}  // namespace lumbo::logs
