#pragma once

#include <vector>

namespace lumbo::check {

// A list of which the operator may have chosen one item.
template <class Item>
class Pending {
 public:
  Pending() = default;
  explicit Pending(std::vector<Item> items, int chosen = -1) : items_(std::move(items)) { Choose(chosen); }

  const std::vector<Item>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }

  // A place that does not exist chooses none.
  void Choose(int place) { chosen_ = place >= 0 && place < Count() ? place : -1; }
  int ChosenPlace() const { return chosen_; }
  const Item* Chosen() const { return chosen_ < 0 ? nullptr : &items_[chosen_]; }

  // Takes the chosen item out and chooses the first. False if none was chosen.
  bool Settle() {
    if (chosen_ < 0) return false;
    items_.erase(items_.begin() + chosen_);
    Choose(0);
    return true;
  }

 private:
  std::vector<Item> items_;
  int chosen_ = -1;
};

}  // namespace lumbo::check
