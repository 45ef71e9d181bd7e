#include "generator/month.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>

#include "generator/errors.h"
#include "generator/stations.h"

namespace lumbo::generator {
namespace {

constexpr std::array kMonthNames{"GENNAIO", "FEBBRAIO", "MARZO",     "APRILE",  "MAGGIO",   "GIUGNO",
                                 "LUGLIO",  "AGOSTO",   "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE"};

// A band's entrants begin this much further down the list of stations than those of the band below.
constexpr int kNewEntrantsPerBand = 2;
// How many logs hold a station that sent none, where the band has so many.
constexpr int kPresences = 10;

// The first, second or third Wednesday; three months of 2023 were held a week later.
QDate ContestDay(int year, int month, Band band) {
  const QDate first(year, month, 1);
  const bool late = year == 2023 && (month == 2 || month == 3 || month == 11);
  const int weeks = static_cast<int>(band) + (late ? 1 : 0);
  return first.addDays((Qt::Wednesday - first.dayOfWeek() + 7) % 7 + 7 * weeks);
}

Qso NewQso(const Station& own, const Station& worked, Dice& dice) {
  return {.Call = worked.Call,
          .Square = worked.Square(),
          .Time = QTime(17, 0).addSecs(15 * dice.Between(0, 4 * 270)),
          .ReportSent = dice.Between(-22, 15),
          .ReportReceived = dice.Between(-22, 15),
          .Km = Points(own.Square(), worked.Square())};
}

void WorkEachOther(Log& one, Log& other, Dice& dice) {
  const Qso qso = NewQso(one.Owner, other.Owner, dice);
  one.Qsos.push_back(qso);
  other.Qsos.push_back({.Call = one.Owner.Call,
                        .Square = one.Owner.Square(),
                        .Time = qso.Time.addSecs(15),
                        .ReportSent = qso.ReportReceived,
                        .ReportReceived = qso.ReportSent,
                        .Km = qso.Km});
}

// The entrants stand in a ring, and each works those at the same distances on either side: so all get equally many
// QSOs, and none a call twice.
void WorkEntrants(std::vector<Log>& logs, const Recipe& recipe, Dice& dice) {
  const int count = static_cast<int>(logs.size());
  const int wanted = recipe.QsosPerLog * 4 / 5;
  const bool everybody = wanted >= count - 1;
  std::vector<int> distances(everybody ? count / 2 : (count - 1) / 2);
  std::iota(distances.begin(), distances.end(), 1);
  dice.Shuffle(distances);
  if (!everybody) distances.resize(wanted / 2);

  for (const int distance : distances) {
    const int pairs = 2 * distance == count ? distance : count;
    for (int one = 0; one < pairs; ++one) {
      const bool missed = !recipe.EqualLogs && count > 6 && dice.Between(1, 6) == 1;
      if (!missed) WorkEachOther(logs[one], logs[(one + distance) % count], dice);
    }
  }
}

// Fills the logs up with stations that sent none, dealt round so that all of them are heard equally often.
void WorkOthers(BandMonth& band, const Recipe& recipe, Stations& stations, int firstStation, Dice& dice) {
  std::vector<int> shares;
  for (const Log& log : band.Logs) {
    const int room = recipe.QsosPerLog - static_cast<int>(log.Qsos.size());
    shares.push_back(recipe.EqualLogs ? room : dice.Between(room / 3, room));
  }
  const int largest = *std::max_element(shares.begin(), shares.end());
  const auto qsosWith = [&](int others) {
    return std::accumulate(shares.begin(), shares.end(), 0,
                           [&](int sum, int share) { return sum + std::min(share, others); });
  };
  int count = std::max(largest, qsosWith(largest) / kPresences);
  // A station in fewer than four logs would be doubted, so a small band has fewer stations and shorter logs.
  while (qsosWith(count) < 4 * count) --count;
  band.WithoutLog = stations.Range(firstStation, count);

  int dealt = 0;
  for (size_t index = 0; index < shares.size(); ++index) {
    Log& log = band.Logs[index];
    for (int left = std::min(shares[index], count); left > 0; --left) {
      log.Qsos.push_back(NewQso(log.Owner, band.WithoutLog[dealt++ % count], dice));
    }
  }
}

BandMonth GenerateBand(const Recipe& recipe, Band frequency, Stations& stations) {
  const int index = static_cast<int>(frequency);
  Dice dice{recipe.Seed, static_cast<unsigned>((recipe.Year * 12 + recipe.MonthNumber) * 3 + index)};
  BandMonth band{.Frequency = frequency,
                 .Category = QString::number(2 + index) + "EU",
                 .Day = ContestDay(recipe.Year, recipe.MonthNumber, frequency)};
  const int firstEntrant = index * kNewEntrantsPerBand;
  for (const Station& station : stations.Range(firstEntrant, recipe.LogsPerBand)) band.Logs.push_back({station, {}});

  WorkEntrants(band.Logs, recipe, dice);
  WorkOthers(band, recipe, stations, firstEntrant + recipe.LogsPerBand, dice);
  PlantErrors(band, recipe.Errors, dice);
  for (Log& log : band.Logs) {
    std::stable_sort(log.Qsos.begin(), log.Qsos.end(),
                     [](const Qso& left, const Qso& right) { return left.Time < right.Time; });
  }
  return band;
}

}  // namespace

Recipe ExampleMonth() {
  return {.Errors = {.WrongLocators = 1, .WrongTimes = 1, .MiscopiedCalls = 1, .NotInLog = 1}, .ArchiveRecords = 200};
}

Recipe LargeMonth(int logs) {
  return {.Bands = {Band::Mhz144}, .LogsPerBand = logs, .QsosPerLog = 100, .EqualLogs = true, .ArchiveRecords = 30'000};
}

const Qso* Log::QsoWith(const QString& call) const {
  const auto found = std::find_if(Qsos.begin(), Qsos.end(), [&](const Qso& qso) { return qso.Call == call; });
  return found == Qsos.end() ? nullptr : &*found;
}

const Log& BandMonth::LogOf(const QString& call) const {
  const auto found = std::find_if(Logs.begin(), Logs.end(), [&](const Log& log) { return log.Owner.Call == call; });
  if (found == Logs.end()) throw std::out_of_range("No log of " + call.toStdString());
  return *found;
}

Month Generate(const Recipe& recipe) {
  if (!QDate::isValid(recipe.Year, recipe.MonthNumber, 1)) throw std::invalid_argument("No such month");
  if (recipe.LogsPerBand < 1 || recipe.QsosPerLog < 1) throw std::invalid_argument("A month needs logs and QSOs");
  Stations stations(recipe.Seed);
  Month month{.Label = QString("%1 %2").arg(kMonthNames[recipe.MonthNumber - 1]).arg(recipe.Year)};
  for (const Band band : recipe.Bands) month.Bands.push_back(GenerateBand(recipe, band, stations));
  month.Archive = stations.Range(0, std::max(stations.Count(), recipe.ArchiveRecords));
  return month;
}

}  // namespace lumbo::generator
