/*
 * Builds the chart of a band's QSOs by time slot. ReadHourlyChart counts the category's entrants
 * first, because the averages need them, and hands the lines of the QSO sum to ComputeHourlyChart.
 * That sorts the QSOs into slots, picks a scale and fills the rows.
 */
#include "stats/hourly_chart.h"

#include <algorithm>

#include "logs/stores.h"
#include "stats/bands.h"

namespace lumbo::stats {
namespace {

constexpr Column kTime{8, 4};

// One slot for each row, and a last one for the late QSOs. They are uneven on purpose.
constexpr std::array<qint64, kChartRows + 1> kSlotStarts{1600, 1800, 1900, 2000, 2105, 2200};

// The ladder's steps, then whole tens of thousands, so that no bar is ever cut short.
qint64 ScaleFor(qint64 largestSlot) {
  constexpr std::array<qint64, 9> kScales{100, 500, 1000, 2000, 3000, 5000, 7500, 10000, 20000};
  // Takes the first step that is not below the value, so 500 stays 500, 501 gives 1000 and 20001
  // gives 30000. The search needs the steps in ascending order.
  const auto* const scale = std::lower_bound(kScales.begin(), kScales.end(), largestSlot);
  constexpr qint64 kBeyond = 10000;
  return scale != kScales.end() ? *scale : (largestSlot + kBeyond - 1) / kBeyond * kBeyond;
}

// At most two decimals, always the comma, and no zero at either end.
QString AverageText(qint64 qsos, qint64 entrants) {
  if (entrants == 0) return {};
  // Adding half the divisor rounds to the nearest hundredth: 7 QSOs of 3 entrants give 1403 / 6 =
  // 233, hence "2,33". An average of 2 ends as "2," and one of 0 as ",".
  const qint64 hundredths = (qsos * 200 + entrants) / (entrants * 2);
  QString text = QString::number(hundredths).rightJustified(2, '0');
  text.insert(text.size() - 2, ',');
  while (text.endsWith('0')) text.chop(1);
  return text;
}

}  // namespace

HourlyChart ComputeHourlyChart(const QStringList& sumLines, qint64 entrants) {
  HourlyChart chart;
  std::array<qint64, kSlotStarts.size()> slotCounts{};
  for (const QString& line : sumLines) {
    const auto begun =
        std::upper_bound(kSlotStarts.begin(), kSlotStarts.end(), NumberField(line, kTime)) - kSlotStarts.begin();
    // No slot has begun before 1600, and such a QSO is left out of ChartTotal too. A time of 1959
    // has passed three starts and falls into the slot of 1900.
    if (begun == 0) continue;
    ++slotCounts.at(begun - 1);
    ++chart.ChartTotal;
  }
  chart.ChartScale = static_cast<int>(ScaleFor(*std::max_element(slotCounts.begin(), slotCounts.end())));
  for (size_t row = 0; row < kChartRows; ++row) {
    chart.Rows[row] = {.Qsos = slotCounts[row],
                       .Bar = static_cast<int>(slotCounts[row]),
                       .Average = AverageText(slotCounts[row], entrants)};
  }
  // This comes after the rows are filled, so the late QSOs raise the last row's number but not its
  // bar or average.
  chart.Rows.back().Qsos += slotCounts.back();
  return chart;
}

HourlyChartState ReadHourlyChart(Files& files, const FolderTree& folders, Category category) {
  const auto read = [&](const PerCategory<int>& label, Store store) {
    return AtLine(label[category], [&] { return files.ReadLinesIfPresent(folders.StoreFile(category, store)); });
  };
  HourlyChartState state;
  if (const auto entrants = read({{100, 120, 140}}, Store::Entrants)) {
    state.ChartEntrants = std::count_if(entrants->begin(), entrants->end(), [&](const QString& line) {
      return FieldView(line, logs::entrants::kCategory) == Info(category).Code;
    });
  }
  // Without a QSO sum, a main band still gets a chart of zeros, and another band gets none.
  if (const auto qsos = read({{110, 130, 150}}, Store::QsoSum); qsos || BandOf(category).IsMainBand) {
    state.Chart = ComputeHourlyChart(qsos.value_or(QStringList()), state.ChartEntrants.value_or(0));
  }
  return state;
}

}  // namespace lumbo::stats
