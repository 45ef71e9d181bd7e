/*
 * Finds the calls in a correspondent's log that equal the examined call or differ from it
 * slightly. Rate builds two masks, one for characters that occur anywhere and one for those in the
 * same place, and their failure counts select the classes. If no row results, CompareCalls makes a
 * second pass with a wildcard.
 */
#include "check/view/call_comparison.h"

#include <algorithm>

#include "check/log_check/wildcard.h"
#include "common/text.h"

namespace lumbo::check {
namespace {

// The examined call with "_" for each character that fails a test.
struct Mask {
  QString Text;
  qsizetype Failures = 0;

  void Add(QChar character, bool passes) {
    Text += passes ? character : QChar('_');
    if (!passes) ++Failures;
  }
};

struct Rating {
  int Errors;
  QString Tail;
  QString Caption;
  bool Similarity::*Flag = nullptr;
};

QString MostAlike(int number) { return "            Call più simile " + QString::number(number); }

// A logged call may reach two classes.
std::vector<Rating> Rate(const QString& examined, const QString& logged) {
  Mask present;
  Mask inPlace;
  for (qsizetype place = 0; place < examined.size(); ++place) {
    present.Add(examined[place], logged.contains(examined[place]));
    inPlace.Add(examined[place], place < logged.size() && logged[place] == examined[place]);
  }
  // For examined "AB1CDE", logged "AB1CDF" gives (1, 1) and the tail "AB1CD_", while "AB1CED"
  // gives (0, 2) and "AB1C__".
  const auto has = [&](int absent, int displaced) {
    return present.Failures == absent && inPlace.Failures == displaced;
  };
  const bool longEnoughForTwo = examined.size() > 4;

  std::vector<Rating> ratings;
  if (has(0, 0)) ratings.push_back({0, inPlace.Text, "  Errori       Call Corretto 0"});
  if (has(1, 1)) ratings.push_back({1, inPlace.Text, MostAlike(2), &Similarity::OneErrorFound});
  if (has(0, 1)) ratings.push_back({1, inPlace.Text, MostAlike(3), &Similarity::OneErrorFound});
  if (has(2, 2) && longEnoughForTwo) ratings.push_back({2, inPlace.Text, MostAlike(4), &Similarity::TwoMissingFound});
  if (has(0, 2) && longEnoughForTwo) ratings.push_back({2, inPlace.Text, {}, &Similarity::TwoMisplacedFound});
  // Ignores places, so it also catches a dropped character: "A1CDE" against "AB1CDE" gives
  // "A_1CDE". Logged "AX1CDE" meets has(1, 1) as well and is listed twice.
  if (present.Failures == 1 && logged.right(3) == examined.right(3)) {
    ratings.push_back({1, present.Text, MostAlike(5), &Similarity::OneErrorFound});
  }
  return ratings;
}

}  // namespace

CallComparison CompareCalls(const QString& examinedCall, const QString& correspondent, const StationLog& log) {
  CallComparison result;
  const auto list = [&](const SumQso& qso, const Rating& rating) {
    result.Rows.append(correspondent + ' ' + qso.Time + ';' + (qso.RecordAndCategory + Blanks(7)).left(40) + " (" +
                       QString::number(rating.Errors) + " err.) " + rating.Tail);
    if (!rating.Caption.isEmpty()) result.Caption = rating.Caption;
    if (rating.Flag) result.Found.*rating.Flag = true;
  };

  const bool loggedExactly =
      std::any_of(log.begin(), log.end(), [&](const SumQso& qso) { return qso.Call == examinedCall; });
  for (const SumQso& qso : log) {
    // A longer call that begins with the examined one passes for it only where that is not in the log itself.
    const bool passesForIt = qso.Call.startsWith(examinedCall);
    // With "AB1CD" examined and also logged, "AB1CDE" is skipped; without the exact call it rates
    // 0 errors and ends the search.
    if (passesForIt && loggedExactly && qso.Call != examinedCall) continue;
    for (const Rating& rating : Rate(examinedCall, qso.Call)) list(qso, rating);
    if (passesForIt) break;
  }
  if (!result.Rows.isEmpty()) return result;

  // This pass has no early end and lists every match, each counted as one error.
  for (const SumQso& qso : log) {
    if (MatchesWithOneWildcard(qso.Call, examinedCall)) {
      list(qso, {1, qso.Call, MostAlike(6), &Similarity::OneErrorFound});
    }
  }
  return result;
}

}  // namespace lumbo::check
