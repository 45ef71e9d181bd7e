/*
 * Turns a short list of logs into the files of one Eu2 band. StoreLines and RowOf both derive
 * their text from the same Log values, and WriteBand writes the results beside a report for each
 * log. Nothing is matched between logs, so a test makes an error simply by letting two of them
 * disagree.
 */
#pragma once

#include <vector>

#include "check_fixtures.h"
#include "logs/error_report.h"
#include "support/desk.h"

// A hand-made band of 144 MHz, in the stores as the insertion would leave it.
namespace lumbo::test {

// Locator is what the owner of the log wrote down for Call; it may differ from the Locator in that
// station's own Log.
struct Qso {
  QString Call;
  QString Locator = "JN55MM";
  int Km = 100;
  QString Time = "1800";
};

struct Log {
  QString Call;
  std::vector<Qso> Qsos;
  QString Locator = "JN45MM";
};

inline QMap<Store, QStringList> StoreLines(const std::vector<Log>& band) {
  QMap<Store, QStringList> stores;
  for (const Log& log : band) {
    const logs::Station owner{log.Call, log.Locator};
    stores[Store::Entrants] += logs::entrants::Line(owner);
    for (const Qso& qso : log.Qsos) {
      const logs::LoggedQso logged{qso.Call, qso.Locator, QString::number(qso.Km)};
      // Both library lines are dereferenced at once, so each Qso must be one that yields them;
      // only the sum below may decline a record.
      stores[Store::QsoLibrary] += *logs::qso_library::Line(owner, logged);
      stores[Store::TotalLibrary] += *logs::total_library::Line(owner, logged);
      const QString record =
          QString("240306;%1;%2;7;-10;;-12;1234;;%3;%4;;;;").arg(qso.Time, qso.Call, qso.Locator, logged.Points);
      if (const auto line = logs::qso_sum::Line(owner, record)) stores[Store::QsoSum] += *line;
    }
  }
  return stores;
}

inline QString RowOf(const Log& log) {
  int km = 0;
  for (const Qso& qso : log.Qsos) km += qso.Km;
  QString row = RankingRow(log.Call, km);
  PutField(row, ranking_row::kLocator, log.Locator);
  PutField(row, ranking_row::kQsos, QString::number(log.Qsos.size()));
  return row;
}

inline void WriteBand(Desk& desk, const std::vector<Log>& band, const QString& month) {
  const QMap<Store, QStringList> stores = StoreLines(band);
  for (const Store store : stores.keys()) desk.WriteLines(desk.Folders.StoreFile(Category::Eu2, store), stores[store]);
  // The header takes row 0 and the logs follow in the order given, not by points, so the first log
  // stands in row 1.
  QStringList ranking{ranking_row::kHeader};
  for (const Log& log : band) {
    ranking += RowOf(log);
    desk.WriteLines(desk.Folders.ErrorReportFile(Category::Eu2, log.Call, month),
                    logs::error_report::Header({log.Call, log.Locator}, month));
  }
  desk.WriteLines(desk.Folders.RankingFile(Category::Eu2, month), ranking);
}

// So many further logs, each with just this QSO.
inline std::vector<Log> WithWitnesses(std::vector<Log> band, int count, const Qso& qso) {
  // The size grows with each log added, which keeps the calls distinct: a band of three gets W3W,
  // then W4W.
  for (int added = 0; added < count; ++added) band.push_back({QString("W%1W").arg(band.size()), {qso}, "JO00MM"});
  return band;
}

}  // namespace lumbo::test
