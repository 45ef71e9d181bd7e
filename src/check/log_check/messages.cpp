/*
 * Words what a check has to tell the operator, in Italian, with \r as the line break. The Warn and
 * Tell functions return after showing their text, so the check can go on, while the End functions
 * throw ProgramEnd once the operator has been told. The FailureText functions show nothing
 * themselves: they give RunStage in LogCheck the text for a RunError.
 */
#include "check/log_check/messages.h"

#include "common/call.h"
#include "common/edi.h"
#include "common/failure.h"
#include "common/locator.h"
#include "platform/path.h"

namespace lumbo::check {
namespace {

QString InvalidLocatorText(const BandQso& qso, Occasion occasion) {
  // The text quotes the locator from the stored line, while WarnOfInvalidLocator tests
  // qso.Locator.
  const QString start = " il locatore " + Field(qso.Line, logs::qso_library::kLocator);
  const QString digits = " non ci possono essere numeri oltre ai due centrali, verifica la lettera O con lo zero \r";
  const QString digitsAndLetters =
      " è SBAGLIATO  controlla numeri e lettere\r" + digits + " le lettere valide sono da AA a XX, non validi Y e Z\r";
  // Only this text gives the QSO's number and call, since no list of findings shows the QSO yet.
  // All three texts advise accepting a QSO whose points were already taken off when the log was
  // entered, so that they are not taken off twice.
  if (occasion == Occasion::Reading) {
    return start + " del QSO n° " + QString::number(qso.Number) + " di " + Fit(qso.Worked, kLongestCall) +
           digitsAndLetters +
           " IL PUNTEGGIO E' STATO DECURTATO IN INSERIMENTO LOG, se il qso non viene visualizzato è perchè,\r"
           " nessuno ha collegato questo call in questo locatore ERRATO\r"
           " verifica se nei prossimi controlli il medesimo qso è presente nelle finestre degli errori,\r"
           " in questo caso consideralo qso valido per non togliere 2 volte il punteggio";
  }
  if (occasion == Occasion::Doubt) {
    return start + digitsAndLetters +
           " Verifica se il qso è stato decurtato in inserimento log , in questo caso consideralo qso valido perchè "
           "già tolti i punti del qso\r"
           " con questo locatore errato non si potranno fare delle ricerche di altri call su questo locatore "
           "inesistente";
  }
  return start + " è SBAGLIATO \r" + digits +
         "      \r"
         " IL PUNTEGGIO E' GIA' STATO DECURTATO IN ''INSERIMENTO LOG''\r"
         " \r"
         " considera il qso valido per non togliere 2 volte il lo stesso punteggio";
}

}  // namespace

void WarnOfInvalidLocator(Prompts& prompts, const BandQso& qso, Occasion occasion) {
  // Callers need no test of their own: a valid locator ends the call in silence.
  if (LocatorIsValid(qso.Locator)) return;
  prompts.Show({.Text = InvalidLocatorText(qso, occasion), .Title = " LOCATORE ERRATO", .Sign = Icon::Critical});
}

void TellSelfQso(Prompts& prompts, const QString& call) {
  prompts.Tell(" Il call " + call +
               " è uguale al dichiarante. \r"
               "    \r"
               " Non è possibile inserire SE STESSI nel log. \r"
               " Il qso sarà considerato ERROR CALL. ");
}

void TellOperatingTime(Prompts& prompts, const QString& call, const OperatingTime& time) {
  // A single arg call with all five values fills the places in one pass, so nothing inside a value
  // is taken for a place. Hours and minutes are not padded: 5 minutes reads "5".
  prompts.Tell(QString(" il tempo intercorso fra il primo qso e\r"
                       " l'ultimo qso del contest è stato di: \r"
                       " \r"
                       "     %1 ore  e  %2  minuti\r"
                       " \r"
                       "      call = %3\r"
                       "      primo  qso ore :%4\r"
                       "      ultimo qso ore :%5")
                   .arg(QString::number(time.Hours), QString::number(time.Minutes), call, time.First, time.Last));
}

void TellLogNotFound(Prompts& prompts) {
  prompts.Tell(
      "                    OPSSSS   c'è un problema . \r"
      "         NON sono stati trovati i qso del call in esame.\r"
      "  controlla nel file somma_qso.qso o se il nome del file è: categoria-call.EDI e nulla altro");
}

void EndForMissingEntrants(Prompts& prompts) {
  prompts.Tell(
      " attenzione un file del programma è mancante.\r"
      " si tratta della lista dei partecipanti creata durante \r"
      " l' introduzione dei log. impossibile proseguire.\r"
      " Programma terminato.");
  throw ProgramEnd();
}

void EndForGarbledTime(Prompts& prompts, const TimedQso& qso) {
  const QString time = edi::FieldOf(qso.Line, edi::kTime).toString();
  // Taking the sections from 1 on leaves out the line's first field.
  prompts.Tell(" il qso :  " + qso.Line.section(edi::kSeparator, 1) +
               " contiene un carattere che NON è un numero nel campo dell' ora  '" + time + "'");
  // Both wordings give the same advice; whether GarbledPlace gives 0 only picks between them.
  prompts.Tell(GarbledPlace(time) == 0
                   ? " Soluzione : cancella il log, correggilo, rileggi il log e prosegui con i controlli"
                   : " Soluzione : cancella il log, correggi il log , rileggi il log e prosegui con i controlli");
  // The end of the line names the log to correct; a line shorter than kLongestCall would be shown
  // whole.
  prompts.Tell(" spiacente ma il programma NON può proseguire, il log da correggere è di " +
               qso.Line.right(kLongestCall));
  throw ProgramEnd();
}

QString StartFailureText(const RunError& error) {
  const QString text = UnexpectedErrorText(error, AuthorTag("  29"), kAtLineWords);
  // The file is named only if the error carries a path, as the one that ListDoubts throws for an
  // absent library does.
  return error.IsMissing() && !error.Path.isEmpty() ? text + "\r manca il file: " + NameOf(error.Path) : text;
}

QString TimeFailureText(const RunError& error) {
  // A file that is not found gets a text of its own, without a line.
  if (error.Number == kFileNotFound) return " ERRORE non previsto in 'control time'  ";
  return UnexpectedErrorText(error, AuthorTag("   32"), kAtLineWords);
}

QString UniqueFailureText(const RunError& error) {
  if (error.Number == kFileNotFound) return " ERRORE. File NON trovato in 'UNICI'  riga " + QString::number(error.Line);
  return UnexpectedErrorText(error, AuthorTag("  33"), kAtLineWords);
}

}  // namespace lumbo::check
