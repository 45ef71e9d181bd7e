/*
 * Keeps, for each ranking of each category, whether it was published valid and the SHA-256 digest
 * of its bytes, and turns this record into text lines and back. Note fills the entries, Lines
 * writes them out, FromLines rebuilds them, and ChangedSince compares them with the files now on
 * disk. An entry without a digest stands for a ranking that was not there. The table of the
 * deposit order is shared by writing, reading and comparing.
 */
#include "ranking/annual/publication.h"

#include <QCryptographicHash>

#include "common/text.h"

namespace lumbo::ranking {
namespace {

// One line for each ranking: "2HP valida     " and the digest of its bytes, or "2HP assente".
constexpr Column kCode{1, 3}, kState{5, 10}, kDigest{16, 64};

// These words are written to the record and compared when it is read back, so a record with other
// words no longer loads. The longest, "non valida", fills the ten columns of the state exactly.
const QString kValid = QStringLiteral("valida");
const QString kInvalid = QStringLiteral("non valida");
const QString kAbsent = QStringLiteral("assente");

// The 32 bytes of the hash become 64 hexadecimal digits, which is the width of the digest column
// and the length that FromLines demands.
QByteArray DigestOf(const std::optional<QByteArray>& bytes) {
  return bytes ? QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256).toHex() : QByteArray();
}

// The order of the deposit: the three general rankings, then the HP and LP rankings band by band.
constexpr std::array<std::pair<Category, RankingKind>, 9> kDepositOrder{{
    {Category::Eu2, RankingKind::General},
    {Category::Eu3, RankingKind::General},
    {Category::Eu4, RankingKind::General},
    {Category::Eu2, RankingKind::Hp},
    {Category::Eu2, RankingKind::Lp},
    {Category::Eu3, RankingKind::Hp},
    {Category::Eu3, RankingKind::Lp},
    {Category::Eu4, RankingKind::Hp},
    {Category::Eu4, RankingKind::Lp},
}};

}  // namespace

void Publication::Note(Category band, RankingKind kind, const std::optional<QByteArray>& bytes, bool valid) {
  At(band, kind) = {.Noted = true, .Digest = bytes ? std::optional(DigestOf(bytes)) : std::nullopt, .Valid = valid};
}

std::optional<Category> Publication::FirstIncomplete() const {
  for (const Category band : kCategories) {
    if (!InvalidRankings(band).isEmpty()) return band;
  }
  return std::nullopt;
}

// An entry starts out as valid, so a ranking that was never noted is not listed here.
QStringList Publication::InvalidRankings(Category band) const {
  QStringList codes;
  for (const RankingKind kind : kRankingKinds) {
    if (!At(band, kind).Valid) codes.append(RankingCode(band, kind));
  }
  return codes;
}

QStringList Publication::ChangedSince(Files& files, const Contest& contest) const {
  QStringList changed;
  for (const auto& [band, kind] : kDepositOrder) {
    const auto now = files.ReadBytesIfPresent(contest.RankingFile(band, kind));
    const Entry& published = At(band, kind);
    // A ranking that appeared or vanished counts as changed. The digests are compared only when
    // both sides are present, so neither optional is read while empty.
    if (now.has_value() != published.Digest.has_value() || (now && DigestOf(now) != *published.Digest)) {
      changed.append(RankingCode(band, kind));
    }
  }
  return changed;
}

QStringList Publication::Lines() const {
  QStringList lines;
  for (const auto& [band, kind] : kDepositOrder) {
    const Entry& entry = At(band, kind);
    QString line;
    PutField(line, kCode, RankingCode(band, kind));
    PutField(line, kState, !entry.Digest ? kAbsent : entry.Valid ? kValid : kInvalid);
    if (entry.Digest) PutField(line, kDigest, QString::fromLatin1(*entry.Digest));
    lines.append(TrimRight(line));
  }
  return lines;
}

// The lines may come in any order, and blank ones are skipped. If a ranking stands twice, the
// later line replaces the earlier.
std::optional<Publication> Publication::FromLines(const QStringList& lines) {
  Publication record;
  for (const QString& line : lines) {
    if (IsBlank(line)) continue;
    const QString code = Field(line, kCode);
    const QString state = TrimmedField(line, kState);
    const QString digest = TrimmedField(line, kDigest);
    const auto found = std::ranges::find_if(
        kDepositOrder, [&](const auto& ranking) { return RankingCode(ranking.first, ranking.second) == code; });
    if (found == kDepositOrder.end()) return std::nullopt;
    Entry& entry = record.At(found->first, found->second);
    if (state == kAbsent && digest.isEmpty()) {
      entry = {.Noted = true};
    } else if ((state == kValid || state == kInvalid) && digest.size() == kDigest.Width) {
      entry = {.Noted = true, .Digest = digest.toLatin1(), .Valid = state == kValid};
    } else {
      return std::nullopt;
    }
  }
  // A fresh entry looks just like an absent ranking, with no digest and valid. Only the Noted flag
  // shows that a line for it was read, so a truncated record is refused here.
  for (const Category band : kCategories) {
    for (const RankingKind kind : kRankingKinds) {
      if (!record.At(band, kind).Noted) return std::nullopt;
    }
  }
  return record;
}

// A missing file and a malformed record give the same empty result.
std::optional<Publication> ReadPublication(Files& files, const Contest& contest) {
  const auto lines = files.ReadLinesIfPresent(contest.Folders.PublicationFile(contest.ContestMonth));
  return lines ? Publication::FromLines(*lines) : std::nullopt;
}

}  // namespace lumbo::ranking
