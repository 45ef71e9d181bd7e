#pragma once

#include <QString>

#include <optional>

namespace lumbo {

enum class Icon { None, Information, Question, Exclamation, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

// Plain text whose lines are joined by "\r". Without a title the box shows the program's.
struct Message {
  QString Text;
  QString Title;
  Buttons Choices = Buttons::Ok;
  Icon Sign = Icon::None;
  std::optional<Answer> Default;  // the first button when not given
};

struct FileRequest {
  QString Title;
  QString Start;   // a folder, or a proposed file
  QString Filter;  // as "Log EDI (*.edi)"
  bool ForSaving = false;
};

// Everything that the program says to the operator or asks of them. Each call waits for the answer.
class Prompts {
 public:
  virtual ~Prompts() = default;

  virtual Answer Show(const Message& message) = 0;
  // Cancel gives the empty text.
  virtual QString Input(const QString& prompt, const QString& title, const QString& proposal) = 0;
  virtual std::optional<QString> ChooseFile(const FileRequest& request) = 0;

  void Tell(const QString& text, Icon icon = Icon::None) { Show({.Text = text, .Sign = icon}); }
  // Whether the answer is Yes.
  bool Confirm(const QString& text, const QString& title = {}, Buttons choices = Buttons::YesNo) {
    return Show({.Text = text, .Title = title, .Choices = choices}) == Answer::Yes;
  }
};

}  // namespace lumbo
