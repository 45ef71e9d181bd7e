#pragma once

#include <memory>

#include "common/options.h"
#include "common/ui/window.h"

namespace Ui {
class FT8_00_Cnf;
}

namespace lumbo::app {

// Shows how the check is configured. As designed, the form shows the defaults.
class FT8_00_Cnf : public Window {
  Q_OBJECT

 public:
  explicit FT8_00_Cnf(Platform& platform);
  ~FT8_00_Cnf() override;

  void ShowOptions(const Options& options);

 private:
  std::unique_ptr<Ui::FT8_00_Cnf> ui_;
};

}  // namespace lumbo::app
