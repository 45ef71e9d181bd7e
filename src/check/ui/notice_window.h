#pragma once

#include <memory>

#include "check/ui/side_window.h"

namespace Ui {
class FT8_23_avv;
}

namespace lumbo::check {

// Shows what a search has found.
class FT8_23_avv : public SideWindow {
 public:
  FT8_23_avv(Platform& platform, QWidget& owner);
  ~FT8_23_avv() override;

  void ShowRows(QStringList rows);

 private:
  std::unique_ptr<Ui::FT8_23_avv> ui_;
};

}  // namespace lumbo::check
