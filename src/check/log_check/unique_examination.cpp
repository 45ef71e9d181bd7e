/*
 * Gathers the evidence on one doubtful call: similar calls, who else was worked in the locator,
 * the presences and a probable correction. ExamineUniqueQso fills a single UniqueExamination that
 * the helpers read and extend in turn, so their order matters. The neighbours are ranked before
 * rows from other bands or the call's own presence are added to them, and the archive is searched
 * for like endings only when no similar call was found.
 */
#include "check/log_check/unique_examination.h"

#include <algorithm>

#include "common/call.h"

namespace lumbo::check {
namespace {

// Of the lines with the call, the second to the ninth are listed if they belong to another band.
void AddOtherBands(UniqueExamination& examination, const QString& call, Category category,
                   const QStringList& allBands) {
  namespace layout = logs::total_library;
  constexpr int kLastListed = 9;
  const QString callField = Fit(call, kLongestCall);
  int count = 0;
  for (const QString& line : allBands) {
    // The count rises only on lines with this call, because the field is compared first. The first
    // such line is passed over.
    if (FieldView(line, layout::kWorked) != callField || ++count == 1) continue;
    examination.HeardOnOtherBands = true;
    const QString locator = Field(line, layout::kLocator);
    const QString code = Field(line, layout::kCategory);
    if (code != Info(category).Code) {
      InsertSorted(examination.Neighbours,
                   {.Call = call, .Locator = locator, .Row = Fit(locator, 10) + CallColumn(call) + code});
    }
    // Stops after the ninth matching line, even if some of them were of this band and added no
    // row.
    if (count == kLastListed) return;
  }
}

// A stroke is accepted like a digit, so "IOABC" lacks one but "IO/ABC" does not.
bool LacksDigit(const QString& call) {
  return std::none_of(call.begin(), call.end(), [](QChar sign) { return sign == u'/' || sign.isDigit(); });
}

// Of the urgent notices that apply, the one that outranks the others.
QString UrgentNotice(const ExaminedLog& log, const QString& call, const UniqueExamination& examination,
                     bool aloneInLocator) {
  // Every text contains the empty one, so without the check for an empty part any entrant would
  // match.
  const auto entrantHolding = [&](const QString& part) {
    return log.LastEntrant([&](const Entrant& entrant) { return !part.isEmpty() && entrant.Line.contains(part); });
  };
  // The tests run from the strongest notice to the weakest and the first that applies returns. A
  // call with one presence that also lacks a digit gets only the notice about the presence.
  if (examination.Presences == 1) return "I call con UNA presenza, sono SEMPRE visualizzati";
  if (examination.LacksDigit) return "  controlla lo ZERO(0) con lettera 'O'";
  if (const Entrant* const entrant = entrantHolding(call)) {
    return ' ' + CallColumn(entrant->Call) + "ha dichiarato: " + entrant->Locator +
           "\ril qso è evidenziato perchè ha meno di 2 presenze.";
  }
  if (aloneInLocator) return "Nessun altro ha collegato " + call + " in questa cat.";
  // Reached only when no entrant's line holds the whole call; the main part alone may still find
  // one.
  if (const Entrant* const entrant = entrantHolding(MainPartOfCall(call))) {
    return "Partecipante:   " + entrant->CallAndLocator() + Blanks(7) + entrant->CategoryCode;
  }
  return {};
}

void FallBackOnArchive(UniqueExamination& examination, const ExaminedLog& log, const QString& call,
                       const QStringList& archive) {
  examination.SimilarRows = FindSimilarInArchive(call, archive);
  // An urgent notice is kept; only an empty one may be replaced by what the entrants' lines yield.
  if (!examination.Notice.isEmpty()) return;
  const std::vector<Entrant>& entrants = log.Entrants().All();
  const auto entrant =
      std::find_if(entrants.begin(), entrants.end(), [&](const Entrant& any) { return any.Line.contains(call); });
  if (entrant == entrants.end()) return;
  examination.Notice = "Nel proprio log : " + CallColumn(entrant->Call) + "ha dichiarato  " + entrant->Locator;
}

// The place of a call among the ranked ones, or -1. The second of just two is never looked at.
int RankOf(const QString& call, const std::vector<Neighbour>& ranked) {
  // With two ranked calls the search ends after the first, so a call in second place gets -1, the
  // same as one that is missing.
  const auto end = ranked.size() == 2 ? ranked.begin() + 1 : ranked.end();
  const auto found = std::find_if(ranked.begin(), end, [&](const Neighbour& other) { return other.Call == call; });
  return call.isEmpty() || found == end ? -1 : static_cast<int>(found - ranked.begin());
}

// A call that is itself among the neighbours has its line of presences added to them.
void WeighOwnPresence(UniqueExamination& examination, const QString& call) {
  std::vector<Neighbour>& neighbours = examination.Neighbours;
  const auto isCall = [&](const Neighbour& neighbour) { return neighbour.Call == call; };
  // Rows added by AddOtherBands carry this call too, so they also count as its being among the
  // neighbours.
  examination.HasOneWitness = examination.Presences == 1 && std::any_of(neighbours.begin(), neighbours.end(), isCall);
  const int rank = RankOf(call, examination.Ranked);
  // A rank of 0 or more means that Ranked has entries. These were made from the neighbours, so the
  // list is not empty and back() is valid.
  if (rank >= 0 && (examination.HasOneWitness || isCall(neighbours.back()))) {
    InsertSorted(neighbours, examination.Ranked[rank]);
  }
}

}  // namespace

UniqueExamination ExamineUniqueQso(const ExaminedLog& log, const BandQso& qso, const QStringList& archive,
                                   const QStringList& allBands) {
  const QString& call = qso.Worked;
  UniqueExamination examination{.SimilarRows = FindSimilarCalls(log, qso, archive),
                                .Neighbours = FindNeighbours(log, qso.Locator),
                                .Presences = log.Presences(call),
                                .LacksDigit = LacksDigit(call),
                                .ProbableCall = ProbableCall(log, qso)};
  // Ranked must exist before RankOf can place the probable call in it, and it is built while
  // Neighbours still holds only the QSOs in this locator.
  examination.Ranked = rank_calls_by_presences(examination.Neighbours);
  examination.ProbableRank = RankOf(examination.ProbableCall, examination.Ranked);

  // Recorded now because AddOtherBands may fill the empty list, and UrgentNotice still has to know
  // that nobody else was worked in the locator.
  const bool aloneInLocator = examination.Neighbours.empty();
  if (aloneInLocator) {
    AddOtherBands(examination, call, log.Station().Band, allBands);
    examination.LocatorNotice = DeclarationNotice(log, call);
  } else if (examination.Neighbours.size() > 1) {
    examination.LocatorNotice = "Seleziona il probabile call corretto dall'elenco";
  }
  // Comes after the size test above, so that the added line of presences cannot turn a single
  // neighbour into a list to choose from.
  WeighOwnPresence(examination, call);

  examination.Notice = UrgentNotice(log, call, examination, aloneInLocator);
  // Set before the archive is consulted, so a notice found by FallBackOnArchive is shown without
  // being urgent.
  examination.NoticeIsUrgent = !examination.Notice.isEmpty();
  if (examination.SimilarRows.isEmpty()) FallBackOnArchive(examination, log, call, archive);
  return examination;
}

QString DeclarationNotice(const ExaminedLog& log, const QString& call) {
  const Entrant* const entrant = log.EntrantWithCall(call);
  if (!entrant) return {};
  return " Nel log inviato " + Fit(call, kLongestCall) + " ha dichiarato: " + entrant->Locator;
}

}  // namespace lumbo::check
