/*
 * Declares the prompts that ask through Qt's message, input and file dialogs, with the program's
 * title standing in where a caller gives none.
 */
#pragma once

#include "platform/prompts.h"

namespace lumbo {

// Prompts as modal dialogs over the active window.
class DialogPrompts : public Prompts {
 public:
  explicit DialogPrompts(QString programTitle) : programTitle_(std::move(programTitle)) {}

  Answer Show(const Message& message) override;
  QString Input(const QString& prompt, const QString& title, const QString& proposal) override;
  // No value when the operator cancels.
  std::optional<QString> ChooseFile(const FileRequest& request) override;

 private:
  QString TitleOr(const QString& title) const { return title.isEmpty() ? programTitle_ : title; }

  QString programTitle_;
};

}  // namespace lumbo
