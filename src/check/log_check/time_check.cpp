/*
 * Compares the times that two stations logged for the same QSO, lays out the disagreements as
 * fixed-width rows, and works out how long a log was on the air. CompareTimes collects the errors
 * and TimeErrorRow formats one of them; OperatingTimeOf needs only the log's first and last QSO.
 * Both calculations turn clock text into minutes of the day through MinuteOfDay, which throws on
 * text that is no time.
 */
#include "check/log_check/time_check.h"

#include <QTime>

#include "common/call.h"
#include "common/edi.h"
#include "platform/run_error.h"

namespace lumbo::check {
namespace {

constexpr int kToleranceMinutes = 10;
constexpr int kMinutesOfDay = 24 * 60;
// A log of more QSOs that ends on the minute of its start has run a whole day.
constexpr qsizetype kMostQsosInOneMinute = 10;

QString ClockText(const QString& time) { return time.left(2) + ':' + time.right(2); }

// The first two and last two characters are read separately, so "1845" gives 18 * 60 + 45 = 1125,
// while "930" is read as hour 93 and throws.
int MinuteOfDay(const QString& time) {
  bool isHour = false;
  bool isMinute = false;
  const int hour = QStringView(time).left(2).toInt(&isHour);
  const int minute = QStringView(time).right(2).toInt(&isMinute);
  if (!isHour || !isMinute || !QTime::isValid(hour, minute, 0)) throw RunError(kMalformedData);
  return hour * 60 + minute;
}

// Keeps the last three digits, with zeros in front: 7 becomes "007" and 1234 becomes "234".
QString ReceivedNumber(const TimedQso& qso) {
  const qint64 number = LeadingInteger(edi::FieldOf(qso.Line, edi::kNumberReceived).left(5));
  return QString::number(std::abs(number) % 1000).rightJustified(3, '0');
}

}  // namespace

TimeComparison CompareTimes(const TimeIndex& times, const QString& call) {
  TimeComparison comparison;
  for (const TimedQso* own : times.LogOf(call)) {
    for (const TimedQso* other : times.Between(own->Worked, call)) {
      ++comparison.Pairs;
      // Equal texts are skipped before they are parsed, so a malformed time that both logs share
      // does not throw here.
      if (own->Time == other->Time) continue;
      // There is no wrap at midnight: 2355 against 0005 is 1435 - 5 = 1430 minutes apart and
      // becomes an error.
      const int apart = std::abs(MinuteOfDay(own->Time) - MinuteOfDay(other->Time));
      if (apart <= kToleranceMinutes) continue;
      comparison.Errors.push_back({.Worked = own->Worked,
                                   .Points = LeadingInteger(edi::FieldOf(own->Line, edi::kPoints)),
                                   .OwnTime = own->Time,
                                   .OtherTime = other->Time,
                                   .MinutesApart = apart,
                                   .ReceivedNumber = ReceivedNumber(*other)});
    }
  }
  return comparison;
}

QString TimeErrorRow(const TimeError& error, const QString& examinedCall, CallSpacing spacing) {
  // A shorter time keeps the columns of the others, from which the decisions read the call and the numbers.
  const QString worked = spacing == CallSpacing::Shown ? CallColumn(error.Worked) : Fit(error.Worked, kLongestCall);
  const QString row = error.ReceivedNumber + ' ' + examinedCall + ' ' + error.OwnTime.leftJustified(4) + ' ' +
                      error.OtherTime.leftJustified(4) + ' ' + worked +
                      Fit('*' + QString::number(error.MinutesApart), 6) + QString::number(error.Points);
  return row.leftJustified(44);
}

OperatingTime OperatingTimeOf(const TimeIndex& times, const QString& call) {
  const TimeIndex::List& qsos = times.LogOf(call);
  if (qsos.empty()) return {};
  const QString& first = qsos.front()->Time;
  const QString& last = qsos.back()->Time;
  // Adding a day before the remainder carries a log over midnight: from 1800 to 1400 is 840 - 1080
  // + 1440 = 1200 minutes, or 20 hours.
  int minutes = (MinuteOfDay(last) - MinuteOfDay(first) + kMinutesOfDay) % kMinutesOfDay;
  // Eleven QSOs that start and end on the same minute count as 24 hours, ten as none.
  if (minutes == 0 && std::ssize(qsos) > kMostQsosInOneMinute) minutes = kMinutesOfDay;
  return {.Qsos = std::ssize(qsos),
          .Hours = minutes / 60,
          .Minutes = minutes % 60,
          .First = ClockText(first),
          .Last = ClockText(last)};
}

}  // namespace lumbo::check
