#pragma once

#include <optional>

#include "common/contest.h"
#include "platform/platform.h"

namespace lumbo::ranking {

// Writes the HP and LP rankings of a category afresh from its general ranking. False, after a message, if it could
// not; the old ones are then untouched.
bool SplitByPower(Platform& platform, const Contest& contest, Category category);

// False, after a message, if there is no such ranking.
bool RankingIsPresent(Platform& platform, const Contest& contest, Category category, RankingKind kind);

inline const QString kNothingToSave = QStringLiteral(" E'necessario caricare una classifica");

// One ranking on its way to the final scores. What goes wrong is told to the operator, and changes nothing.
class FinalRanking {
 public:
  enum class State { NotLoaded, Corrupt, Unchecked, Loaded };

  FinalRanking(Platform& platform, const Contest& contest, Category category, RankingKind kind);

  // Keeps a backup of the file and reads it without the final scores of an earlier visit.
  State LoadRanking();
  // Replaces the line and rewrites the file.
  bool WriteBackRanking(int line, const QString& scoredRow);
  // Sorts the rows by final score and rewrites the file.
  bool Save();

  Category Band() const { return category_; }
  RankingKind Kind() const { return kind_; }
  QString FileName() const { return NameOf(path_); }
  // The header and the rows; none unless the ranking is loaded.
  const QStringList& Lines() const { return lines_; }
  // The entrants found in the file, also when they were refused as unchecked.
  qsizetype EntrantCount() const { return entrantCount_; }

 private:
  std::optional<QStringList> BackUpAndRead();
  QString ReasonNotToSave() const;
  bool Write(const QStringList& lines, int step, const QString& tag);

  Platform& platform_;
  Category category_;
  RankingKind kind_;
  QString path_;
  QString backupPath_;
  State state_ = State::NotLoaded;
  QStringList lines_;
  qsizetype entrantCount_ = 0;
};

}  // namespace lumbo::ranking
