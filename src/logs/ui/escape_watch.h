#pragma once

#include <QObject>

namespace lumbo::logs {

// Lets ESC stop a long run. While it lives it notes the key, in whichever window it is pressed.
class EscapeWatch : public QObject {
 public:
  EscapeWatch();

  // Looks at the input that has piled up and repaints the windows. Other keys and clicks are thrown away, so that
  // nothing starts in the middle of the run.
  bool WasPressed();

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  bool pressed_ = false;
  bool discardsInput_ = false;
};

}  // namespace lumbo::logs
