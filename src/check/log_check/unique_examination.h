#pragma once

#include "check/log_check/similar_calls.h"

namespace lumbo::check {

// All that helps the operator to tell a rare station from a miscopied call.
struct UniqueExamination {
  QStringList SimilarRows;
  // Who else was worked in that locator; if nobody was, the call's QSOs on other bands.
  std::vector<Neighbour> Neighbours;
  std::vector<Neighbour> Ranked;
  bool HeardOnOtherBands = false;

  qsizetype Presences = 0;
  // One other log has the call too, which speaks for no decision.
  bool HasOneWitness = false;
  bool LacksDigit = false;

  QString ProbableCall;
  int ProbableRank = -1;  // its place in Ranked, when the call error is to be suggested

  QString Notice;
  bool NoticeIsUrgent = false;
  QString LocatorNotice;
};

// `allBands` are the lines of the three total QSO libraries.
UniqueExamination ExamineUniqueQso(const ExaminedLog& log, const BandQso& qso, const QStringList& archive,
                                   const QStringList& allBands);

// Which locator the station declares; empty if it sent no log of this category.
QString DeclarationNotice(const ExaminedLog& log, const QString& call);

}  // namespace lumbo::check
