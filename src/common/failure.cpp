#include "common/failure.h"

#include "common/version.h"
#include "platform/platform.h"

namespace lumbo {

QString UnexpectedErrorText(const RunError& error, const QString& tag, const QString& lineWords) {
  return UnversionedErrorText(error, tag, lineWords) + ProgramVersionText;
}

QString UnversionedErrorText(const RunError& error, const QString& tag, const QString& lineWords) {
  return " errore imprevisto numero: " + QString::number(error.Number) + lineWords + QString::number(error.Line) + tag;
}

bool Attempt(Prompts& prompts, const QString& tag, const std::function<void()>& action, const QString& lineWords) {
  try {
    action();
    return true;
  } catch (const RunError& error) {
    prompts.Tell(UnexpectedErrorText(error, tag, lineWords));
    return false;
  }
}

void RunGuarded(Platform& platform, const QString& tag, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const ProgramEnd&) {
    platform.EndProgram();
  } catch (const RunError& error) {
    platform.Operator.Tell(UnexpectedErrorText(error, tag));
  } catch (const std::exception&) {
    platform.Operator.Tell(UnexpectedErrorText(RunError(kInternalError), tag));
  }
}

}  // namespace lumbo
