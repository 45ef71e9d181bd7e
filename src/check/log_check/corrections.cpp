/*
 * Builds the wrong and the correct value that end an error record, asking the operator only where
 * the correct one is not known. An empty result means that they gave up; it passes unchanged
 * through the helpers to the caller and has the meaning that ErrorRecorder's value step gives it.
 * The values bring their own padding and closing mark, because the recorder hands them on as they
 * are.
 */
#include "check/log_check/corrections.h"

#include "logs/error_report.h"

namespace lumbo::check {
namespace {

constexpr qsizetype kValueWidth = logs::error_report::kCorrect.Width;
constexpr qsizetype kSquareLength = 4;

// The value gets one column less than the field, which leaves the last one for the mark.
QString WithClosingMark(const QString& value) { return Fit(value, kValueWidth - 1) + '-'; }

// In upper case; nothing for "*", an empty answer or Cancel.
std::optional<QString> Ask(Prompts& prompts, const QString& prompt, const QString& title,
                           const QString& proposal = {}) {
  const QString answer = Upper(prompts.Input(prompt, title, proposal));
  if (answer == "*" || IsBlank(answer)) return std::nullopt;
  return answer;
}

// Whether the answer is a square; if not, the operator is told why the question comes again.
bool IsSquare(Prompts& prompts, const QString& answer) {
  if (answer.size() == kSquareLength) return true;
  prompts.Show({.Text = " Il locatore esatto va scritto con 4 caratteri, il quadrato (esempio JN55):\r '" + answer +
                        "' ne ha " + QString::number(answer.size()) + ". Scrivilo di nuovo.",
                .Title = "Error locator",
                .Sign = Icon::Exclamation});
  return false;
}

// With neither another log nor a declaration to go by, the question comes once and its answer is
// not measured; CorrectDoubtLocator keeps the first four characters. Otherwise it is repeated
// until the answer has four characters or the operator gives up.
std::optional<QString> AskDoubtSquare(Prompts& prompts, const QsoList& others, const QString& declared) {
  if (others.empty() && declared.isEmpty()) return Ask(prompts, " Scrivi il LOCATORE esatto 2", "Error locator");
  const QString proposal = others.size() > 1 ? others[1]->Locator.left(kSquareLength) : QString();
  while (true) {
    auto square = Ask(prompts, " Scrivi il locatore esatto o conferma locatore", "Error locator", proposal);
    if (!square || IsSquare(prompts, *square)) return square;
  }
}

// Here only "*" gives up.
std::optional<QString> AskUniqueSquare(Prompts& prompts) {
  while (true) {
    // Cancel and an empty answer fail the length test, so they bring the question back.
    const QString answer =
        Upper(prompts.Input(" Scrivi il LOCATORE esatto  (*) per uscire e non proseguire", "Error Locator", {}));
    if (answer == "*") return std::nullopt;
    if (IsSquare(prompts, answer)) return Trim(answer);
  }
}

std::optional<RecordValues> CallValues(const BandQso& qso, const std::optional<QString>& correct) {
  if (!correct) return std::nullopt;
  return RecordValues{qso.Worked, WithClosingMark(*correct)};
}

}  // namespace

std::optional<RecordValues> CorrectDoubtLocator(Prompts& prompts, const Doubt& doubt,
                                                const DoubtExamination& examination) {
  const QsoList& others = examination.Others;
  QString correct = examination.DeclaredLocator;
  // A declared locator that the first other log shares is kept whole and nothing is asked. A typed
  // JN55 becomes JN55MM.
  if (others.empty() || others.front()->Locator != correct) {
    const std::optional<QString> square = AskDoubtSquare(prompts, others, examination.DeclaredLocator);
    if (!square) return std::nullopt;
    correct = square->left(kSquareLength) + "MM";
  }
  return RecordValues{doubt.Locator, correct + Blanks(6)};
}

std::optional<RecordValues> CorrectDoubtCall(Prompts& prompts, const Doubt& doubt, const QString& known) {
  if (!known.isEmpty()) return CallValues(doubt, known);
  return CallValues(doubt, Ask(prompts, " Scrivi il CALL esatto / Corretto ", "Error call", doubt.Worked));
}

std::optional<RecordValues> CorrectUniqueCall(Prompts& prompts, const BandQso& qso, const QString& known) {
  if (!known.isEmpty()) return CallValues(qso, known);
  return CallValues(qso, Ask(prompts, " Scrivi il CALL esatto    (*) per uscire", "Error call"));
}

std::optional<RecordValues> CorrectUniqueLocator(Prompts& prompts, const BandQso& qso, const QString& known) {
  const std::optional<QString> square = known.isEmpty() ? AskUniqueSquare(prompts) : known;
  if (!square) return std::nullopt;
  return RecordValues{qso.Locator, WithClosingMark(Fit(*square, kSquareLength) + "MM")};
}

RecordValues TimeValues(const TimeError& error) {
  // A time of 1432 that is 15 minutes off gives 1432, two blanks and *15, then padding up to the
  // mark.
  return {error.OwnTime, WithClosingMark(Fit(error.OtherTime, 6) + '*' + QString::number(error.MinutesApart))};
}

RecordValues ReceivedNumberValues(const TimeError& error, const QString& examinedCall) {
  // Without the call in front, the places below count from its end, whatever its length. The row
  // must therefore begin with the call exactly as it is passed here.
  const QString afterCall = TimeErrorRow(error, examinedCall, CallSpacing::Recorded).mid(examinedCall.size());
  return {Field(afterCall, {9, 3}), WithClosingMark(Field(afterCall, {18, 3})) + Fit(Field(afterCall, {32, 4}), 4)};
}

RecordValues UniqueMarkValues(const BandQso& qso) { return {qso.Worked, Blanks(kValueWidth)}; }

RecordValues DoubtNotInLogValues() { return {{}, Blanks(kValueWidth - 1)}; }

// Blank up to the mark; the two values above have no mark at all.
RecordValues NotInLogValues() { return {{}, WithClosingMark({})}; }

}  // namespace lumbo::check
