#pragma once

#include <QStringList>

#include "common/contest.h"
#include "export/ranking_sheet.h"

// The sheets of an annual workbook: a place, a call, twelve months and three totals, on landscape pages.
namespace lumbo::exports {

struct AnnualHeading {
  QString CategoryLine;
  QString InfoLine;
  RankingKind Style = RankingKind::General;  // the colours of the category line and of the column titles
};

const SheetLayout& AnnualLayout();

// A finished sheet, ready to print, from the lines of a sorted annual ranking.
Sheet BuildAnnualSheet(const QString& name, const AnnualHeading& heading, const Contest& contest,
                       const QStringList& rankedRows, const Progress& progress);

// The sheets one below the other: what goes into the band's PDF file.
Sheet BuildAnnualWholeBandSheet(const QString& name, const Contest& contest, const std::vector<const Sheet*>& sources);

}  // namespace lumbo::exports
