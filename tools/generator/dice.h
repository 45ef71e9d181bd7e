#pragma once

#include <iterator>
#include <random>

namespace lumbo::generator {

// The standard fixes its engines but not its distributions or shuffle, and a seed must mean the same everywhere.
class Dice {
 public:
  Dice(std::initializer_list<unsigned> seeds) {
    std::seed_seq sequence(seeds);
    engine_.seed(sequence);
  }

  int Between(int low, int high) { return low + static_cast<int>(engine_() % static_cast<unsigned>(high - low + 1)); }

  template <class Items>
  auto OneOf(const Items& items) {
    return items[Between(0, static_cast<int>(std::size(items)) - 1)];
  }

  template <class Items>
  void Shuffle(Items& items) {
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
      std::swap(items[last], items[Between(0, last)]);
    }
  }

 private:
  std::mt19937 engine_;
};

}  // namespace lumbo::generator
