#pragma once

#include <QSet>
#include <QStringList>

#include <span>

#include "common/category.h"

// The final score of an entrant: valid squares times error-free QSOs.
namespace lumbo::ranking {

// What a checked ranking row says of its entrant.
struct Entrant {
  QString Call;
  qint64 Qsos = 0;
  qint64 DeclaredSquares = 0;
  qint64 Errors = 0;

  qint64 DeclaredScore() const { return DeclaredSquares * Qsos; }
  qint64 ValidQsos() const { return Qsos - Errors; }
};

Entrant EntrantOf(QStringView row);

// Hp above 100 W, else Lp.
RankingKind PowerClassOf(QStringView row);
// The rows of one power class. A row of a sub-category belongs to neither; one that ends before the column of the mark,
// because an editor has stripped its last blanks, is of no sub-category.
QStringList RowsOfPowerClass(const QStringList& rows, RankingKind powerClass);

struct WorkedQso {
  QString Call;
  QString Locator;
};

struct SquareTally {
  // In the order in which they were first worked.
  QStringList Valid;
  // The squares whose only QSO is penalised.
  QStringList LostToErrors;
};

// The calls, in upper case, whose QSOs an error report keeps out of the squares.
QSet<QString> PenalisedCalls(const QStringList& errorReport);
// A square counts when a QSO that is not penalised has a valid locator in it. Letter case does not matter.
SquareTally CountSquares(std::span<const WorkedQso> qsos, const QSet<QString>& penalisedCalls);

inline qint64 FinalScore(const Entrant& entrant, const SquareTally& squares) {
  return squares.Valid.size() * entrant.ValidQsos();
}

// The row with its multiplier, final score and power class. Throws RunError if a number does not fit its columns.
QString ScoredRow(const QString& row, qint64 validSquares, qint64 finalScore);

}  // namespace lumbo::ranking
