/*
 * Collects the calls worked by the Italian stations of a chosen category and area, splits them
 * into Italian and foreign, and writes one file for each. IsLoggedIn picks the lines by their
 * owner, and WriteList sorts the calls, drops repeats and sets the marks. Both files go through
 * one Transaction, which is committed after the second write.
 */
#include "stats/dormant/area_call_lists.h"

#include "logs/stores.h"
#include "platform/text_order.h"
#include "platform/transaction.h"
#include "stats/call_area.h"

namespace lumbo::stats {
namespace {

// A portable station belongs both to the area that it works from and to its home area.
bool IsLoggedIn(QStringView line, const AreaChoice& choice) {
  if (!IsItalian(line) || FieldView(line, logs::total_library::kCategory) != choice.CategoryCode) return false;
  const QString owner = TrimmedField(line, logs::total_library::kOwner);
  // With digit 5, the owner "IK2XXX/5" passes by its ending; with digit 2, by its first three
  // characters. An empty digit passes every Italian line of the category, as any text contains the
  // empty string.
  return (owner.contains('/') && owner.endsWith(choice.AreaDigit)) || line.left(3).contains(choice.AreaDigit);
}

// Writes each call once and returns them all with their marks.
QStringList WriteList(Transaction& change, const QString& path, const QStringList& calls) {
  QStringList distinct;
  QStringList marked;
  for (const QString& call : SortedIgnoringCase(calls)) {
    // Looking only at the last call kept relies on the sorting. The calls A, A, B get the marks 1,
    // 0, 1, and the file holds A and B.
    const bool repeats = !distinct.isEmpty() && Trim(distinct.last()) == Trim(call);
    if (!repeats) distinct.append(call);
    marked.append(call + (repeats ? " 0" : " 1"));
  }
  change.WriteLines(path, distinct);
  return marked;
}

}  // namespace

MarkedCalls WriteAreaCallLists(Files& files, const Contest& contest, const QStringList& library,
                               const AreaChoice& choice) {
  QStringList italian;
  QStringList foreign;
  for (const QString& line : library) {
    if (logs::qso_library::IsStruckOut(line) || !IsLoggedIn(line, choice)) continue;
    const QString worked = Field(line, logs::total_library::kWorked);
    (IsItalian(worked) ? italian : foreign).append(worked);
  }
  const auto path = [&](const QString& kind) {
    return JoinPath(contest.Folders.WorkDir(), CleanName(choice.AreaFilePrefix) + " Part_" + kind +
                                                   "_mensili da zona " + CleanName(choice.AreaDigit) + "  " +
                                                   CleanName(Upper(contest.ContestMonth)) + ".mes");
  };
  Transaction change(files);
  MarkedCalls calls{WriteList(change, path("ita"), italian), WriteList(change, path("est"), foreign)};
  change.Commit();
  return calls;
}

}  // namespace lumbo::stats
