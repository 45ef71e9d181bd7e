/*
 * Checks locators and turns the great-circle distance between the centres of two of them into
 * points. LocatorIsValid accepts either case, but CentreOf reads each character as an offset from
 * 'A' or '0', so a locator must be checked and in upper case before it reaches QrbPoints.
 */
#include "common/locator.h"

#include <cmath>

#include "common/text.h"

namespace lumbo {
namespace {

// Published scores depend on these very constants, the short pi included.
constexpr double kPi = 3.14159265358979;
// The circumference of 40009 km gives a radius of about 6367.6 km.
constexpr double kEarthRadiusKm = 40009 / (2 * kPi);
constexpr double kRoundingAddend = 0.6;

struct Radians {
  double Longitude;
  double Latitude;
};

Radians CentreOf(QStringView locator) {
  const auto letter = [&](int place) { return locator[place].unicode() - 'A'; };
  const auto digit = [&](int place) { return locator[place].unicode() - '0'; };
  // The last addend moves from the corner to the centre of the smallest field. JN45MM gives 8 + 0
  // + 1 + 1/24, about 9.042 degrees east.
  const double longitude = 2 * digit(2) + (letter(0) * 20 - 180) + letter(4) / 12.0 + 1 / 24.0;
  const double latitude = (letter(1) * 10 - 90) + digit(3) + letter(5) / 24.0 + 1 / 48.0;
  return {longitude * (kPi / 180), latitude * (kPi / 180)};
}

}  // namespace

bool LocatorIsValid(QStringView locator) {
  constexpr QStringView kLowest = u"AA00AA";
  constexpr QStringView kHighest = u"RR99XX";
  if (locator.size() != kLowest.size()) return false;
  for (qsizetype place = 0; place < locator.size(); ++place) {
    const QChar character = locator[place].unicode() < 128 ? locator[place].toUpper() : locator[place];
    if (character < kLowest[place] || character > kHighest[place]) return false;
  }
  return true;
}

QString SquareOf(QStringView locator) { return Upper(locator.left(4).toString()); }

QString SquareReduced(QStringView locator) { return SquareOf(locator) + "MM"; }

int QrbPoints(QStringView own, QStringView worked) {
  if (own == worked) return 1;
  const Radians from = CentreOf(own);
  const Radians to = CentreOf(worked);
  const double cosine = std::sin(from.Latitude) * std::sin(to.Latitude) +
                        std::cos(from.Latitude) * std::cos(to.Latitude) * std::cos(to.Longitude - from.Longitude);
  // This is the arccosine by way of the arctangent. A cosine that rounding pushes below -1 would
  // put a negative number under the root.
  const double angle = cosine <= -1 ? kPi : kPi / 2 - std::atan(cosine / std::sqrt(1 - cosine * cosine));
  // The addend rounds up from a fraction of about 0.4: 100.45 km gives 101 points, 100.35 km gives
  // 100.
  return static_cast<int>(std::floor(kEarthRadiusKm * angle + kRoundingAddend));
}

}  // namespace lumbo
