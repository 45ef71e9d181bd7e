/*
 * Builds the texts that tell the operator why a log is refused or stopped, or which QSO of it has
 * a wrong locator. The callers do the judging and hand over the lines, counts or QSO block to
 * quote. Most messages go through Lines, and RecordFault is the common frame for a fault in one
 * record. Header line numbers and the place the file is moved to are often fixed words here, so a
 * change to either has to be made in these texts too.
 */
#include "logs/reading/messages.h"

#include "common/call.h"
#include "common/contest_day.h"
#include "common/text.h"

namespace lumbo::logs::messages {
namespace {

// '\r' is the line break of the messages, so one inside a quoted line would split it in two.
Message Lines(const QStringList& lines, Icon icon = Icon::None) { return {.Text = lines.join('\r'), .Sign = icon}; }

QString Plain(qint64 number) { return QString::number(number); }

// The blanks are removed after the fitting, so leading ones count towards the five characters. A
// field of blanks ends the loop as an empty string.
QString QsoCountField5(const LogHeader& header) {
  QString field = Fit(header.DeclaredValid(), 5);
  while (field.startsWith(' ')) field.remove(0, 1);
  return field;
}

// Chosen when the block has no doubles, which is why 0 doubles can be fixed words. The declared
// count appears both as written and as the number that JudgeCountAndName compared.
Message WrongCountWithoutDoubles(const QString& logFileName, const LogHeader& header, const QsoBlock& block) {
  const QString declared = Plain(LeadingInteger(header.DeclaredValid()));
  const QString records = Plain(block.RecordCount);
  return Lines({
      "                  A T T E N Z I O N E      nel log di " + logFileName,
      " I qso da inserire NON corrispondono al numero di qso dichiarati a log.",
      " i qso dichiarati validi sono : " + QsoCountField5(header) + " , i qso totali nel log sono : " + records,
      " ",
      " Nella riga 'CQSOs=' ci deve essere il numero di qso VALIDI che ci sono nel log.",
      " (per validi si intende i qso totali meno i qso ERROR e doppi).",
      "  ",
      " in pratica la riga :",
      " CQSOs=" + declared + ";1 e la riga [QSORecords;" + records + "] devono contene lo stesso numero ",
      " se non ci sono qso doppi o error.",
      "   ",
      " Il programma ha rilevato " + Plain(block.ErrorQsoCount) + " qso error e  0 qso doppi",
      "  ",
      " Nella riga 'CQSOs=" + declared,
      " deve esserci il numero di qso validi a log che sono  " + Plain(block.ValidQsoCounted()),
      " ",
      " I qso totali sono: " + records,
      " La riga [QSORecords;" + records + "]  deve contenere " + records,
      " ",
      " il log non può essere inserito. Correggi",
  });
}

Message WrongCountWithDoubles(const LogHeader& header, const QsoBlock& block) {
  // DeclaredQsos gives "1" for a missing multiplier, so a line "CQSOs=25" is quoted here as
  // "CQSOs=25;1". With 23 counted, the operator is told to replace 25 by 23.
  const auto [valid, multiplier] = header.DeclaredQsos();
  return Lines({
      " A T T E N Z I O N E  i qso da inserire NON corrispondono ai qso dichiarati.",
      " i qso dichiarati validi sono: " + QsoCountField5(header) +
          "  i qso totali nel log sono : " + Plain(block.RecordCount),
      " ma nel log c'è/ci sono " + Plain(block.DoublesDetected) + " qso doppi o qso errore ",
      Blanks(30),
      " Correggi il Log di " + Fit(header.LogCall(), kLongestCall),
      " Alla riga CQSOs=" + valid + ';' + multiplier + "      sostituisci " + Plain(LeadingInteger(valid)) +
          "   con   " + Plain(block.ValidQsoCounted()),
      " Il log non può essere inserito.",
  });
}

}  // namespace

// A line of the right length has a wrong character and is shown beside the expected one. Otherwise
// the number of characters is told, say 13 instead of 12, which also reveals a blank at the end.
Message BadFirstLine(const QString& logFileName, const QString& line) {
  return Lines({
      "                      Problemi con log di:  " + logFileName + "   ",
      " Controlla che l'intestazione sia conforme alle direttive IARU REG 1  ",
      line.size() == edi::kFirstLine.size()
          ? " riga 1 non conforme = -" + line + "- invece di -" + edi::kFirstLine + "-. Controlla il log"
          : " riga 1 non conforme = -" + line + "- ci sono " + Plain(line.size()) +
                " e non 12 caratteri. Controlla il log",
  });
}

Message ZeroRecords(const QString& logFileName, const QString& recordsLine) {
  return Lines({
      " Attenzione  ",
      " In questo log è stato dichiarato che i qso sono ZERO ",
      " controlla la riga  " + recordsLine + " del log",
      "  ",
      " NON è possibile inserire un log con ZERO qso.",
      " propritario = " + logFileName,
  });
}

// Three cases are told apart: a blank line, a line without a separator, which is no QSO, and a QSO
// whose first six characters are another day. CheckLines passes an empty whoseDay when it knows no
// other category with that day, and the hint about the band is then left out.
Message WrongQsoDate(const QString& logFileName, const QString& contestDay, const QString& line,
                     const QString& whoseDay) {
  const QString found = line.isEmpty() ? " riga vuota " : line.left(6);
  // As a mail signature after the records of a log without an end line.
  const QString whatIsFound =
      !line.isEmpty() && !line.contains(edi::kSeparator)
          ? "     tra i qso c'è una riga che non è un qso : <" + line + ">  (manca la riga [END ?)"
          : "     sul log risulta che la data del qso è : <" + LongDate(found) + " >     ";
  QStringList lines{
      "                                 ATTENZIONE                 ",
      "     nel log di  " + logFileName + " le date dei qso       ",
      "     non corrispondono ai giorni del contest.               ",
      "     ",
      "     La data del contest è :  " + LongDate(contestDay),
      whatIsFound,
      "  ",
      "     Il file sarà spostato nella directory 'log da ricontrollare'",
      "     è sarà necessario uscire e correggere il log manualmente.   ",
  };
  // A log of another band whose header names this one, as a 432 log that declares 144 MHz.
  if (!whoseDay.isEmpty()) {
    // Index 7 is the line that says where the file goes. The three lines are put in front of it
    // one after the other, at 7, 8 and 9, so adding or removing a line further up means changing
    // these numbers.
    lines.insert(7, "     Il " + LongDate(found) + " è il giorno del contest " + whoseDay + ":");
    lines.insert(8, "     il log è forse di quella banda, controlla PBand.");
    lines.insert(9, "  ");
  }
  return Lines(lines, Icon::Critical);
}

Message NameWithoutDigit() {
  return Lines({
      " ATTENZIONE,  nel nome di questo log non c'è il numero.",
      " Esci dal programma e correggi il nome del log manualmente.",
      " Inserimento annullato.",
  });
}

// RefuseHeader puts this after the faults it is given, so it names none itself.
Message ReadingInterrupted() {
  return Lines({" lettura  interrotta, controlla il file EDI esterno a questo programma",
                " il file è stato spostato nella dir 'Log da ricontrollare'"},
               Icon::Critical);
}

// KeyText gives the key without its "=", which is added here. The quoted line is empty if the log
// ended before it.
Message CutLine(edi::Key key, const QString& line) {
  return Lines({" problemi : alla riga " + Plain(edi::LineNumber(key)) + " ci deve essere " + edi::KeyText(key) +
                    "= seguito dal suo valore",
                " invece ho trovato : " + line});
}

Message NotWholeNumbers(edi::Key key, const QString& line) {
  return Lines({" problemi : alla riga " + Plain(edi::LineNumber(key)) + " (" + edi::KeyText(key) +
                    "=) ci devono essere solo numeri interi, separati da ';'",
                " invece ho trovato : " + line});
}

Message RecordsLineCut(const QString& line) {
  return Lines({" problemi : nella riga " + line + " manca il numero dei qso", " esempio corretto : [QSORecords;25]"});
}

// The 5 is fixed text and not taken from edi::LineNumber as in CutLine; like the line numbers 4,
// 29 and 36 further down, it must agree with the key's place in the header.
Message ShortOwnLocator(const QString& line) {
  return Lines({" problemi : alla riga 5 il locatore deve avere 6 caratteri", " invece ho trovato : " + line});
}

Message CallWithoutDigit() {
  return Lines({
      " ATTENZIONE il call non ha il numero.",
      " Esci dal programma e correggi il log manualmente.",
      " Inserimento annullato,",
      " File spostato in ...\\Log da ricontrollare",
  });
}

// Control characters as <01>.
QString Shown(const QString& text) {
  QString shown;
  for (const QChar c : text) {
    // toUpper is applied to the code alone, not to the text around it: U+001B becomes "<1B>", and
    // a lower case letter stays as it is.
    shown += IsControl(c) ? QString("<%1>").arg(c.unicode(), 2, 16, QChar('0')).toUpper() : QString(c);
  }
  return shown;
}

Message UnfitCall(const QString& call) {
  // A '\r' in the call would otherwise act as a line break of the message and hide what is wrong
  // with the call.
  const QString shown = Shown(call);
  return Lines({
      " ATTENZIONE il call del log (riga 4, PCall=) contiene caratteri di controllo o ';'",
      " call trovato : " + shown,
      " Esci dal programma e correggi il log manualmente.",
      " Inserimento annullato,",
      " File spostato in ...\\Log da ricontrollare",
  });
}

Message ZeroValidQsos() {
  return Lines({" sono stati dichiarati ZERO qso ", " se non ci sono qso, il log non può essere inserito. Controlla"});
}

Message PointsNotANumber(const QString& line) {
  return Lines({
      " ATTENZIONE ",
      " alla riga 29 (CQSOP=) deve comparire SOLO il numero del punteggio effettuato",
      " Questo dato NON è optional o modificabile, è calcolato dal programma utilizzato ",
      " per generare il file edi e non deve essere modificato.",
      " Questo log non può essere inserito.",
      " ",
      " In questa riga deve esserci SOLO un numero e nessun altro simbolo o lettera ",
      " esempio dati  corretti : CQSOP=43220",
      " invece è stato trovato : " + line,
  });
}

Message PointsMissing() {
  return Lines({
      " ATTENZIONE ",
      " alla riga 29 (CQSOP=) manca il numero del punteggio dichiarato.",
      " Questo dato NON è optional, è calcolato dal programma utilizzato ",
      " per generare il file edi e non deve essere mancante",
      " Questo log non può essere inserito.",
      " ",
      " Inserisci in quella riga la somma dei punti (km) dei qso del log,",
      " come la calcola il programma che lo ha scritto",
  });
}

Message AlteredLine(int number) {
  return {" errore inaspettato . probabili dati alterati riga " + Plain(number) + " nell'intestazione. Log manipolato"};
}

Message TotalMissing() {
  return Lines({
      " ATTENZIONE ",
      " alla riga 36 (CToSc=) manca il valore del punteggio totale ottenuto.",
      " Questo dato NON è optional, è calcolato dal programma utilizzato ",
      " per generare il file edi e non deve essere mancante o manomesso.",
      " Questo log non può essere inserito.",
      " ",
      " Inserisci in quella riga il valore del totale dei punti di tutti i qso",
      " File spostato in ......\\Log da ricontrollare",
  });
}

// Sent when CODXC holds something but not exactly two separators; an empty value does not lead
// here.
Message BadBestDx() {
  return Lines({
      " ATTENZIONE nel log alla riga CODXC i dati non sono corretti",
      " nella riga relativa la qso DX. CODXC=        ",
      " I dati possono essere omessi ma i 2 ;; devono esserci. ",
      " Correggi il log manualmente. Inserimento annullato",
      " ",
      " File è stato spostato in ...\\Log da ricontrollare",
  });
}

Message RecordsLineMissing() {
  return Lines({
      " Attenzione log non inseribile. ",
      " NON è stato trovata la riga contenente la parola chiave [QSORecords;....]",
      " Controlla che sia scritta correttamente senza spazi vuoti,",
      " che rispetti le maiuscole, minuscole, e che",
      " contenga il numero di qso effettivi a log",
      " ",
  });
}

Message MoreValidThanRecords() {
  return Lines({
      " Attenzione log non inseribile. ",
      " Nel log che  si sta leggendo il numero di qso dichiarati validi,",
      " sono maggiori del numero totale di qso esistenti.",
      " Questo non è posibile.",
  });
}

Message QsoWithOwnCall(const QString& call, const QString& record, qint64 number) {
  return Lines({
      "In questo log il qso con " + call + " è uguale al proprietario del log (" + call + ")",
      "    ",
      " " + record,
      "  ",
      " Non è possibile inserire SE STESSI nel log. Se è un qso da considerare errato, ",
      " è nessario segnalarlo con ERROR e non inserire lo stesso call del log.",
      " Sostituisci " + call + " con 'ERROR'     qso numero " + Plain(number),
      "  ",
  });
}

// The correction shown is made from the record itself: section takes its fields from the date to
// the call, separators included, and "; 1 ; 59;" is added where the mode and the first report
// belong.
Message QsoWithoutMode(const QString& record, qint64 number) {
  return Lines({
      "il qso n°" + SignColumn(number) + " è privo del modo di emissione.",
      " ",
      record,
      " Tra la fine del call e il primo '59' ci deve eseere un numero",
      " compreso fra i due punti e virgola. ",
      "  ",
      " esempio di correzzione: ",
      record.section(edi::kSeparator, edi::kDate, edi::kCall) + "; 1 ; 59;... qso in ssb ",
      " ",
      "LOG non valido",
  });
}

// The text says that the log goes in with the QSO's points taken off. That holds for an accepted
// log alone, so JudgeQsos and ReadLog drop it when the log is kept out. It is built without Lines
// because it needs a title.
Message BadWorkedLocator(const LoggedQso& qso, qint64 number) {
  const QString locator = qso.Locator.isEmpty() ? " non c'è il valore " : qso.Locator;
  return {.Text = "  Il locatore " + locator + " del QSO n° " + Plain(number) + " di " + qso.Call + " è SBAGLIATO.\r" +
                  Blanks(21) +
                  "\r Controlla numeri e lettere, non ci possono essere numeri oltre ai due centrali, verifica la "
                  "lettera O con lo zero 0 \r" +
                  Blanks(33) +
                  "le lettere valide sono da AA a XX, non validi Y e Z.\r"
                  " Il log verrà inserito ugualmente ma DECURTATO del punteggio con locatore errato.\r"
                  " Prendi nota del qso per verifiche sucessive, se il qso non ha altri errori non verrà visualizzato "
                  "e il punteggio finale è corretto.\r"
                  "    \r"
                  " Con questo locatore errato non si potranno fare delle ricerche di altri call su questo locatore "
                  "inesistente.\r"
                  " Controlla che non sia un qso doppio nel quale non risulta il locatore. ",
          .Title = " LOCATORE ERRATO",
          .Sign = Icon::Critical};
}

// What is wrong with one record, which refuses its log.
Message RecordFault(const QString& complaint, const QString& record) {
  // Shown makes a control character in the record visible, since that may be the very fault.
  return Lines({
      " ATTENZIONE " + complaint,
      " " + Shown(record),
      " Correggi il log manualmente. Inserimento annullato",
      " File spostato in ...\\Log da ricontrollare",
  });
}

Message TooFewFields(const QString& record, qint64 number) {
  return RecordFault("il qso n° " + Plain(number) + " ha meno campi di un qso (15, separati da ';')", record);
}

Message UnfitWorkedCall(const QString& record, qint64 number) {
  return RecordFault("il call del qso n° " + Plain(number) + " contiene caratteri di controllo", record);
}

// The fault text is joined on right after the closing quote, so the caller has to begin it with
// its own blank or comma. A record without a time field leaves nothing between the quotes.
Message BadQsoTime(const QString& record, qint64 number, const QString& fault) {
  return RecordFault("il qso n° " + Plain(number) + " ha l'ora '" +
                         record.section(edi::kSeparator, edi::kTime, edi::kTime) + "'" + fault,
                     record);
}

// JudgeQsos counts the locator messages and then clears them, so this number is what the operator
// learns of them.
Message ZeroScore(qsizetype wrongLocators) {
  return Lines({
      " ATTENZIONE il punteggio ricalcolato di questo log è ZERO: nessun qso vale dei punti.",
      " qso con il locatore sbagliato : " + Plain(wrongLocators) + ", gli altri sono doppi, ERROR o senza call.",
      " Il log non può essere inserito.",
      " File spostato in ...\\Log da ricontrollare",
  });
}

Message QsoBlockFailed() { return {" ATTENZIONE !!!   Il log ha dei problemi , inserimento annullato. "}; }

// From "[QSORecords;25]" the text after the separator is "25]", and chopped(1) takes off the
// bracket. With 23 lines up to the last end line, the operator is told to replace [25] by [23].
Message WrongRecordCount(const QString& recordsLine, qint64 found) {
  // As the file writes it: a count too large for a number must not be quoted as another.
  const QString count = recordsLine.mid(recordsLine.indexOf(edi::kSeparator) + 1).chopped(1);
  return Lines({
      " Il numero di qso dichiarato alla riga    " + recordsLine,
      " NON coincide con i qso nel log.  ",
      " qso dichiarati= " + count + "   qso letti =" + Plain(found),
      "  ",
      " sostituisci  [" + count + "] con [" + Plain(found) + "]",
      "  ",
      " Inserimento log annullato.",
      " Il log è stato spostato in ...\\Log da ricontrollare",
  });
}

Message NotRecomputed() {
  return Lines(
      {"Il file caricato non è stato processato con il ricalcolo del qrb.", "Questo log non può essere inserito."});
}

Message AlreadyInserted() { return {" log già inserito in questa categoria"}; }

// The doubles alone decide: ERROR QSOs without a double lead to the first text, which gives their
// number.
Message WrongValidCount(const QString& logFileName, const LogHeader& header, const QsoBlock& block) {
  return block.DoublesDetected == 0 ? WrongCountWithoutDoubles(logFileName, header, block)
                                    : WrongCountWithDoubles(header, block);
}

// The name's code is shown as written, while CategoryOfName compares it in upper case: a name that
// begins with "2eu" appears as [2eu] and is not wrong for that.
Message NameAgainstCategory(const QString& logFileName, const QString& category) {
  return Lines({
      " La categoria DICHIARATA nel file è diversa da quella indicata nel NOME del file",
      " Categoria dichiarata =  [" + category + "] categoria nel nome file = [" + logFileName.left(3) + "]",
      " inserimento del file annullato.  Esci e correggi.",
      "  ",
      " Il file sarà spostato nella directory 'Log da ricontrollare'",
  });
}

}  // namespace lumbo::logs::messages
