#pragma once

#include <optional>

#include "common/contest.h"
#include "platform/platform.h"
#include "ranking/annual/annual_row.h"

// The nine annual ranking files: built from the deposit, then sorted in place.
namespace lumbo::ranking {

struct AnnualRanking {
  Category Band;
  RankingKind Kind;
};

// "2EU/144 Classifica Annuale.txt", "2EU/2HP Classifica Annuale.txt".
QString AnnualFilePath(const FolderTree& folders, AnnualRanking ranking);

// Removes the band's three files, so that nothing old is exported. True if the LP file, the last of a finished run,
// was among them.
bool RemoveAnnualFiles(Files& files, const FolderTree& folders, Category band);

struct AnnualBuild {
  QStringList Rows;
  PerMonth<bool> MonthMissing{};
  // A general ranking without a single deposited month: the operator has been told, and no file is written.
  bool NothingDeposited = false;
};

// These give nothing, after a message, if they fail; the file is then as it was.
std::optional<AnnualBuild> BuildAnnualRanking(Platform& platform, const Contest& contest, AnnualRanking ranking);
// The ranked rows. A file that is not there is not created; the operator is told to build it again.
std::optional<QStringList> SortAnnualRanking(Platform& platform, const Contest& contest, AnnualRanking ranking);

// What the window says about a ranking. The number of calls follows Built and Sorted.
struct AnnualTexts {
  QString Built;
  QString BuildLineWords;
  QString BuildTag;
  QString Sorted;
  QString SortTag;
};
const AnnualTexts& TextsOf(AnnualRanking ranking);

}  // namespace lumbo::ranking
