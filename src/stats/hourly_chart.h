#pragma once

#include <QStringList>

#include <array>
#include <optional>

#include "common/folder_tree.h"
#include "platform/files.h"

// How a band's QSOs spread over the hours of the contest evening.
namespace lumbo::stats {

inline constexpr size_t kChartRows = 5;

struct HourlyChart {
  struct Row {
    qint64 Qsos = 0;  // in the last row also those from 22:00 on, which its bar and its average leave out
    int Bar = 0;      // never above the scale
    QString Average;  // QSOs for each entrant, as "2,", ",5" or "1,33"; empty without entrants
  };

  std::array<Row, kChartRows> Rows;
  int ChartScale = 100;
  qint64 ChartTotal = 0;
};

// From the lines of a QSO sum file. QSOs before 16:00 do not count.
HourlyChart ComputeHourlyChart(const QStringList& sumLines, qint64 entrants);

struct HourlyChartState {
  std::optional<qint64> ChartEntrants;  // nothing without an entrants list
  std::optional<HourlyChart> Chart;     // nothing without a sum file, except on the main band
};

HourlyChartState ReadHourlyChart(Files& files, const FolderTree& folders, Category category);

}  // namespace lumbo::stats
