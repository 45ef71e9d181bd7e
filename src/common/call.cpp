/*
 * Reduces written calls to the base call that names a station's log. BaseCall first unifies the
 * strokes, then tries the known affixes, and falls back on the places of the strokes alone.
 */
#include "common/call.h"

#include <QStringList>

#include <optional>

#include "common/text.h"

namespace lumbo {

QString CallColumn(const QString& call, qsizetype width) {
  return call.size() < width ? Fit(call, width) : call.left(kLongestCall) + ' ';
}
namespace {

constexpr QChar kStroke = u'/';
constexpr qsizetype kLongestPrefix = 3;

std::optional<QString> WithoutKnownAffix(const QString& call) {
  static const QStringList kPrefixes{"IV3", "IN3", "IS0", "IM0", "IX1", "IA5", "IT9", "I", "IK"};
  static const QStringList kSuffixes{"QRP", "P", "M", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  const qsizetype strokes = call.count(kStroke);
  if (strokes != 1 && strokes != 2) return std::nullopt;
  const QStringList parts = call.split(kStroke);
  // The suffix is tested first, so Q1AAA/5/P gives Q1AAA. IV3/Q1AAA/P has no suffix in the middle
  // and gets nothing here; MainPartOfCall then takes its middle part.
  if (kSuffixes.contains(parts[1], Qt::CaseInsensitive)) return parts.first();
  if (strokes == 1 && kPrefixes.contains(parts.first(), Qt::CaseInsensitive)) return parts.last();
  return std::nullopt;
}

}  // namespace

QString MainPartOfCall(QStringView call) {
  if (!call.contains(kStroke)) return call.toString();
  const QList<QStringView> parts = call.split(kStroke);
  if (parts.size() > 3) return {};
  if (parts.size() == 3) return parts[1].toString();
  // DL/Q1AAA gives Q1AAA, as DL has two characters; Q1AAA/MM gives Q1AAA, as the first part has
  // five.
  return (parts[0].size() <= kLongestPrefix ? parts[1].left(kLongestCall) : parts[0]).toString();
}

QString WithPlainStrokes(QString call) {
  for (const char16_t sign : {u'(', u'|', u'@', u'_', u'\\', u'-'}) call.replace(sign, kStroke);
  return call;
}

bool HasKnownAffix(QStringView call) { return WithoutKnownAffix(WithPlainStrokes(call.toString())).has_value(); }

QString BaseCall(QStringView call) {
  const QString plain = WithPlainStrokes(call.toString());
  return WithoutKnownAffix(plain).value_or(MainPartOfCall(plain));
}

bool IsOwnStation(QStringView worked, QStringView own) {
  const auto base = [](QStringView call) { return BaseCall(Upper(call.toString()).remove(u' ')); };
  const QString ownBase = base(own);
  // Without the test for empty, a log with no usable own call would match every worked call that
  // has no base either.
  return !ownBase.isEmpty() && base(worked) == ownBase;
}

// Cut before trimming, so leading blanks use up some of the twelve places.
QString ComparedCall(QStringView written) { return Trim(written.left(kLongestCall)); }

}  // namespace lumbo
