#pragma once

#include <functional>
#include <vector>

#include "generator/month.h"
#include "support/desk.h"

// A month's whole work, from an empty program folder to the published year, as a list of legs.
namespace lumbo::test {

struct Leg {
  QString Name;
  // The step's item in the menu. A leg without one starts the program itself; the others lead from the main window
  // back to it.
  QString MenuItem;
  std::function<void(Desk&)> Work;
  // Whether the program is telling the operator, by a message, a tick or a colour, that the work has succeeded.
  std::function<bool(Desk&)> ShowsSuccess;
  // After a failure, finishes the work that the window does not let the operator walk away from.
  std::function<void(Desk&)> Resume;
};

// The check confirms the month's planted errors and accepts the rest. The inputs must be in the program folder.
std::vector<Leg> RoadOf(const generator::Month& month);

Category CategoryOf(const generator::BandMonth& band);

// Carries the refused logs to another folder, as they would keep the program from starting.
void SetRefusedLogsAside(Desk& desk);
// Does so, starts the program and accepts the month that it proposes.
void Restart(Desk& desk);
// Leaves whatever window is open by its own exit, without saving.
void ReturnToMenu(Desk& desk);

// The rows of the band's general ranking, sorted, each as call, QSOs, squares, km after the check and final score.
QStringList RankingByCall(Desk& desk, Category category, const QString& month);

}  // namespace lumbo::test
