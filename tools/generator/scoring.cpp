/*
 * Works out what a month should score: the points of a QSO, the findings due to one log, and that
 * log's result. FindingsOf gathers a log's findings from the planted errors of its band, and its
 * output, or a part of it, can go to ExpectedResult as the confirmed ones. Nothing is stored
 * between calls.
 */
#include <QSet>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "generator/month.h"

namespace lumbo::generator {
namespace {

constexpr double kEarthRadiusKm = 40009 / (2 * std::numbers::pi);
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

struct Place {
  double Longitude;
  double Latitude;
};

// The centre of the square's subsquare MM, in radians.
Place PlaceOf(const QString& square) {
  // JN45 gives 0 + 8 + 1.04 = 9.04 degrees east and, below, 40 + 5 + 0.52 = 45.52 north. The
  // letters must be capitals, as they are counted from A.
  const auto east = (square[0].unicode() - 'A') * 20 - 180 + square[2].digitValue() * 2 + 12.5 / 12;
  const auto north = (square[1].unicode() - 'A') * 10 - 90 + square[3].digitValue() + 12.5 / 24;
  return {east * kRadiansPerDegree, north * kRadiansPerDegree};
}

double Haversine(double angle) { return std::pow(std::sin(angle / 2), 2); }

}  // namespace

int Points(const QString& ownSquare, const QString& workedSquare) {
  if (ownSquare == workedSquare) return 1;
  const Place own = PlaceOf(ownSquare);
  const Place worked = PlaceOf(workedSquare);
  const double haversine = Haversine(worked.Latitude - own.Latitude) + std::cos(own.Latitude) *
                                                                           std::cos(worked.Latitude) *
                                                                           Haversine(worked.Longitude - own.Longitude);
  // Adding 0.6 before the cut rounds up from about .4: 100.5 km gives 101 points, 100.3 gives 100.
  return static_cast<int>(2 * kEarthRadiusKm * std::asin(std::sqrt(haversine)) + 0.6);
}

// A wrong time shows in both logs. If A logged 1855 for a QSO at 1845, A's finding offers 1845 and
// B's offers 1855, the time in A's log. Both stations must have sent a log that holds the QSO,
// since the pointers from QsoWith are used unchecked.
std::vector<PlantedError> FindingsOf(const BandMonth& band, const QString& call) {
  std::vector<PlantedError> findings;
  for (const PlantedError& error : band.Errors) {
    if (error.Owner == call) findings.push_back(error);
    if (error.Kind != ErrorKind::WrongTime || error.WorkedCall != call) continue;
    const QString otherTime = band.LogOf(error.Owner).QsoWith(call)->Time.toString("hhmm");
    findings.push_back({error.Kind, call, error.Owner, otherTime, band.LogOf(call).QsoWith(error.Owner)->Km});
  }
  return findings;
}

Result ExpectedResult(const Log& log, const std::vector<PlantedError>& confirmed) {
  Result result{.Qsos = static_cast<int>(log.Qsos.size())};
  QSet<QString> squares;
  for (const Qso& qso : log.Qsos) {
    // Matches the call as logged, so a miscopied call is found under its wrong form. Several
    // findings for one call still cost a single QSO.
    const auto error = std::find_if(confirmed.begin(), confirmed.end(),
                                    [&](const PlantedError& finding) { return finding.WorkedCall == qso.Call; });
    const bool penalised = error != confirmed.end();
    result.Km += qso.Km;
    result.Errors += penalised ? 1 : 0;
    result.DeductedKm += penalised ? qso.Km : 0;
    // A QSO that the other log lacks is lost, but its square is not.
    if (!penalised || error->Kind == ErrorKind::NotInLog) squares.insert(qso.Square);
  }
  result.ValidSquares = static_cast<int>(squares.size());
  // Kilometres do not enter the score: 36 QSOs with 4 errors and 20 valid squares give 20 * 32 =
  // 640.
  result.FinalScore = result.ValidSquares * (result.Qsos - result.Errors);
  return result;
}

}  // namespace lumbo::generator
