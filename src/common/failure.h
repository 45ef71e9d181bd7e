#pragma once

#include <QString>

#include <functional>

#include "platform/prompts.h"
#include "platform/run_error.h"

namespace lumbo {

class Files;
struct Platform;

inline const QString kInWords = QStringLiteral(" in : ");
inline const QString kAtLineWords = QStringLiteral(" nella linea : ");

// The tag of a procedure that is known by its number.
inline QString AuthorTag(const QString& number) { return number + " Contatta l' autore del software_"; }

// " errore imprevisto numero: 75 in : 230", the tag that names the procedure, and the version.
QString UnexpectedErrorText(const RunError& error, const QString& tag, const QString& lineWords = kInWords);
// The same for the procedures that do not name the version.
QString UnversionedErrorText(const RunError& error, const QString& tag, const QString& lineWords = kAtLineWords);

// The lines that tell a full disk, and the file that did not fit; the empty text for any other failure. The
// unexpected-error texts end with them.
QString DiskFullText(const RunError& error);
// "\r File : " and the file of the failure, so that the manager knows which one to look at; the empty text if the
// failure names no file, or if the message's disk-full line has named it already.
QString FailedFileText(const RunError& error);

// "errore 61: il disco è pieno", or "errore " and another number: the number alone does not tell a full disk.
QString ErrorNumberWords(int number);

// "\r La directory dei file annuali è assente: " and the folder, with where it is set, if the annual deposit's folder
// is not there and the failure, if any, is of the folder or of a file in it and no full disk; else the empty text. Such
// a failure tells only a number, which does not say what to mend.
QString MissingDepositText(Files& files, const QString& depositDir, const RunError* failure = nullptr);

// Runs an action that reports its own failure, so that whoever called it can go on. Returns whether it succeeded.
bool Attempt(Prompts& prompts, const QString& tag, const std::function<void()>& action,
             const QString& lineWords = kAtLineWords);

// The wrapper around every handler, so that no exception reaches the event loop. A failure shows the unexpected-error
// message with this tag; ProgramEnd ends the program.
void RunGuarded(Platform& platform, const QString& tag, const std::function<void()>& handler);

}  // namespace lumbo
