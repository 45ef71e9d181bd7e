/*
 * Checks for each QSO of the examined log whether the worked station's own log has the examined
 * call, and words the result. A likely mistyping is looked for first and puts the error on the
 * other station; without one the QSO is reported as missing, with the reason from step 0 if there
 * is one.
 */
#include "check/log_check/not_in_log.h"

#include <algorithm>

#include "check/log_check/wildcard.h"
#include "common/call.h"
#include "common/left_out_qsos.h"

namespace lumbo::check {
namespace {

constexpr qsizetype kLongestAnagram = 10;

bool HoldsAllCharacters(const QString& logged, const QString& call) {
  // Order and repeats do not count, and `logged` may hold more: "CBA" holds all of "AAB". A call
  // longer than kLongestAnagram is never matched this way.
  return call.size() <= kLongestAnagram &&
         std::all_of(call.begin(), call.end(), [&](QChar character) { return logged.contains(character); });
}

// What the worked station may have written in place of the examined call; empty if nothing is like it.
QString MistypeText(const ExaminedLog& log, const QString& worked) {
  const logs::Station& station = log.Station();
  if (worked == station.Call) return {};
  for (const BandQso* qso : log.Band().LogOf(worked)) {
    if (qso->Locator != station.Locator) continue;
    const bool atOnePlace = MatchesWithOneWildcard(qso->Worked, station.Call);
    if (!atOnePlace && !HoldsAllCharacters(qso->Worked, station.Call)) continue;
    // The first QSO that fits decides. The capital in "Ha" marks the match at one place, the small
    // letter the looser one by characters.
    return (atOnePlace ? "Ha scritto  " : "ha scritto  ") + qso->Worked + "  al posto di  " + station.Call +
           "   L' errore è di " + worked;
  }
  return {};
}

}  // namespace

std::vector<MissingQso> SearchNotInLog(const ExaminedLog& log, const LoggedCalls& logged, const QStringList& leftOut,
                                       bool hideOthersErrors) {
  const QString& call = log.Station().Call;
  std::vector<MissingQso> missing;
  for (const BandQso* qso : log.Qsos()) {
    // A station that is no entrant is passed over, as it has no log to compare with.
    if (!log.EntrantWithCall(qso->Worked) || logged.Holds(qso->Worked, call)) continue;
    const QString mistype = MistypeText(log, qso->Worked);
    if (mistype.isEmpty()) {
      const auto reason = left_out_qsos::ReasonFor(leftOut, qso->Worked, call);
      const QString why = reason ? ": escluso dal passo 0 (" + *reason + ')' : QString();
      missing.push_back({*qso, false,
                         "Nel log di " + CallColumn(qso->Worked, 8) + "non risulta il qso con " + call + why +
                             ".  Visualizza il log e confronta con l' orario."});
    } else if (!hideOthersErrors) {
      // With hideOthersErrors such a QSO is dropped altogether, not listed as missing.
      missing.push_back({*qso, true, CallColumn(qso->Worked, 10) + mistype});
    }
  }
  return missing;
}

QString MissingQsoRow(const MissingQso& qso) {
  // Points are padded to four characters, so 57 takes as much room as 1234.
  return CallColumn(qso.Worked) + QString::number(qso.Points).leftJustified(4) +
         (qso.Mistyped ? "  NO errore di questo log." : "  NOT in log");
}

}  // namespace lumbo::check
