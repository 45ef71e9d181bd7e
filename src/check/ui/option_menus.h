#pragma once

#include <vector>

#include "common/options.h"
#include "common/ui/handlers.h"
#include "platform/prompts.h"

namespace Ui {
class FT8_02_Controlli;
}

namespace lumbo::check {

// The check window's menu items that turn the switches of the check on and off.
class OptionMenus {
 public:
  OptionMenus(Options& options, Prompts& prompts) : options_(options), prompts_(prompts) {}

  void Connect(const Ui::FT8_02_Controlli& form, Handlers& handlers);
  void ShowTicks();

 private:
  struct Item {
    QAction* Action;
    bool* Switch;
    bool TickedWhen = true;
  };

  void Toggle(bool& option);

  Options& options_;
  Prompts& prompts_;
  std::vector<Item> items_;
  bool passNext_ = false;  // a tick and nothing more
};

}  // namespace lumbo::check
