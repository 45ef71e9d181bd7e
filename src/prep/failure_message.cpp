/*
 * Words a RunError for the operator, and turns one thrown by a piece of work into a shown message
 * and false.
 */
#include "prep/failure_message.h"

#include "common/failure.h"

namespace lumbo::prep {

QString UnexpectedErrorMessage(const RunError& error) {
  return UnexpectedErrorText(error, kContactTheAuthor, " nella linea : ");
}

bool TellingFailure(Prompts& prompts, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const RunError& error) {
    prompts.Tell(UnexpectedErrorMessage(error));
    return false;
  }
}

}  // namespace lumbo::prep
