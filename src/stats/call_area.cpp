/*
 * Works out the Italian call area of a station from its call alone, helped by lists of club
 * stations. Both public lookups turn away calls that are not Italian, then try the portable form,
 * the special prefixes and the clubs, and last a plain digit. They differ only in that last step,
 * where AreaOnAir is stricter about area 3.
 */
#include "stats/call_area.h"

#include <algorithm>

namespace lumbo::stats {
namespace {

struct Designator {
  QStringView Text;
  Area Of;
};

constexpr std::array<Designator, 6> kDesignators{{{u"IN3", Area::IN3},
                                                  {u"IX1", Area::IX1},
                                                  {u"IS0", Area::IS0},
                                                  {u"IM0", Area::IS0},
                                                  {u"IV3", Area::IV3},
                                                  {u"IT9", Area::I9}}};

// ByDigit tries the digits in this order and not in that of the call, so 0 counts only if no other
// digit is there: "0A/5" gives area 5.
constexpr QStringView kAllDigits = u"1234567890";

// The area of the first of these digits that the text holds, wherever it stands.
std::optional<Area> ByDigit(QStringView text, QStringView digits) {
  for (const QChar digit : digits) {
    if (text.contains(digit)) return AreaOfDigit(digit);
  }
  return std::nullopt;
}

std::optional<Area> ByPortableForm(QStringView call) {
  if (!call.contains('/')) return std::nullopt;
  for (const Designator& designator : kDesignators) {
    // All endings are tried before any beginning, so a call that starts with IS0 and ends in /IT9
    // belongs to I9.
    if (call.endsWith(designator.Text)) return designator.Of;
  }
  for (const Designator& designator : kDesignators) {
    if (call.startsWith(designator.Text)) return designator.Of;
  }
  return ByDigit(call.right(4), kAllDigits);
}

bool BeginsWithAny(QStringView call, std::initializer_list<QStringView> prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(), [&](QStringView prefix) { return call.startsWith(prefix); });
}

std::optional<Area> ByPrefixOrClub(QStringView call, const ClubStations& clubs) {
  const auto isClub = [&](const QStringList& list) {
    // Five characters are compared, so a suffix after them does not matter.
    return std::any_of(list.begin(), list.end(), [&](QStringView club) { return club.left(5) == call.left(5); });
  };
  // The IW calls of areas 3 and 0 are shared out by the first letter of their suffix.
  const auto isInBlock = [&](QStringView prefix, QChar first, QChar last) {
    return call.startsWith(prefix) && call.size() > 3 && call[3] >= first && call[3] <= last;
  };
  // The first match wins, so a call in the lists of both In3 and I3 counts as IN3. The fourth
  // letter splits IW3 into A to D for IN3, E to P for I3 and Q to Z for IV3. IW0 from U to Z is
  // IS0; its other letters fall through to the digit search.
  if (call.startsWith(u"IN3") || isInBlock(u"IW3", 'A', 'D') || isClub(clubs.In3)) return Area::IN3;
  if (call.startsWith(u"IX1")) return Area::IX1;
  if (BeginsWithAny(call, {u"IS0", u"IM0"}) || isInBlock(u"IW0", 'U', 'Z') || isClub(clubs.Is0)) return Area::IS0;
  if (call.startsWith(u"IV3") || isInBlock(u"IW3", 'Q', 'Z') || isClub(clubs.Iv3)) return Area::IV3;
  if (isInBlock(u"IW3", 'E', 'P') || isClub(clubs.I3)) return Area::I3;
  return std::nullopt;
}

std::optional<Area> ByForm(QStringView call, const ClubStations& clubs) {
  const auto area = ByPortableForm(call);
  return area ? area : ByPrefixOrClub(call, clubs);
}

}  // namespace

QString AreaLabel(Area area) {
  // In the order of Area.
  constexpr std::array kLabels{"I 0", "I 1", "I 2", "I 3", "I 4", "I 5", "I 6",
                               "I 7", "I 8", "I 9", "IX1", "IN3", "IV3", "IS0"};
  return kLabels.at(static_cast<size_t>(area));
}

QString AreaTableLabel(Area area) { return area == Area::I9 ? "IT9" : AreaLabel(area); }

std::optional<Area> AreaOfDigit(QChar digit) {
  if (digit < '0' || digit > '9') return std::nullopt;
  // Relies on the first ten values of Area standing for the digits 0 to 9 in order.
  return static_cast<Area>(digit.digitValue());
}

std::optional<Area> AreaOnAir(QStringView call, const ClubStations& clubs) {
  if (!IsItalian(call)) return std::nullopt;
  if (const auto area = ByForm(call, clubs)) return area;
  if (BeginsWithAny(call, {u"IK3", u"IZ3", u"IU3", u"I3"})) return Area::I3;
  // The 3 is missing on purpose of the search: an IQ3 call in no club list and without another
  // digit gets no area here, while AreaOfEntrant puts it in I3.
  return ByDigit(call, u"124567890");
}

std::optional<Area> AreaOfEntrant(QStringView call, const ClubStations& clubs) {
  if (!IsItalian(call)) return std::nullopt;
  if (const auto area = ByForm(call, clubs)) return area;
  return ByDigit(call, kAllDigits);
}

}  // namespace lumbo::stats
