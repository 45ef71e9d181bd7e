/*
 * Makes up the stations of a seed, one after another, from tables of prefixes and squares. Range
 * extends the stored list through MakeOne until it reaches the wanted end, then returns copies, so
 * a station keeps its place and data whatever ranges are asked for first. Each new station depends
 * on its position and on the dice, so another number or order of draws changes the stations that
 * follow.
 */
#include "generator/stations.h"

#include <array>
#include <stdexcept>

namespace lumbo::generator {
namespace {

// Prefixes and Squares are lists parted by single spaces; a double space would add an empty word
// that could be drawn.
struct Region {
  const char* Country;
  const char* Area;
  const char* Prefixes;
  const char* Squares;
};

constexpr std::array kItaly{
    Region{"I", "I 0", "I0 IK0 IU0 IW0 IZ0", "JN61 JN62 JN52 JN63"},
    Region{"I", "I 1", "I1 IK1 IU1 IW1 IZ1", "JN34 JN35 JN44 JN33"},
    Region{"I", "IX1", "IX1", "JN35"},
    Region{"I", "I 2", "I2 IK2 IU2 IW2 IZ2", "JN45 JN55 JN46"},
    Region{"I", "I 3", "I3 IK3 IU3 IZ3", "JN55 JN65 JN66"},
    Region{"I", "IN3", "IN3", "JN56"},
    Region{"I", "IV3", "IV3", "JN65 JN66"},
    Region{"I", "I 4", "I4 IK4 IU4 IW4 IZ4", "JN54 JN64 JN44"},
    Region{"I", "I 5", "I5 IK5 IU5 IW5 IZ5", "JN53 JN52"},
    Region{"I", "I 6", "I6 IK6 IU6 IW6 IZ6", "JN63 JN72 JN62"},
    Region{"I", "I 7", "I7 IK7 IU7 IW7 IZ7", "JN71 JN80 JN81 JN90"},
    Region{"I", "I 8", "I8 IK8 IU8 IW8 IZ8", "JN70 JM88 JM89 JM78"},
    Region{"I", "I 9", "IT9 IW9", "JM67 JM68 JM77 JM76"},
    Region{"IS0", "IS0", "IS0", "JM49 JN40"},
};

constexpr std::array kAbroad{
    Region{"DL", "", "DL1 DL2 DL3 DL4 DL5 DK1 DK2 DK3 DJ4 DJ5", "JN48 JN49 JN58 JN59 JO30 JO40 JO50 JO61"},
    Region{"F", "", "F1 F4 F5 F6 F8", "JN23 JN24 JN25 JN26 JN18 JN37"},
    Region{"HB9", "", "HB9 HB3", "JN36 JN37 JN47"},
    Region{"OE", "", "OE1 OE3 OE5 OE6 OE8", "JN67 JN68 JN77 JN78 JN88"},
    Region{"S5", "", "S51 S52 S53 S56 S57", "JN75 JN76 JN86"},
    Region{"9A", "", "9A1 9A2 9A3 9A5", "JN74 JN83 JN85 JN95"},
    Region{"OK", "", "OK1 OK2", "JN69 JN79 JN89 JO70"},
    Region{"HA", "", "HA1 HA3 HA5 HA8", "JN87 JN96 JN97 KN06"},
    Region{"SP", "", "SP3 SP6 SP9 SQ9", "JO80 JO81 JO90 KO00"},
    Region{"EA", "", "EA2 EA3 EA5", "JN01 JN11 IN92 IM99"},
    Region{"PA", "", "PA0 PA3 PE1", "JO21 JO22 JO32"},
    Region{"YU", "", "YU1 YU7 YT1", "KN04 KN05 JN94"},
};

// High and low by turns, with the powers on both sides of the limit and one of four digits.
constexpr std::array kWatts{500, 50, 300, 100, 1000, 25, 150, 80, 101, 10};

// Well below the number of calls that the regions allow, so that a free one is soon found.
constexpr int kMostStations = 40'000;

// Suffixes that begin with Q are not issued, so no real station is named.
constexpr QChar kSuffixStart = u'Q';

QChar Letter(Dice& dice, char first, char last) { return QChar(dice.Between(first, last)); }

QString OneWordOf(const char* words, Dice& dice) { return dice.OneOf(QString(words).split(' ')); }

}  // namespace

std::vector<Station> Stations::Range(int first, int count) {
  if (first + count > kMostStations) throw std::invalid_argument("Too many stations");
  while (Count() < first + count) MakeOne();
  return {stations_.begin() + first, stations_.begin() + first + count};
}

void Stations::MakeOne() {
  // Of every five stations, those at positions 1 and 3 are foreign.
  const bool abroad = Count() % 5 == 1 || Count() % 5 == 3;
  Region region{};
  QString call;
  do {
    // The region is drawn anew on each try, because one with a single prefix, such as IX1, has
    // just 624 calls and can run out; keeping it would then loop forever.
    region = abroad ? dice_.OneOf(kAbroad) : dice_.OneOf(kItaly);
    call = OneWordOf(region.Prefixes, dice_) + kSuffixStart;
    call += Letter(dice_, 'A', 'Z');
    call += Letter(dice_, 'A', 'X');  // Y and Z are left to miscopied calls
  } while (calls_.contains(call));
  calls_.insert(call);

  QString locator = OneWordOf(region.Squares, dice_);
  for (int letter = 0; letter < 2; ++letter) locator += Letter(dice_, 'A', 'X');
  // The size is read before the station is added, so the first gets 500 watts and the eleventh 500
  // again.
  stations_.push_back({call, locator, region.Country, region.Area, kWatts[stations_.size() % kWatts.size()]});
}

// IK2QAB becomes IK2QAY or IK2QAZ. This relies on MakeOne ending its calls at X.
QString Miscopy(const QString& call, Dice& dice) { return call.chopped(1) + Letter(dice, 'Y', 'Z'); }

}  // namespace lumbo::generator
