#pragma once

#include <QSet>

#include "generator/dice.h"
#include "generator/month.h"

namespace lumbo::generator {

// The endless list of a seed's stations, made as far as it is asked for. Any three in a row hold an Italian and a
// foreign station, and both power classes.
class Stations {
 public:
  explicit Stations(unsigned seed) : dice_({seed}) {}

  // Throws std::invalid_argument when the made-up calls run out.
  std::vector<Station> Range(int first, int count);
  int Count() const { return static_cast<int>(stations_.size()); }

 private:
  void MakeOne();

  Dice dice_;
  std::vector<Station> stations_;
  QSet<QString> calls_;
};

// The call with one wrong letter, such that no station can have it.
QString Miscopy(const QString& call, Dice& dice);

}  // namespace lumbo::generator
