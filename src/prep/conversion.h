#pragma once

#include <QMap>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "common/category.h"
#include "prep/adif.h"

namespace lumbo::prep {

// The EDI log of one band of an ADIF file.
struct ConvertedLog {
  QString FileName;  // beside its ADIF file: "144  Mar 24 Q1AAA.edi"
  QString Call;
  QString Band;  // "144", "432" or "1K3"
  QStringList Lines;
  // Every station call and every own locator that its QSOs name; the log is the last one's.
  QStringList StationCalls;
  QStringList OwnLocators;
};

// Why a file gives no log.
enum class Unconvertible { NoQsos, NoOwnCall, NoOwnLocator, NoContestQsos, NoContestDay, NoValidQsos };

// A band whose QSOs lie on several days, none of them its contest day, so that it gives no log: a mistyped day would
// do that.
struct EmptyContestDay {
  Category Band;
  QString Day;  // yymmdd
};

// A day whose QSOs of a band were left out, as they were not of its contest day.
struct DayLeftOut {
  Category Band;
  QString Day;         // yymmdd
  QString ContestDay;  // yymmdd
};

// A QSO that no log holds.
struct LeftOutQso {
  qint64 Ordinal;  // among the file's records
  QString Call;    // fit to be shown
  QString Reason;
  // Told by its count, with the others of its reason, rather than one by one: a station log holds many.
  bool ByCount = false;
  // The contest band that it names; nothing when it names none, as another entrant may then hold it on any band.
  std::optional<Category> Band;
  // Not of the band's contest day: no QSO of the contest.
  bool OfAnotherDay = false;

  // "QSO 3 Q1BBB: manca il locatore".
  QString Line() const;
};

struct Conversion {
  std::vector<ConvertedLog> Logs;  // in the order of the bands
  std::vector<LeftOutQso> LeftOut;
  std::vector<EmptyContestDay> EmptyContestDays;
  std::vector<DayLeftOut> DaysLeftOut;   // each once
  std::optional<Unconvertible> Failure;  // then there are no logs
};

// The contest day of a category as yymmdd; nothing if it cannot be had.
using ContestDayOf = std::function<std::optional<QString>(Category)>;

// The QSOs of each contest band that may go into its log, counted by their day (yymmdd), whatever their records hold.
PerCategory<QMap<QString, qint64>> QsosByDay(const std::vector<AdifQso>& qsos);

// The scored EDI logs of an ADIF file, one for each contest band that its QSOs name (BAND, or FREQ without it). QSOs
// of no contest band, in another mode than FT8, without a call, a locator or a time, or that step 1 or 3 would refuse,
// are left out; a band left with no record gives no log. When one band's QSOs lie
// on several days, only those of its contest day go in; the day is asked for then only. So too when they lie on one
// day that is the stored contest day (`storedDay`, which asks nothing) of another band: a 70 cm QSO of the 2 m day.
Conversion ConvertToEdi(const std::vector<AdifQso>& qsos, const ContestDayOf& contestDay,
                        const ContestDayOf& storedDay = {});

}  // namespace lumbo::prep
