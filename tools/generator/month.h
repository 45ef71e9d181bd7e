#pragma once

#include <QDate>
#include <QStringList>

#include <vector>

// Made-up contest months, for tests, benchmarks and the example of run.sh:
//
//   const generator::Month month = generator::Generate(generator::ExampleMonth());
//   generator::WriteInputs(month, programFolder);
//
// Nothing here uses the program's code, so what a month is expected to score is a second opinion.
namespace lumbo::generator {

// In the order of the program's categories.
enum class Band { Mhz144, Mhz432, Mhz1296 };

// How many errors of each kind to plant on every band.
struct ErrorCounts {
  int WrongLocators = 0;
  int WrongTimes = 0;
  int MiscopiedCalls = 0;
  int NotInLog = 0;
};

struct Recipe {
  // One seed gives the same stations in every month; a month with fewer logs lacks the last entrants.
  unsigned Seed = 1;
  int Year = 2024;
  int MonthNumber = 3;
  std::vector<Band> Bands{Band::Mhz144, Band::Mhz432, Band::Mhz1296};
  int LogsPerBand = 12;
  // The size of the fullest log; of every log when EqualLogs is set.
  int QsosPerLog = 36;
  bool EqualLogs = false;
  // Without errors all logs agree, and (from four logs a band) a check finds nothing, with or without the archive.
  ErrorCounts Errors;
  // The archive knows every station of the month, and further ones up to this number.
  int ArchiveRecords = 0;
};

// MARZO 2024: three bands of a dozen logs, with one error of each kind on each band.
Recipe ExampleMonth();
// 144 MHz only: logs of 100 QSOs that all agree, and an archive of 30,000 records.
Recipe LargeMonth(int logs = 1000);

struct Station {
  QString Call;
  QString Locator;  // six characters
  QString Country;  // "I", "IS0", "DL", "HB9", ...
  QString Area;     // "I 2", "IN3", "IS0", ...; empty abroad
  int Watts = 0;

  QString Square() const { return Locator.left(4); }
  bool IsHighPower() const { return Watts > 100; }
};

// A QSO as its owner logged it, right or wrong.
struct Qso {
  QString Call;
  QString Square;
  QTime Time;
  int ReportSent = 0;
  int ReportReceived = 0;
  int Km = 0;  // its points
};

struct Log {
  Station Owner;
  std::vector<Qso> Qsos;  // by time; no call twice

  const Qso* QsoWith(const QString& call) const;
};

enum class ErrorKind { WrongLocator, WrongTime, MiscopiedCall, NotInLog };

// Always in a QSO between two entrants, and never two in one QSO.
struct PlantedError {
  ErrorKind Kind = ErrorKind::WrongLocator;
  QString Owner;       // whose log holds the faulty QSO
  QString WorkedCall;  // as that log has it
  QString Correct;     // the true square, time ("1845") or call; empty for NotInLog
  int Km = 0;          // of the QSO as logged
};

struct BandMonth {
  Band Frequency = Band::Mhz144;
  QString Category;  // "2EU"
  QDate Day;
  std::vector<Log> Logs;
  std::vector<Station> WithoutLog;  // worked, but sent none
  std::vector<PlantedError> Errors;

  // Throws std::out_of_range for a call that sent no log.
  const Log& LogOf(const QString& call) const;
};

struct Month {
  QString Label;  // "MARZO 2024"
  std::vector<BandMonth> Bands;
  std::vector<Station> Archive;
};

// The same recipe gives the same month everywhere. Throws std::invalid_argument for one that cannot be met.
Month Generate(const Recipe& recipe);

// What the check of this log must offer: its own planted errors, and its side of the other logs' wrong times.
std::vector<PlantedError> FindingsOf(const BandMonth& band, const QString& call);

struct Result {
  int Qsos = 0;
  int Km = 0;  // before the deductions
  int Errors = 0;
  int DeductedKm = 0;
  int ValidSquares = 0;
  int FinalScore = 0;
};

// The log's line in the ranking once these findings of its own are confirmed.
Result ExpectedResult(const Log& log, const std::vector<PlantedError>& confirmed = {});

// The points of a QSO between two squares.
int Points(const QString& ownSquare, const QString& workedSquare);

// Writes the logs into "00 Log ADIF" of the program folder, and the call archive beside it. Throws std::runtime_error.
void WriteInputs(const Month& month, const QString& programFolder);
// Makes the work folder and sets its month, so that the program's next start is not a first run.
void WriteWorkFolder(const Month& month, const QString& programFolder);

QByteArray AdifText(const BandMonth& band, const Log& log);
// For the default setting, a CallArchiveOffset of 0.
QByteArray ArchiveBytes(const std::vector<Station>& stations);

}  // namespace lumbo::generator
