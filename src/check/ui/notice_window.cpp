#include "check/ui/notice_window.h"

#include "ui_notice_window.h"

namespace lumbo::check {

// Over the ranking list, which rests while a log is being checked.
FT8_23_avv::FT8_23_avv(Platform& platform, QWidget& owner)
    : SideWindow(platform, CloseBox::Present, owner, {40, 425}), ui_(std::make_unique<Ui::FT8_23_avv>()) {
  ui_->setupUi(this);
}

FT8_23_avv::~FT8_23_avv() = default;

void FT8_23_avv::ShowRows(QStringList rows) {
  ui_->List_avvisi->SetRows(std::move(rows));
  ShowAside();
}

}  // namespace lumbo::check
