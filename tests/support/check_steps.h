#pragma once

#include <functional>
#include <vector>

#include "generator/month.h"
#include "support/desk.h"

// Step 4, worked as the operator would.
namespace lumbo::test {

// A row that the check offered, by the heading that it stood under.
struct Finding {
  generator::ErrorKind Kind;  // a unique call counts as MiscopiedCall
  QString Owner;
  QString WorkedCall;

  bool operator==(const Finding&) const = default;
};

// Which findings to confirm as errors. Without one, all are accepted.
using Confirms = std::function<bool(const Finding&)>;
// Those that the generator planted. The other station's side of a wrong time is not one of them.
Confirms PlantedIn(const generator::BandMonth& band);

// From the main window to the band's ranking in the check window.
void OpenBand(Desk& desk, Category category);
// Answers the running check to its end, and returns what it offered. Throws std::logic_error if it gets stuck.
std::vector<Finding> AnswerFindings(Desk& desk, const Confirms& confirms = {});
// Checks every unchecked log of the band, from the main window back to it.
std::vector<Finding> CheckBand(Desk& desk, Category category, const Confirms& confirms = {});

}  // namespace lumbo::test
