#pragma once

#include <QWidget>

#include <memory>
#include <optional>

#include "common/category.h"

class QPushButton;

namespace Ui {
class BandChoice;
}

namespace lumbo::check {

// The three band buttons: red while a band has unchecked rows, green when it has none.
class BandChoice : public QWidget {
  Q_OBJECT

 public:
  explicit BandChoice(QWidget* parent = nullptr);
  ~BandChoice() override;

  // Shows the panel with no band pressed.
  void Offer();
  // A band of which nothing is known keeps its colour.
  void ShowUnfinished(const PerCategory<std::optional<bool>>& unfinished);
  void HideFileButton();

 signals:
  void BandChosen(lumbo::Category category);
  void FileRequested();
  void Dismissed();

 private:
  void Press(std::optional<Category> band);

  std::unique_ptr<Ui::BandChoice> ui_;
  PerCategory<QPushButton*> buttons_;
};

}  // namespace lumbo::check
