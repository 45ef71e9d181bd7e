/*
 * Picks out the QSOs of one log whose call is little confirmed by the other logs. FindUniqueQsos
 * drops the stations that the options hide, then puts each remaining QSO to two independent tests:
 * whether another log holds the exact call, and how many presences it has in that locator. The
 * results are gathered in two lists and joined at the end.
 */
#include "check/log_check/unique_calls.h"

#include <algorithm>

namespace lumbo::check {
namespace {

bool IsKnownStation(const ExaminedLog& log, const BandQso& qso, const Options& options, const CallArchive& archive) {
  if (options.HideIfLogSentOn && !log.Entrants().WithCall(qso.Worked).empty()) return true;
  return options.HideInDatabaseOn && archive.Holds(qso.Worked, qso.Locator);
}

// Whether another log holds a portable form of the call before `exact`, or at all if that is null.
bool IsPortableFirst(const ExaminedLog& log, const QString& call, const BandQso* exact) {
  const QStringList& portableCalls = log.Band().PortableCalls();
  return std::any_of(portableCalls.begin(), portableCalls.end(), [&](const QString& portable) {
    if (portable.size() <= call.size() || !portable.contains(call)) return false;
    const BandQso* const first = log.FirstOtherWithCall(portable);
    // The lower address counts as the earlier QSO, which has a meaning only while both pointers
    // lead into the same array.
    return first && (!exact || first < exact);
  });
}

}  // namespace

std::vector<UniqueQso> FindUniqueQsos(const ExaminedLog& log, const Options& options, const CallArchive& archive) {
  // With the option on, one or two presences are too few; with it off, only one is.
  const qsizetype enoughPresences = options.HideOver4On ? 3 : 2;
  const QString rareNote = options.HideOver4On ? QStringLiteral("  <3. questo call ha meno di 3 presenze")
                                               : QStringLiteral("  <2 . questo call ha meno di 2 presenze");
  std::vector<UniqueQso> unique;
  std::vector<UniqueQso> rare;
  for (const BandQso* qso : log.Qsos()) {
    if (IsKnownStation(log, *qso, options, archive)) continue;
    const BandQso* const exact = log.FirstOtherWithCall(qso->Worked);
    if (IsPortableFirst(log, qso->Worked, exact)) {
      unique.push_back({*qso, "  / forse portatile ? "});
    } else if (!exact) {
      unique.push_back({*qso, {}});
    }
    // This test does not depend on the one above, so a QSO whose portable form comes first can be
    // listed twice, with a different note each time.
    const qsizetype presences = log.Presences(qso->Worked, qso->Locator);
    if (presences > 0 && presences < enoughPresences) rare.push_back({*qso, rareNote});
  }
  unique.insert(unique.end(), rare.begin(), rare.end());
  return unique;
}

}  // namespace lumbo::check
