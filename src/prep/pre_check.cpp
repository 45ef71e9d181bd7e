/*
 * Reads a log once from top to bottom and stops at the first line that gives a reason to refuse
 * it. Only a log that passes this reading is searched for missing header keys, so a verdict holds
 * one or the other. The reading carries its state from line to line: whether the records have
 * begun, how many have passed, and the log's own locator, which the header must give before the
 * first record is judged.
 */
#include "prep/pre_check.h"

#include <algorithm>
#include <array>

#include "common/edi.h"
#include "common/locator.h"
#include "common/text.h"
#include "platform/path.h"
#include "prep/log_name.h"

namespace lumbo::prep {
namespace {

using edi::Key;

constexpr qsizetype kLocatorLength = 6;
const QString kNoOwnLocator = QStringLiteral(" + manca locatore partenza.edi");

// The keys without which a log cannot be recomputed. PExch and PSect may be missing: the recomputation writes them
// empty, and step 2 writes the category into PSect.
struct RequiredKey {
  Key Which;
  // How strictly the letters must match: "PCALL=" passes for PCall, but "PBAND=" does not for
  // PBand.
  Qt::CaseSensitivity Case;
  const char* Advice;
};

constexpr std::array kRequiredKeys{
    RequiredKey{Key::PCall, Qt::CaseInsensitive,
                " Nel log manca il nominativo del log. Controlla lettere MAIUSCOLE e minuscole.\r"
                " Programma terminato \r Esci e correggi"},
    RequiredKey{Key::PWWLo, Qt::CaseSensitive, " Nel log manca il Locatore. Programma terminato \r Esci e correggi"},
    RequiredKey{Key::PBand, Qt::CaseSensitive,
                " Nel log manca la Frequenza di partecipazione. Programma terminato \r Esci e correggi"},
};

// One reading of one log.
class Examination {
 public:
  Examination(const QStringList& lines, const QString& path) : lines_(lines), path_(path) {}

  PreCheckVerdict Run() {
    for (qsizetype number = 1; number <= lines_.size(); ++number) {
      if (auto refusal = ExamineLine(lines_[number - 1], number)) return {refusal, {}, workedCall_};
    }
    return {{}, MissingKeyText(), workedCall_};
  }

 private:
  std::optional<Refusal> ExamineLine(const QString& line, qsizetype number) {
    if (line.isEmpty()) return std::nullopt;
    if (number == 5 && lines_[2] == "-SUP") return ExtraHeaderLine();
    if (line.contains(u"[END")) return std::nullopt;

    // Taken before the flag changes, so that the line that opens the records is not itself
    // examined and counted as one.
    const bool isRecord = inRecords_;
    inRecords_ = inRecords_ || line.contains(edi::kRecordsWord);
    if (isRecord) {
      ++recordNumber_;
      // Fields are one more than the separators between them. Only too few are refused; a record
      // with more goes on.
      if (line.count(edi::kSeparator) < edi::kFieldCount - 1) return TooFewSeparators(line);
    }
    if (edi::HoldsKey(line, Key::PWWLo)) {
      ownLocator_ = Upper(Trim(edi::ValueOf(line)));
      // Only the length is judged here: "JN45" is refused at once, without a message, as is an
      // empty value. Six characters of the wrong kind pass until the first record, where the
      // refusal comes with an explanation.
      if (ownLocator_.size() != kLocatorLength) return Refusal{{}, kNoOwnLocator, {90, 40030, 40040}};
    }
    return isRecord ? ExamineRecord(line) : std::nullopt;
  }

  std::optional<Refusal> ExamineRecord(const QString& record) {
    if (!LocatorIsValid(ownLocator_)) {
      const QString text = InvalidOwnLocatorText(OwnCallOf(lines_).value_or(QString()), ownLocator_);
      return Refusal{Message{text}, kNoOwnLocator, {62, 40070, 40080}};
    }
    // Set before the locator is judged, so that a refusal for this record's locator goes out with
    // this record's call.
    workedCall_ = Trim(edi::FieldOf(record, edi::kCall));
    // A QSO already in error or marked as a repeat cannot have the log refused for its locator.
    if (record.contains(edi::kErrorWord) || edi::IsMarkedRepeat(record)) return std::nullopt;
    const QString locator = Trim(edi::FieldOf(record, edi::kLocator));
    if (!LocatorIsValid(locator)) return InvalidWorkedLocator(Upper(locator));
    return std::nullopt;
  }

