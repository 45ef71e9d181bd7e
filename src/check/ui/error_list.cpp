/*
 * Shows and hides one error report list, which two buttons on different panels control. SetReport
 * only stores the path; the file is read when a button opens the list. Both buttons work on the
 * same list, so its visibility is the state they share.
 */
#include "check/ui/error_list.h"

#include <QPushButton>

#include "common/failure.h"
#include "common/ui/controls.h"
#include "common/ui/handlers.h"

namespace lumbo::check {

ErrorList::ErrorList(Platform& platform, RowList* List_errori, QPushButton* vis_err, QPushButton* vis_err2)
    : platform_(platform),
      list_(List_errori),
      onLocatorPanel_{vis_err, "Visualizza errori", "Nascondi lista errori"},
      onUniquePanel_{vis_err2, "Vis. errori", "Nasc. errori"} {
  Handlers handlers(platform, this);
  handlers.OnClick(vis_err, " vis_err   ", [this] { Toggle(onLocatorPanel_); });
  handlers.OnClick(vis_err2, " vis_err2   ", [this] { Toggle(onUniquePanel_); });
  connect(list_, &RowList::clicked, this, [this] {
    list_->hide();
    onUniquePanel_.Offer(false);
  });
}

void ErrorList::SetReport(const QString& path) {
  path_ = path;
  // Hiding the list here keeps rows of the previous report from staying on screen under the new
  // path.
  Hide();
}

void ErrorList::Hide() {
  list_->hide();
  onLocatorPanel_.Offer(false);
  onUniquePanel_.Offer(false);
}

// The caption names what the next press will do: with hiding true the button offers to hide, on
// yellow.
void ErrorList::Switch::Offer(bool hiding) const {
  Button->setText(hiding ? HideCaption : ShowCaption);
  SetBackColor(Button, hiding ? kYellow : kButtonFace);
}

void ErrorList::Toggle(const Switch& pressed) {
  // The direction comes from the list itself and not from the pressed button, so either button can
  // close what the other opened.
  const bool showing = list_->isHidden();
  if (showing) {
    Attempt(platform_.Operator, AuthorTag("    30"), [this] { AtLine(100, [this] { load_error_list(); }); });
  } else {
    list_->hide();
  }
  pressed.Offer(showing);
}

void ErrorList::load_error_list() {
  // The file is read anew at each opening. If it is absent, the operator is told and the list
  // stays hidden.
  std::optional<QStringList> lines = platform_.Disk.ReadLinesIfPresent(path_);
  if (!lines) return platform_.Operator.Tell(" NON ci sono errori da visualizzare");
  list_->SetRows(std::move(*lines));
  list_->show();
}

}  // namespace lumbo::check
