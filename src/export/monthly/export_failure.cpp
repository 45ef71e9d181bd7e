/*
 * Turns a failed monthly export into messages for the operator and decides whether the program can
 * go on. ReportExportFailure first hands a spreadsheet error to ReportNotSaved, then asks
 * FatalText whether the failure ends the program. Whatever is left gets its messages and a rescue
 * copy of the unfinished workbook, and control returns to the export. The choice rests on the
 * error's number and, in two cases, on the label of the step where it arose.
 */
#include "export/monthly/export_failure.h"

#include "common/failure.h"
#include "common/version.h"
#include "export/publishing.h"

namespace lumbo::exports {
namespace {

constexpr int kSpreadsheetNotInstalled = 429;
constexpr int kLineOfFirstWindow = 29;
constexpr int kLineOfVersionTest = 1111;

constexpr const char* kRestart = "\r programma terminato. Riavvia e ripeti";
constexpr const char* kMissingSheet =
    " Probabilmente ci sono delle istanze aperte di excel\r"
    " oppure il programma fa riferimento a un foglio che non esiste.\r";

// The message of a failure that ends the program; the empty text for any other.
QString FatalText(const RunError& error) {
  // This is the failure label carried by the error, such as 4030 for saving the monthly workbook,
  // not a line of a source file.
  const QString line = " riga " + QString::number(error.Line);
  switch (error.Number) {
    case kPermissionDenied:
      return " Accesso negato al file. ( il file è aperto da altro prog.)\r"
             " Chiudi il programma che impegna il file :" +
             NameOf(error.Path) + "\r Errore 70 " + line + "\r Programma terminato. Riavvia e ripeti";
    case kSpreadsheetGone:
      return " Probabilmente excel è stato chiuso e non è \r possibile prelevare informazioni.  err 462" + line +
             kRestart;
    case kObjectMissing:
      // The same error number has two explanations: label 29 speaks of a spreadsheet program left
      // running, any other label of a missing sheet.
      return QString(error.Line == kLineOfFirstWindow
                         ? " Il programma excel è stato avviato prima dell' esecuzione di questo\r"
                           " programma ma non è stato chiuso. Chiudere tutte le istanze di excel.\r"
                         : kMissingSheet) +
             " errore numero 91 " + line + kRestart;
    case kSpreadsheetNotInstalled:
      return " Impossibile proseguire. sono stati cancellati alcuni valori nel registro\r"
             " di automatizzazione nel registro di windows ,forse a causa di qualche \r"
             " disinstallazione di qualche programma, non sono reperibili alcunifil e comuni.\r"
             " Assicurati che sia installato e funzionante il programma excel\r"
             " errore numero 429 " +
             line + "\r programma terminato. ";
    default:
      // Here the label decides, not the number: a failure at label 1111 with a number not handled
      // above ends the program, while elsewhere the empty text lets the caller carry on.
      if (error.Line != kLineOfVersionTest) return {};
      return " Impossibile proseguire. sono mancanti alcuni riferimenti nel registro\r"
             " di automatizzazione del registro di windows,forse a causa di qualche \r"
             " disinstallazione di qualche programma, non sono reperibili alcuni file comuni.\r"
             " errore numero -2147319779 " +
             line + "\r programma terminato. ";
  }
}

}  // namespace

void ReportExportFailure(Platform& platform, const Contest& contest, const Workbook& unfinished,
                         const RunError& error) {
  Prompts& prompts = platform.Operator;
  const QString number = QString::number(error.Number);
  const QString line = QString::number(error.Line);
  // Must come before the other cases, as it has its own way of reporting. An export without any
  // sheet ends here too, since it raises this error itself at label 3235.
  if (error.Number == kSpreadsheetError) {
    return ReportNotSaved(platform, contest, unfinished, "   riga " + line + " errore " + number);
  }
  if (const QString fatal = FatalText(error); !fatal.isEmpty()) {
    prompts.Tell(fatal);
    // Leaves before SaveForRescue, so a fatal failure keeps no rescue copy. It is thrown while the
    // export is handling the first error, so that same handler does not catch it.
    throw ProgramEnd();
  }

  const QString unexpected = " errore numero: " + number + " nella linea : " + line + " 10101 excel    ver_" +
                             ProgramVersionText + DiskFullText(error) + FailedPublishedFileText(error);
  const QString noSuchSheet = QString(kMissingSheet) +
                              " Accertati che excel all' avvio abbia tre fogli di default.\r errore numero 9  riga " +
                              line + kRestart;
  // For an out-of-range error the operator first reads about the missing sheet; the general text
  // still follows as the last message. For other errors the general text appears both before and
  // after the rescue.
  prompts.Tell(error.Number == kOutOfRange ? noSuchSheet : unexpected);
  SaveForRescue(platform, contest, unfinished, "FILE_ ERRORE_Non_terminato_");
  prompts.Tell(" ERRORE. \r file non terminato per errore imprevisto : \r \r \r \r Riga " + line + " Errore " + number);
  prompts.Tell(unexpected);
}

}  // namespace lumbo::exports
