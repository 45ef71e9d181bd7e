#pragma once

#include <QStringList>

#include "common/category.h"
#include "common/progress.h"
#include "platform/workbook/sheet.h"

// The sheets of the monthly workbook. Nothing is sorted or scored here: a sheet shows a ranking as it stands.
namespace lumbo::exports {

// What the sheets of one category say besides their rows.
struct SheetContext {
  Category Band;
  QString ContestMonth;
  QString ContestYear;
  QString ContestDate;
  QString InfoLine;
};

// Whether every row after the header line has its final score.
bool RankingIsValid(RankingKind kind, const QStringList& lines);

// "2HP-144" and its like, from the lines of a ranking file. One that is not valid is written in full, under a warning.
Sheet BuildRankingSheet(const SheetContext& context, RankingKind kind, const QStringList& lines,
                        const Progress& progress = {});

// "2EU-TUTTO" and its like, the sheet that is published as PDF: those of the category's sheets that the workbook has,
// one below the other.
Sheet BuildWholeBandSheet(const SheetContext& context, const Workbook& workbook);

}  // namespace lumbo::exports
