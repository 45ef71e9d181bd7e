#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

#include "common/contest.h"
#include "platform/files.h"

// What the last complete monthly export published, kept beside the month so that step 7 deposits the month only as it
// was published, also after a restart. The export writes it in the same transaction as the published files.
namespace lumbo::ranking {

class Publication {
 public:
  // A ranking as the export read it: its bytes, or nothing if it was not there, and whether it was published valid.
  void Note(Category band, RankingKind kind, const std::optional<QByteArray>& bytes, bool valid);

  // The first category that was published with a ranking that is not valid, and the codes of those rankings.
  std::optional<Category> FirstIncomplete() const;
  QStringList InvalidRankings(Category band) const;

  // The codes of the rankings that are not as they were published, in the order of the deposit. Throws RunError.
  QStringList ChangedSince(Files& files, const Contest& contest) const;

  QStringList Lines() const;
  // Nothing if the lines are not a whole record.
  static std::optional<Publication> FromLines(const QStringList& lines);

 private:
  struct Entry {
    bool Noted = false;
    std::optional<QByteArray> Digest;  // of the bytes; nothing for a ranking that was not there
    bool Valid = true;
  };
  Entry& At(Category band, RankingKind kind) { return entries_[band].at(static_cast<size_t>(kind)); }
  const Entry& At(Category band, RankingKind kind) const { return entries_[band].at(static_cast<size_t>(kind)); }

  PerCategory<std::array<Entry, kRankingKinds.size()>> entries_;
};

// Nothing if the month has no record of a complete export. Throws RunError if the record cannot be read.
std::optional<Publication> ReadPublication(Files& files, const Contest& contest);

}  // namespace lumbo::ranking
