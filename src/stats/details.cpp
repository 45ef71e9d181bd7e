/*
 * Answers two questions about a band's stored QSOs: what was worked, as a list that is also saved,
 * and who made the longest contact, as a message to the operator. Both start from the band's QSO
 * library; TellDxOwner also looks up the owner in the ranking. ListWorked lets errors through to
 * its caller, while TellDxOwner turns a RunError into a message and false.
 */
#include "stats/details.h"

#include "common/failure.h"
#include "common/ranking_row.h"
#include "stats/bands.h"

namespace lumbo::stats {
namespace {

QString ListFileName(Category category, LocatorPart part) {
  const QString kind = part == LocatorPart::Field ? "fld" : part == LocatorPart::Square ? "sqr" : "loc";
  return BandOf(category).Word + '_' + kind + '.' + kind;
}

// The last matching row wins, and a call that is not in the ranking yields an empty locator.
QString LocatorInRanking(const QStringList& ranking, const QString& call) {
  QString locator;
  for (const QString& row : ranking) {
    if (TrimmedField(row, ranking_row::kCall) == call) locator = Field(row, ranking_row::kLocator);
  }
  return locator;
}

}  // namespace

std::optional<QStringList> ListWorked(Files& files, const Contest& contest, Category category, LocatorPart part) {
  const auto lines = AtLine(category == Category::Eu2 ? 302 : 304, [&] {
    return files.ReadLinesIfPresent(contest.Folders.StoreFile(category, Store::QsoLibrary));
  });
  if (!lines) return std::nullopt;
  QStringList values = DistinctWorked(ParseLibrary(*lines), part);
  AtLine(306, [&] { files.WriteLines(JoinPath(contest.Folders.WorkDir(), ListFileName(category, part)), values); });
  return values;
}

bool TellDxOwner(Platform& platform, const Contest& contest, Category category) {
  const auto read = [&](int label, const QString& path) {
    // A missing file reads as no lines, so a missing ranking does not stop the message, which then
    // just lacks the owner's locator.
    return AtLine(label, [&] { return platform.Disk.ReadLinesIfPresent(path).value_or(QStringList()); });
  };
  const QString megahertz = QString::number(Info(category).Megahertz);
  try {
    const LibraryEntry dx = LongestQso(ParseLibrary(read(200, contest.Folders.StoreFile(category, Store::QsoLibrary))));
    const QString owner = Trim(dx.Owner);
    const QString locator = LocatorInRanking(read(206, contest.RankingFile(category)), owner);
    platform.Operator.Tell(" Il proprietario del DX in " + megahertz + ' ' + BandOf(category).DxNoticeUnit + " è  " +
                           owner + "  " + locator + "  che ha collegato  " + Trim(dx.Worked) + " nel locator " +
                           Trim(dx.Locator) + "  qrb =  " + QString::number(dx.Points));
    return true;
  } catch (const RunError& error) {
    platform.Operator.Tell(UnversionedErrorText(error, "     nella routine " + megahertz + " Mhz"));
    return false;
  }
}

}  // namespace lumbo::stats
