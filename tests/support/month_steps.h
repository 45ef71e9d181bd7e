#pragma once

#include "support/check_steps.h"
#include "support/desk.h"

// Each of these works through its steps as the operator would, from the main window back to it.
namespace lumbo::test {

// One of steps 0 to 2.
void WorkPreparation(Desk& desk, const QString& menuItem);

// Steps 0 to 2: from "00 Log ADIF" to "03 Log da inserire". The logs must have been there when the program started.
void PrepareLogs(Desk& desk);

// Step 3: one turbo run through "03 Log da inserire". From 2025 on, script the contest days in Operator.Inputs.
void InsertLogs(Desk& desk);

// Step 5 for one checked band: scores its general, HP and LP rankings with the Down key and saves them.
void ScoreBand(Desk& desk, Category band);

// Step 6: the monthly workbook and its PDF files. What was said is left to be read.
void ExportMonth(Desk& desk);

// Step 7. Copies that are already in the deposit are replaced only if the script of answers says Yes.
void DepositMonth(Desk& desk);

// Step 8 for one band: builds and sorts its three rankings and exports them. `beforeExport` runs with the annual
// window open and the export button lit.
void BuildYear(Desk& desk, Category band, const std::function<void()>& beforeExport = {});

}  // namespace lumbo::test