  std::optional<QString> MissingKeyText() const {
    // The order of the table decides what is told: a log that lacks both PCall and PBand is
    // reported for PCall alone.
    for (const RequiredKey& key : kRequiredKeys) {
      const QString text = edi::HeaderLine(key.Which);
      // The key may stand on any line and at any place in it, and may have no value. The line
      // number in the message is where it belongs, not where it was sought.
      const auto holdsKey = [&](const QString& line) { return line.contains(text, key.Case); };
      if (std::any_of(lines_.begin(), lines_.end(), holdsKey)) continue;
      return " Attenzione nel log di " + NameOf(path_) + " manca la riga numero " +
             QString::number(edi::LineNumber(key.Which)) + "  " + text + '\r' + key.Advice;
    }
    return std::nullopt;
  }

  Refusal ExtraHeaderLine() const {
    QString text = " ATTENZIONE \r il log di \"" + NameOf(path_) +
                   "\" è stato scritto con un programma obsoleto,\r"
                   " del quale si è a conoscenza dell' errore prodotto. \r"
                   " Il programma crea sulla terza riga un scritta supplementare che non deve esserci\r"
                   " elimina la terza riga con la scritta '-SUP' dell' intestazione\r  \r";
    for (int number = 1; number <= 5; ++number) text += QString(" riga %1    ").arg(number) + lines_[number - 1] + '\r';
    text += "  \r Elimina la riga 3, salva e ripeti procedura";
    return {Message{text}, " - intestazione con programma errato.edi", {85, 1125, 1128}};
  }

  Refusal TooFewSeparators(const QString& record) const {
    // The four texts go in by one call of arg(), which fills all places in a single pass. Chained
    // calls would also replace a "%2" that happens to stand in the path or the record.
    const QString text = QString(
                             " il log di %1 è errato non è possibile elaborarlo\r   \r"
                             " in questo log i delimitatori dei campi dati (;) non sono in numero corretto\r"
                             " controlla se ogni qso abbia 14 punti e virgola.\r  \r"
                             " Nel qso %2 sotto elencato ci sono %3 punti e virgola al posto di 14.\r"
                             " Correggi manualmente il log e ripeti il controlo.\r  \r"
                             " il qso che crea problemi è:\r  %4\r \r"
                             " Il file è stato spostato nella directory di ricontrolo.")
                             .arg(path_, RecordNumber(), QString::number(record.count(edi::kSeparator)), record);
    return {Message{text}, " - mancano punti virgola, no 14.edi", {1128, 125, 128}};
  }

  Refusal InvalidWorkedLocator(const QString& locator) const {
    const QString text = QString(
                             "Il locatore del QSO n° %1 nel log di %2\r"
                             " risulta essere \"%3\"   probabilmente è SBAGLIATO.\r%4\r"
                             " Controlla numeri e lettere. Non ci possono essere numeri oltre ai due centrali,\r"
                             " verifica la lettera O con lo zero 0, \r"
                             " le lettere valide sono: da AA a XX. Non sono validi le lettere Y e Z.\r"
                             " Forse manca qualche punto e virgola.\r"
                             " Il file è stato spostato. Correggi locatore qso%1\r  ")
                             .arg(RecordNumber(), NameOf(path_), locator, Blanks(21));
    return {Message{.Text = text, .Title = " LOCATORE ERRATO", .Sign = Icon::Critical},
            " - qso " + RecordNumber() + " con locatore non valido.edi",
            {621, 40220, 40230}};
  }

  QString RecordNumber() const { return QString::number(recordNumber_); }

  // Both are borrowed from the caller, so an Examination must not outlive the call of PreCheck
  // that makes it.
  const QStringList& lines_;
  const QString& path_;
  bool inRecords_ = false;
  // Counts the lines after the opening one, without the empty ones and the end line, so it can
  // differ from the distance in the file.
  qsizetype recordNumber_ = 0;
  // Trimmed and in capitals; empty until a PWWLo line is met, and replaced by any later one.
  QString ownLocator_;
  QString workedCall_;
};

}  // namespace

PreCheckVerdict PreCheck(const QStringList& lines, const QString& path) { return Examination(lines, path).Run(); }

QString InvalidOwnLocatorText(const QString& ownCall, const QString& ownLocator) {
  return " Il Locatore di " + ownCall + " è errato " + ownLocator +
         "\r programma terminato - controlla log e ripeti procedura";
}

}  // namespace lumbo::prep
