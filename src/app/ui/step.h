#pragma once

namespace lumbo::app {

// The menu items that begin a piece of work.
enum class Step {
  Convert,        // 0
  Recompute,      // 1
  Rename,         // 2
  Insert,         // 3
  Check,          // 4
  Multipliers,    // 5
  MonthlyExport,  // 6
  Deposit,        // 7
  Annual,         // 8
  Statistics,
  // The hidden microwave menu.
  Overall,
  OverallExport,
  OverallAnnual,
};

}  // namespace lumbo::app
