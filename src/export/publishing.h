#pragma once

#include "common/contest.h"
#include "platform/platform.h"
#include "platform/workbook/sheet.h"

// The texts and files that the monthly and the annual export share.
namespace lumbo::exports {

// Failures of a spreadsheet program, for which both exports have messages of their own.
inline constexpr int kObjectMissing = 91;
inline constexpr int kSpreadsheetGone = 462;

inline const QString kContestTitle = QStringLiteral("Corvanta");

// "MARZO " for the month "MARZO 2024".
QString MonthTitleText(const QString& contestMonth);

// "Info : " and the managers' address.
QString InfoLine(const Settings& settings);

// The category's contest day as "2024.03.06", or "2024.??.??" when it is not known. A file that is there but cannot be
// read is reported to the operator, and throws.
QString ReadContestDate(Platform& platform, const Contest& contest, Category category);

// Runs the write of one published file, so that a failure names that file.
void WritingFile(const QString& path, const std::function<void()>& write);
// The lines that name the file of a failure, and what to do if it may be open in another program, unless the message
// says so already; the empty text if the failure names no file.
QString FailedPublishedFileText(const RunError& error, bool tellsWhatToDo = true);

// A workbook of the program folder named after the time of day: "Non_salvato_14_05_33.xlsx".
QString TimeStampedWorkbook(const Platform& platform, const Contest& contest, const QString& stem);

// Saves what an export had built when it failed, if there is anything and if it can. The caller reports the failure.
void SaveForRescue(Platform& platform, const Contest& contest, const Workbook& workbook, const QString& stem);

// The rescue after a kSpreadsheetError, and its message followed by `detail`.
void ReportNotSaved(Platform& platform, const Contest& contest, const Workbook& workbook, const QString& detail = {});

}  // namespace lumbo::exports
