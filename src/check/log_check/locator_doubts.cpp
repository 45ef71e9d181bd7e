/*
 * Finds the QSOs of the examined log whose locator is in question and weighs the evidence for
 * each. The two Find functions return copies of the QSOs, flagged by the kind of doubt, and
 * ExamineDoubt reads that flag to decide who has a voice. Its others and its declared locator are
 * what CorrectDoubtLocator later works from.
 */
#include "check/log_check/locator_doubts.h"

namespace lumbo::check {
namespace {

constexpr qsizetype kEnoughConfirmations = 4;

bool IsContradicted(const ExaminedLog& log, const BandQso& qso) {
  const qsizetype agreeing = log.Presences(qso.Worked, qso.Locator);
  // Equal counts mean that no other log disagrees, which includes a call that no other log has.
  // Three of five agreeing leaves a doubt; four of nine does not.
  if (agreeing >= kEnoughConfirmations || agreeing == log.Presences(qso.Worked)) return false;
  const Entrant* const entrant = log.EntrantWithCall(qso.Worked);
  return !entrant || entrant->Locator != qso.Locator;
}

Verdict VerdictOf(qsizetype agreeing, qsizetype disagreeing) {
  // Tested before equality, or none against none would be Even. Only a doubt against a declaration
  // can get here with 0, since otherwise the examined log's own voice makes it at least 1.
  if (agreeing == 0) return Verdict::HeardByNobody;
  if (agreeing == disagreeing) return Verdict::Even;
  return agreeing > disagreeing ? Verdict::Confirmed : Verdict::Contradicted;
}

void NoteDeclaration(DoubtExamination& examination, const ExaminedLog& log, const QString& call) {
  const Entrant* const exact = log.EntrantWithCall(call);
  // Failing the exact call, the last entrant of the category whose line has a slash and contains
  // the call stands in. The note's wording tells the two apart.
  const Entrant* const entrant = exact ? exact : log.LastEntrant([&](const Entrant& portable) {
    return portable.Line.contains('/') && portable.Line.contains(call);
  });
  if (!entrant) return;
  examination.DeclaredLocator = entrant->Locator;
  examination.DeclarationNote =
      (exact ? "Locator in log arrivato : " : "Locator dichiarato da : ") + entrant->CallAndLocator();
}

}  // namespace

std::vector<Doubt> FindLocatorDoubts(const ExaminedLog& log) {
  std::vector<Doubt> doubts;
  for (const BandQso* qso : log.Qsos()) {
    if (IsContradicted(log, *qso)) doubts.push_back({*qso});
  }
  for (const BandQso* qso : log.Band().Between(log.Station().Call, log.Station().Call)) doubts.push_back({*qso});
  return doubts;
}

std::vector<Doubt> FindDeclarationDoubts(const ExaminedLog& log) {
  std::vector<Doubt> doubts;
  for (const BandQso* qso : log.Qsos()) {
    const Entrant* const entrant = log.EntrantWithCall(qso->Worked);
    // One differing declaration is enough here, however many logs agree with the QSO.
    if (entrant && entrant->Locator != qso->Locator) doubts.push_back({*qso, true});
  }
  return doubts;
}

DoubtExamination ExamineDoubt(const ExaminedLog& log, const Doubt& doubt) {
  DoubtExamination examination{.Others = log.OthersWithCall(doubt.Worked)};
  const qsizetype agreeing = log.Presences(doubt.Worked, doubt.Locator);
  // A declaration is one voice against the other logs. Otherwise the examined log has a voice of its own.
  examination.Agreeing = doubt.AgainstDeclaration ? agreeing : agreeing + 1;
  // With two of five others agreeing it stands 3 to 3, which is Even. Against a declaration, two
  // agreeing make 2 to 1, which is Confirmed.
  examination.Disagreeing = doubt.AgainstDeclaration ? 1 : std::ssize(examination.Others) - agreeing;
  examination.Suggestion = VerdictOf(examination.Agreeing, examination.Disagreeing);
  NoteDeclaration(examination, log, doubt.Worked);
  return examination;
}

QString OtherLogRow(const BandQso& other, const Doubt& doubt) {
  // The line is cut after the locator, so the mark follows it directly.
  return ShownLine(other.Line.left(logs::qso_library::kLocator.Last())) +
         (other.Locator == doubt.Locator ? " <---" : " *");
}

}  // namespace lumbo::check
