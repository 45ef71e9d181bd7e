#pragma once

#include <vector>

#include "check/log_check/examined_log.h"

// A doubt is a QSO whose locator the band does not bear out.
namespace lumbo::check {

struct Doubt : BandQso {
  // Listed because the worked station's own log declares another locator.
  bool AgainstDeclaration = false;
};

// The QSOs that other logs contradict and fewer than four confirm, unless the worked station declares that very
// locator; then the QSOs of the station with itself.
std::vector<Doubt> FindLocatorDoubts(const ExaminedLog& log);
// The QSOs with an entrant who declares another locator. They are looked for only when there is no other doubt.
std::vector<Doubt> FindDeclarationDoubts(const ExaminedLog& log);

enum class Verdict { Confirmed, Contradicted, Even, HeardByNobody };

struct DoubtExamination {
  QsoList Others;  // with the same call
  qsizetype Agreeing = 0;
  qsizetype Disagreeing = 0;
  Verdict Suggestion = Verdict::Even;
  // From the worked station's own log, if it sent one.
  QString DeclaredLocator;
  QString DeclarationNote;
};

DoubtExamination ExamineDoubt(const ExaminedLog& log, const Doubt& doubt);

// Another log's QSO, marked as agreeing with the doubt or not.
QString OtherLogRow(const BandQso& other, const Doubt& doubt);

}  // namespace lumbo::check
