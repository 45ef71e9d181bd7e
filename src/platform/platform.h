#pragma once

#include <functional>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/network.h"
#include "platform/prompts.h"
#include "platform/settings.h"

namespace lumbo {

// What the machine provides. `main` builds one from the real things, a test from its own.
struct Platform {
  Files& Disk;
  Prompts& Operator;
  Clock& Time;
  Network& Internet;
  Machine& Computer;
  Settings Config;
  // Called by the wrapper that catches ProgramEnd, and by nothing else.
  std::function<void()> EndProgram;
};

}  // namespace lumbo
