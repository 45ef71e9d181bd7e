/*
 * Turns a RunError into the Italian text that the operator reads, and wraps actions so that a
 * failure ends in such a text. Attempt and RunGuarded catch the error, build the message with
 * UnexpectedErrorText and show it through the prompts. DiskFullText, FailedFileText and
 * MissingDepositText return additions that are empty when they do not apply. Because DiskFullText
 * already names the file of a full disk, the other two stay silent for that number.
 */
#include "common/failure.h"

#include <QDir>

#include "common/version.h"
#include "platform/platform.h"

namespace lumbo {

// The number alone does not tell the operator that the disk is full, nor which file did not fit.
QString DiskFullText(const RunError& error) {
  if (error.Number != kDiskFull) return {};
  return "\r Il disco è pieno" +
         (error.Path.isEmpty() ? QString()
                               : ": non è stato possibile scrivere " + QDir::toNativeSeparators(error.Path)) +
         ".\r Libera spazio sul disco e ripeti l'operazione.";
}

QString UnexpectedErrorText(const RunError& error, const QString& tag, const QString& lineWords) {
  return " errore imprevisto numero: " + QString::number(error.Number) + lineWords + QString::number(error.Line) + tag +
         ProgramVersionText + DiskFullText(error);
}

QString UnversionedErrorText(const RunError& error, const QString& tag, const QString& lineWords) {
  return " errore imprevisto numero: " + QString::number(error.Number) + lineWords + QString::number(error.Line) + tag +
         DiskFullText(error);
}

QString ErrorNumberWords(int number) {
  return "errore " + QString::number(number) + (number == kDiskFull ? ": il disco è pieno" : "");
}

QString FailedFileText(const RunError& error) {
  if (error.Path.isEmpty() || error.Number == kDiskFull) return {};
  return "\r File : " + QDir::toNativeSeparators(error.Path);
}

QString MissingDepositText(Files& files, const QString& depositDir, const RunError* failure) {
  if (failure && failure->Number == kDiskFull) return {};  // its own text names the folder, and the setting is right
  // The slash keeps a sibling folder whose name merely begins like depositDir from counting as a
  // part of it.
  if (failure && failure->Path != depositDir && !failure->Path.startsWith(depositDir + '/')) return {};
  if (files.FolderExists(depositDir)) return {};
  return "\r La directory dei file annuali è assente: " + QDir::toNativeSeparators(depositDir) +
         "\r Controlla DepositRoot in settings.ini.";
}

// An exception that is not a RunError passes through to the caller, without a message and without
// a return value.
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
    // Such an exception has no error number of its own, so kInternalError stands in to fit the
    // same message.
    platform.Operator.Tell(UnexpectedErrorText(RunError(kInternalError), tag));
  }
}

}  // namespace lumbo
