/*
 * Turns clicks on the band buttons, the file button and the exit button into signals, and leaves
 * it to the receiver to load a ranking or hide the panel. Press runs before the signal, so the
 * buttons already show the choice.
 */
#include "check/ui/band_choice.h"

#include "common/ui/controls.h"
#include "ui_band_choice.h"

namespace lumbo::check {

BandChoice::BandChoice(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::BandChoice>()) {
  ui_->setupUi(this);
  buttons_ = {{ui_->Option3, ui_->Option5, ui_->Option7}};
  for (const Category category : kCategories) {
    connect(buttons_[category], &QPushButton::clicked, this, [this, category] {
      Press(category);
      emit BandChosen(category);
    });
  }
  connect(ui_->primo_carico, &QPushButton::clicked, this, [this] {
    Press(std::nullopt);
    emit FileRequested();
  });
  connect(ui_->exit_frame_caricacla, &QPushButton::clicked, this, &BandChoice::Dismissed);
}

BandChoice::~BandChoice() = default;

void BandChoice::Offer() {
  Press(std::nullopt);
  show();
  raise();
}

void BandChoice::ShowUnfinished(const PerCategory<std::optional<bool>>& unfinished) {
  // Hidden first, then shown again by a band that is waiting, so it stays hidden when none is.
  ui_->La_info->hide();
  for (const Category category : kCategories) {
    const std::optional<bool> waiting = unfinished[category];
    if (!waiting) continue;
    SetBackColor(buttons_[category], *waiting ? kRed : kGreen);
    if (*waiting) ui_->La_info->show();
  }
}

void BandChoice::HideFileButton() { ui_->primo_carico->hide(); }

void BandChoice::Press(std::optional<Category> band) {
  // An empty optional equals no category, so std::nullopt releases all the buttons.
  for (const Category category : kCategories) buttons_[category]->setChecked(category == band);
}

}  // namespace lumbo::check
