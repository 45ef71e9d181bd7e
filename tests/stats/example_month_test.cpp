/*
 * Takes a generated example month through the program and compares the statistics window with
 * figures worked out separately from the generator's data. Figures gathers the calls, squares,
 * distances and hours of a band, and the test holds them against the totals, the grids and the
 * hourly chart of that band. The inputs have to be written before the program is started, and the
 * logs prepared and inserted before the statistics are computed.
 */
#include <QSet>

#include "generator/month.h"
#include "stats/statistics_desk.h"
#include "support/month_steps.h"

namespace lumbo::test {
namespace {

// What the window should show for a band, from the generator's own data.
struct Figures {
  // Later entries replace earlier ones. The miscopied calls come last because each takes the
  // station of the correct call, which must already be in the map.
  explicit Figures(const generator::BandMonth& band) {
    QMap<QString, generator::Station> stations;
    for (const generator::Station& station : band.WithoutLog) stations[station.Call] = station;
    for (const generator::Log& log : band.Logs) stations[log.Owner.Call] = log.Owner;
    for (const generator::PlantedError& error : band.Errors) {
      if (error.Kind == generator::ErrorKind::MiscopiedCall) stations[error.WorkedCall] = stations.value(error.Correct);
    }
    for (const generator::Log& log : band.Logs) {
      Calls << log.Owner.Call;
      for (const generator::Qso& qso : log.Qsos) Add(qso);
    }
    // Where the grids spell a name in another way.
    const QMap<QString, QString> headers{{"I 9", "IT9"}, {"HA", "HG"}, {"S5", "S 5"}, {"9A", "9 A"}};
    // Calls is a set of owners and worked stations together, so a station counts once however
    // often it was heard.
    for (const QString& call : Calls) {
      const generator::Station station = stations.value(call);
      const bool italian = !station.Area.isEmpty();
      const QString name = italian ? station.Area : station.Country;
      ++(italian ? Areas : Countries)[headers.value(name, name)];
      Italians += italian ? 1 : 0;
    }
  }

  void Add(const generator::Qso& qso) {
    ++Qsos;
    Km += qso.Km;
    Dx = std::max(Dx, qso.Km);
    Calls << qso.Call;
    Squares << qso.Square;
    Fields << qso.Square.left(2);
    // Adding 99 puts the limits at 100, 300, 500 and so on: 100 km gives 199 / 200 = 0 and 101 km
    // gives 1. From 1000 km on the class is 6, so 999 km is the last of class 5.
    ++Distances[qso.Km >= 1000 ? 6 : (qso.Km + 99) / 200];
    const QTime time = qso.Time;
    // The slots are uneven: 17:59 falls in 0, 18:30 in 1, 19:59 in 2, 21:04 in 3 and 21:05 in 4.
    ++Hours[time < QTime(18, 0) ? 0 : time < QTime(20, 0) ? time.hour() - 17 : time < QTime(21, 5) ? 3 : 4];
  }

  qint64 Qsos = 0, Km = 0;
  int Dx = 0, Italians = 0;
  QSet<QString> Calls, Squares, Fields;
  Tally Areas, Countries;
  // The round brackets make lists of seven and five zeros; curly ones would make a list with the
  // single value 7 or 5.
  QList<qint64> Distances = QList<qint64>(7), Hours = QList<qint64>(5);
};

QString Joined(const QList<qint64>& numbers) {
  QStringList texts;
  for (const qint64 number : numbers) texts << QString::number(number);
  return texts.join('|');
}

using ExampleMonth = StatisticsDesk;

TEST_F(ExampleMonth, StatisticsAgreeWithTheGenerator) {
  const generator::Month month = generator::Generate(generator::ExampleMonth());
  generator::WriteInputs(month, desk.Folders.ProgramDir());
  // The fixture has already started the program once, without these inputs, so it starts again and
  // the statistics window is opened anew.
  desk.Start();
  PrepareLogs(desk);
  InsertLogs(desk);
  desk.Click("statistiche");
  desk.Click("calcola_qso");
  ClickLabel("sqr_onair_1k3_tot");
  desk.Screenshot("FT8_09_statistica", "statistics");

  desk.Click("Grafici");
  int column = 0;
  for (const QString band : {"144", "432", "1k3"}) {
    SCOPED_TRACE(qPrintable(band));
    // After the increment the index is also the band's column in the grids, where column 0 holds
    // the headers.
    Figures due(month.Bands.at(column++));
    // The 1 added to the countries is Italy. This has to come before the total rows are put into
    // the same map, or they would be counted as countries.
    EXPECT_EQ(
        Texts("qso_#_tot onair_#_tot dx_#_tot paesi_#_tot field_onair_#_tot sqr_onair_#_tot", band),
        Joined({due.Qsos, due.Calls.size(), due.Dx, due.Countries.size() + 1, due.Fields.size(), due.Squares.size()}));
    EXPECT_EQ(Texts("qrb_#_tot", band), ItalianNumber(due.Km));
    // The higher bands have six classes, so the last two are joined. The right side of += is
    // evaluated first, so the list is already shorter when class 5 is raised.
    if (band != "144") due.Distances[5] += due.Distances.takeLast();
    EXPECT_EQ(band == "144" ? Texts(kClasses) + '|' + Texts("piu1200") : Texts(kClasses, band), Joined(due.Distances));

    const auto calls = static_cast<int>(due.Calls.size());
    due.Areas["Totale"] = due.Italians;
    due.Countries.insert({{"Tot. Estero", calls - due.Italians}, {"Tot. Italia", due.Italians}, {"Totali", calls}});
    EXPECT_EQ(Counts("Grid_italia", column), due.Areas);
    EXPECT_EQ(Counts("Grid_estero", column), due.Countries);

    desk.Click("Option" + band);
    desk.Click("elabora");
    EXPECT_EQ(Texts("qso17ES qso1718 qso1819 qso1920 qso2021"), Joined(due.Hours));
  }
  desk.Screenshot("FT8_09_statistica", "statistics_chart");
}

}  // namespace
}  // namespace lumbo::test
