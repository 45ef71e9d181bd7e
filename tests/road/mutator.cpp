/*
 * Damages a text in place by chance, so that a seed can bring the same damage back. Mutated draws
 * functions that share one signature and applies them one after another. Those that aim at a value
 * find it as a Span and, except for OverwriteValue, write through Replace, which keeps ADIF
 * lengths in step; the others cut, change or shuffle bytes and lines blindly. All chance comes
 * from the one Dice passed along, so adding or reordering a draw changes what an old seed does.
 */
#include "road/mutator.h"

#include <QByteArrayList>
#include <QRegularExpression>

#include <array>

namespace lumbo::test {
namespace {

using generator::Dice;

QByteArray OddValue(Dice& dice) {
  // The bar at the start yields an empty value, which deletes what it replaces. The last values
  // are added apart because a zero byte would end the literal and the long ones are built by
  // repetition.
  static const QByteArrayList kValues =
      QByteArray(
          "| |0|-1|2147483648|-2147483649|9223372036854775807|99999999999999999999|9e18|1e308|-1e999|nan|0.5|1,5|&HFF|"
          "2400|9999|240230|00000000|..|../../../x|..\\..\\x|/tmp/x|C:\\x|*|?|/|//|Q1A/P|I/Q1AAA/P|%1%2|=1+1|<b>&|"
          "AA00|RR99XX|ZZ99ZZ|JN4|2EU|4EU|5IT|SI|NO|ERROR|;|;;;;;;;;;;;;;;D|[|[QSORecords;9]|<|<eor>|<call:99999>|"
          "\r|\n|\t|\x1a|\x81\xe0\xff")
          .split('|') +
      QByteArrayList{QByteArray(1, '\0'), QByteArray(300, 'Q'), QByteArray(70'000, '9')};
  return dice.OneOf(kValues);
}

// The size must be at least 1, since 0 would ask for a place between 0 and -1.
int AnyPlace(qsizetype size, Dice& dice) { return dice.Between(0, static_cast<int>(size) - 1); }

struct Span {
  qsizetype First = 0;
  qsizetype Size = 0;
};

// One of the texts that the pattern captures.
Span AnyCapture(const QRegularExpression& pattern, const QByteArray& text, Dice& dice) {
  std::vector<Span> spans;
  // Latin-1 turns each byte into one character, so the captured positions are byte offsets too.
  for (const auto& match : pattern.globalMatch(QString::fromLatin1(text))) {
    // Tags and keys match without a capture: they are consumed here only to be passed over.
    if (match.hasCaptured(1)) spans.push_back({match.capturedStart(1), match.capturedLength(1)});
  }
  return spans.empty() ? Span() : dice.OneOf(spans);
}

// A word, but not an ADIF tag or an EDI key.
Span AnyValue(const QByteArray& text, Dice& dice) {
  // The order of the alternatives matters: in "<call:5>Q1ABC" the tag is eaten whole, and only
  // Q1ABC is left to capture.
  static const QRegularExpression kValue(R"(<[^>]*>|\w+=|([\w/+.-]+))");
  return AnyCapture(kValue, text, dice);
}

// An ADIF tag before it is given the new length.
void Replace(QByteArray& text, Span value, const QByteArray& other) {
  // With SI for Q1ABC, "<call:5>Q1ABC" becomes "<call:2>SI". A value without its true length
  // before it is replaced alone.
  const QByteArray oldLength = ':' + QByteArray::number(value.Size) + '>';
  text.replace(value.First, value.Size, other);
  if (!text.left(value.First).endsWith(oldLength)) return;
  text.replace(value.First - oldLength.size(), oldLength.size(), ':' + QByteArray::number(other.size()) + '>');
}

void ReplaceValue(QByteArray& text, Dice& dice) {
  const Span value = AnyValue(text, dice);
  Replace(text, value, OddValue(dice));
}

// Every record of an ADIF log repeats such values as the own call.
void ReplaceEverywhere(QByteArray& text, Span value, const QByteArray& other) {
  const QByteArray old = text.mid(value.First, value.Size);
  // Works from the end backwards, so a replacement that contains the old value is not found again.
  // Values of one character or none are left alone, as they would match nearly everywhere.
  for (qsizetype found = text.lastIndexOf(old); value.Size > 1 && found >= 0;) {
    Replace(text, {found, value.Size}, other);
    found = text.left(found).lastIndexOf(old);
  }
}

void ReplaceValueEverywhere(QByteArray& text, Dice& dice) {
  // Keeps the longest odd value from being multiplied by every place where the old one stands.
  constexpr qsizetype kLongest = 300;
  const Span value = AnyValue(text, dice);
  ReplaceEverywhere(text, value, OddValue(dice).left(kLongest));
}

// Aims at the few values of which file names are made; in a ranking or a store, at the word that begins a line.
void TurnNameIntoPath(QByteArray& text, Dice& dice) {
  static const QRegularExpression kName(
      R"((?:PCall=|PSect=|PBand=|<(?:station_callsign|band):\d+>|^(?=\w+ ))(\w+))",
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
  static const QByteArrayList kPaths{"@/P", "I/@", "@/../..", "../@", "/../../../../../../@", "..\\..\\@", "/tmp/@"};
  const Span name = AnyCapture(kName, text, dice);
  ReplaceEverywhere(text, name, dice.OneOf(kPaths).replace('@', text.mid(name.First, name.Size)));
}

// The columns after it stay where they are.
void OverwriteValue(QByteArray& text, Dice& dice) {
  constexpr qsizetype kWidestColumn = 12;
  const Span value = AnyValue(text, dice);
  // Padded but never cut to the old width: "0" over JN45 becomes "0" and three blanks, while ten
  // characters over Q1A also cover the seven bytes that follow.
  const QByteArray other = OddValue(dice).left(kWidestColumn).leftJustified(value.Size);
  text.replace(value.First, other.size(), other);
}

void BorrowValue(QByteArray& text, Dice& dice) {
  // Both places are chosen before the text changes, so the offsets hold. They may be the same, and
  // then nothing happens.
  const Span source = AnyValue(text, dice);
  Replace(text, AnyValue(text, dice), text.mid(source.First, source.Size));
}

void ChangeByte(QByteArray& text, Dice& dice) {
  const int place = AnyPlace(text.size(), dice);
  text[place] = static_cast<char>(dice.Between(0, 255));
}

void InsertAnywhere(QByteArray& text, Dice& dice) {
  const int place = AnyPlace(text.size(), dice);
  text.insert(place, OddValue(dice));
}

void RemoveBytes(QByteArray& text, Dice& dice) {
  const int place = AnyPlace(text.size(), dice);
  text.remove(place, dice.Between(1, 60));
}

void CutShort(QByteArray& text, Dice& dice) {
  // One time in four nothing is left; otherwise at least the last byte goes.
  text.truncate(dice.Between(0, 3) == 0 ? 0 : AnyPlace(text.size(), dice));
}

void DisturbLines(QByteArray& text, Dice& dice) {
  QByteArrayList lines = text.split('\n');
  const int one = AnyPlace(lines.size(), dice);
  const int other = AnyPlace(lines.size(), dice);
  switch (dice.Between(0, 4)) {
    case 0:
      lines.removeAt(one);
      break;
    case 1:
      lines.insert(one, QByteArray(lines[other]));
      break;
    case 2:
      lines.swapItemsAt(one, other);
      break;
    case 3:
      lines.insert(one, "\r");
      break;
    default:
      // The added 1 allows a place in an empty line, and lets a line keep its full length.
      lines[one].truncate(AnyPlace(lines[one].size() + 1, dice));
  }
  text = lines.join('\n');
}

}  // namespace

QByteArray Mutated(QByteArray text, Dice& dice) {
  constexpr std::array kMutations{
      ReplaceValue, ReplaceValueEverywhere, TurnNameIntoPath, OverwriteValue, OverwriteValue, BorrowValue,
      ChangeByte,   InsertAnywhere,         RemoveBytes,      CutShort,       DisturbLines};
  if (text.isEmpty()) return OddValue(dice);
  // Stops once the text is empty, because the mutations that pick a byte need one.
  for (int left = dice.Between(1, 4); left > 0 && !text.isEmpty(); --left) dice.OneOf(kMutations)(text, dice);
  return text;
}

}  // namespace lumbo::test
