#pragma once

#include <QStringList>

#include <vector>

#include "check/log_check/examined_log.h"

// The searches that look for what a unique call should have been.
namespace lumbo::check {

// The rows of the first of seven searches, ever looser, that finds anything: in the archive, then in the other logs.
QStringList FindSimilarCalls(const ExaminedLog& log, const BandQso& qso, const QStringList& archive);
// The last resort: under a title row, the records of the archive whose call ends alike.
QStringList FindSimilarInArchive(const QString& call, const QStringList& archive);

// A station that somebody else worked.
struct Neighbour {
  QString Call;
  QString Locator;
  QString Row;
};

// One for each QSO of the other logs in this locator, sorted by row.
std::vector<Neighbour> FindNeighbours(const ExaminedLog& log, const QString& locator);
void InsertSorted(std::vector<Neighbour>& neighbours, Neighbour neighbour);

// One for each call of the sorted neighbours, the most presences first.
std::vector<Neighbour> rank_calls_by_presences(const std::vector<Neighbour>& neighbours);

// The first call of the other logs in the QSO's locator that differs at one place. Empty if there is none, or if the
// logged call itself comes first.
QString ProbableCall(const ExaminedLog& log, const BandQso& qso);

}  // namespace lumbo::check
