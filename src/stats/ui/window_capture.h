#pragma once

#include <QImage>
#include <QObject>

#include <memory>

#include "common/contest.h"
#include "common/ui/handlers.h"

class QPrinter;

namespace Ui {
class FT8_09_statistica;
}

namespace lumbo::stats {

// As large as one page allows, from its top left corner; the page is turned to suit. Throws RunError if there is no
// picture or the printer does not take it.
void PrintPictureFitted(QPrinter& printer, const QImage& picture);

// The three hidden buttons that take a picture of the window, save it and print it.
class WindowCapture : public QObject {
 public:
  WindowCapture(Platform& platform, const Contest& contest, Ui::FT8_09_statistica& form, QWidget* window);
  ~WindowCapture() override;

  // The default printer. It is looked for only when needed, since that can take long.
  QPrinter& Printer();

 private:
  void CaptureWholeWindow();
  void Save();
  void Print();

  Platform& platform_;
  const Contest& contest_;
  Ui::FT8_09_statistica& form_;
  QWidget* window_;
  Handlers handlers_;
  QImage picture_;
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace lumbo::stats
