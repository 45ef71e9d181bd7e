#pragma once

#include "common/failure.h"
#include "platform/prompts.h"

namespace lumbo::check {

inline const QString kInWords = QStringLiteral(" in : ");
inline const QString kAtLineWords = QStringLiteral(" nella linea : ");

// The tag of a procedure that is known by its number.
inline QString AuthorTag(const QString& number) { return number + " Contatta l' autore del software_"; }

// Runs an action that reports its own failure, so that whoever called it can go on. Returns whether it succeeded.
template <class Action>
bool Attempt(Prompts& prompts, const QString& tag, Action&& action, const QString& lineWords = kAtLineWords) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const RunError& error) {
    prompts.Tell(UnexpectedErrorText(error, tag, lineWords));
    return false;
  }
}

}  // namespace lumbo::check
