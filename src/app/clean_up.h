#pragma once

#include "common/folder_tree.h"
#include "platform/platform.h"

// The two ways out of the program. Each removes the work files that the steps leave behind, then throws ProgramEnd.
namespace lumbo::app {

// The button: returns if the operator thinks better of it.
void AskAndExit(Platform& platform, const FolderTree& folders);

// The menu item: no question, no message, a shorter clean-up.
[[noreturn]] void ExitAtOnce(Files& files, const FolderTree& folders);

}  // namespace lumbo::app
