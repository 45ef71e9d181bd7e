/*
 * Counts the QSOs of one category and writes the results. RunCategoryStatistics reads the entrants
 * and the total library, lets CountCategoryQsos tally the library, writes a report and an entrants
 * extract in one Transaction, and then counts the repeats from a separate store. In the tally, the
 * owner decides the area, and the worked call decides the country and whether the QSO is Italian
 * or foreign.
 */
#include "stats/dormant/category_qsos.h"

#include "logs/stores.h"
#include "platform/text_order.h"
#include "platform/transaction.h"
#include "stats/listing.h"

namespace lumbo::stats {
namespace {

void Count(WorkedSplit& split, QStringView workedCall) { ++(IsItalian(workedCall) ? split.Italian : split.Foreign); }

// Cruder than the rules for the calls on air: an owner whose prefix holds two digits is in both areas.
QList<Area> AreasOfOwner(QStringView line) {
  if (!IsItalian(line)) return {};
  constexpr std::array kNamedAreas{Area::IS0, Area::IX1, Area::IN3, Area::IV3};
  const QString owner = TrimmedField(line, logs::total_library::kOwner);
  // What follows the slash is tested before the home prefix, so "IK2XXX/5" counts for area 5
  // alone.
  if (line.contains('/')) {
    for (const Area area : kNamedAreas) {
      if (owner.endsWith(AreaLabel(area))) return {area};
    }
    if (const auto area = AreaOfDigit(owner.back())) return {*area};
  }
  // These come before the single digits, or an owner beginning with IN3 would count for area I3.
  for (const Area area : kNamedAreas) {
    if (owner.startsWith(AreaLabel(area))) return {area};
  }
  QList<Area> areas;
  for (const QChar character : line.left(3)) {
    if (const auto area = AreaOfDigit(character); area && !areas.contains(*area)) areas.append(*area);
  }
  return areas;
}

void CountCountry(CategoryQsos& qsos, QStringView workedCall) {
  // Italian calls have no row in the country table and would otherwise be counted among the
  // others.
  if (IsItalian(workedCall)) return;
  if (const auto row = CountryRowOf(workedCall); !row) {
    ++qsos.Others;
  } else if (*row != kUnlistedCountry) {
    ++qsos.ByCountry[*row];
  }
}

WorkedSplit CountRepeats(const QStringList& selection) {
  constexpr Column kWorked{26, 12};
  WorkedSplit repeats;
  for (const QString& line : selection) {
    const QStringView worked = FieldView(line, kWorked);
    // What is struck out is not in the totals, so it must not be taken off them.
    if (line.endsWith(";;D") && !logs::qso_library::IsStruckOut(worked)) Count(repeats, worked);
  }
  return repeats;
}

QStringList QsoReportLines(const CategoryQsos& qsos, const QString& category, const QString& month) {
  const auto sideBySide = [](const QString& left, const QString& right, const WorkedSplit& split) {
    // Padding the left half to 39 characters lines up the right half. A longer left half is not
    // cut.
    return (left + Printed(split.Italian)).leftJustified(39) + right + Printed(split.Foreign);
  };
  QStringList lines{" -----------    Categoria  " + category + "   " + month + " ------------",
                    "     Qso italiani                           Qso esteri   "};
  for (const Area area : kReportAreas) {
    const QString from = " fatti  da  " + AreaLabel(area) + "  = ";
    // value() gives zeros for an area without QSOs, so its line is still printed. The area lines
    // need not add up to the total, as an owner can belong to two areas or to none.
    lines << sideBySide("Qso ITA" + from, "Qso EST" + from, qsos.ByOwnerArea.value(area));
  }
  return lines << QString(68, '-') << sideBySide("qsoitalia               = ", "qsoestero            = ", qsos.Total)
               << QString(68, '=');
}

QStringList EntrantsExtract(QStringList entrants, const QString& category) {
  entrants.removeIf([&](const QString& line) { return FieldView(line, logs::entrants::kCategory) != category; });
  return SortedIgnoringCase(std::move(entrants));
}

}  // namespace

CategoryQsos CountCategoryQsos(const QStringList& library, const QString& category) {
  CategoryQsos qsos;
  for (const QString& line : library) {
    if (logs::qso_library::IsStruckOut(line)) continue;
    const QStringView worked = FieldView(line, logs::total_library::kWorked);
    const bool ofCategory = FieldView(line, logs::total_library::kCategory) == category;
    // For "tutti", a line with another category code counts in Total and also in Others, but in no
    // area and no country.
    if (ofCategory || category == kAllCategories) Count(qsos.Total, worked);
    if (!ofCategory) {
      ++qsos.Others;
      continue;
    }
    for (const Area area : AreasOfOwner(line)) Count(qsos.ByOwnerArea[area], worked);
    CountCountry(qsos, worked);
  }
  return qsos;
}

std::optional<CategoryStatistics> RunCategoryStatistics(Platform& platform, const Contest& contest,
                                                        const QString& category) {
  Files& files = platform.Disk;
  const FolderTree& folders = contest.Folders;
  const auto entrants = files.ReadLinesIfPresent(folders.StoreFile(category, Store::Entrants));
  const auto library = files.ReadLinesIfPresent(folders.StoreFile(category, Store::TotalLibrary));
  // Both files must be there before anything is written.
  if (!entrants || !library) {
    platform.Operator.Tell(category == "47G" ? " Banda non Visualizzata" : " nessun log in questa frequenza");
    return std::nullopt;
  }

  CategoryStatistics statistics{.Qsos = CountCategoryQsos(*library, category)};
  const auto path = [&](const QString& kind, const QString& extension) {
    return JoinPath(folders.WorkDir(), CleanName(category) + kind + CleanName(Upper(contest.ContestMonth)) + extension);
  };
  Transaction change(files);
  change.WriteLines(path(" Statistica_", ".txt"), QsoReportLines(statistics.Qsos, category, contest.ContestMonth));
  change.WriteLines(path(" Partecipanti_", ".ese"), EntrantsExtract(*entrants, category));
  change.Commit();

  // The selection is read after the commit, so a failure here comes when the two files are already
  // written. For all categories Repeats stays zero, and WithoutRepeats then equals the total.
  if (category != kAllCategories) {
    statistics.Repeats = CountRepeats(files.ReadLines(folders.StoreFile(category, Store::QsoSelection)));
  }
  return statistics;
}

}  // namespace lumbo::stats
