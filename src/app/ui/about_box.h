#pragma once

#include <memory>

#include "app/version_check.h"
#include "common/ui/window.h"

namespace Ui {
class FT8_17_info;
}

namespace lumbo::app {

class FT8_17_info : public Window {
  Q_OBJECT

 public:
  explicit FT8_17_info(Platform& platform);
  ~FT8_17_info() override;

  // What the version check found. It shows until the box is first closed.
  void ShowNews(const VersionNews& news);

 private:
  void ShowHeading(const QString& title, QColor background, const QString& versions = {});

  std::unique_ptr<Ui::FT8_17_info> ui_;
};

}  // namespace lumbo::app
