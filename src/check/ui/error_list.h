#pragma once

#include <QObject>

#include "common/ui/row_list.h"
#include "platform/platform.h"

class QPushButton;

namespace lumbo::check {

// The error report of the log under check, laid over the ranking. Each panel has a button that shows and hides it.
class ErrorList : public QObject {
 public:
  ErrorList(Platform& platform, RowList* List_errori, QPushButton* vis_err, QPushButton* vis_err2);

  // For a new check.
  void SetReport(const QString& path);
  // Because it is out of date.
  void Hide();

 private:
  struct Switch {
    QPushButton* Button;
    QString ShowCaption;
    QString HideCaption;

    void Offer(bool hiding) const;
  };

  void Toggle(const Switch& pressed);
  void load_error_list();

  Platform& platform_;
  RowList* list_;
  Switch onLocatorPanel_;
  Switch onUniquePanel_;
  QString path_;
};

}  // namespace lumbo::check
