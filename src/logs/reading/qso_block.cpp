#include "logs/reading/qso_block.h"

#include <QSet>

#include <algorithm>

#include "common/call.h"
#include "common/edi.h"
#include "common/locator.h"
#include "common/text.h"
#include "logs/reading/messages.h"

namespace lumbo::logs {
namespace {

using Fault = QsoBlock::Fault;

// Nothing for an invalid locator. One of four characters stands for the middle of its square.
std::optional<int> PointsTo(const QString& worked, const QString& own) {
  const QString locator = worked.size() == 4 ? SquareReduced(worked) : worked;
  return LocatorIsValid(locator) ? std::optional(QrbPoints(own, locator)) : std::nullopt;
}

class Scan {
 public:
  Scan(const Station& station, qint64 declaredRecords) : station_(station), declaredRecords_(declaredRecords) {}

  QsoBlock Run(const QStringList& lines) {
    for (const QString& line : lines) {
      if (line.isEmpty()) continue;
      scored_.reset();
      block_.Stopped = Take(Upper(line), ++block_.RecordCount);
      if (block_.Stopped != Fault::None) break;
      block_.Records.append(scored_ ? WithPoints(line, *scored_) : line);
    }
    if (block_.RecordCount == 0) {
      block_.Stopped = Stop(Fault::NoRecords, {"problemi con il file edi (non ci sono qso), controlla !!!"});
    }
    return std::move(block_);
  }

 private:
  Fault Take(const QString& record, qint64 number) {
    const bool isError = edi::IsCancelled(record);
    // The check reads every time of the stores as a clock time, and cannot go on past one that is none. A cancelled
    // QSO is kept out of the times, and is often written without one.
    if (!isError && record.count(edi::kSeparator) >= edi::kTime) {
      if (const auto fault = FaultOfQsoTime(edi::FieldOf(record, edi::kTime))) {
        return Stop(Fault::BadTime, messages::BadQsoTime(record, number, *fault));
      }
    }
    if (isError) ++block_.ErrorQsoCount;
    if (number > declaredRecords_) {
      if (!isError) ++block_.DoublesDetected;
      return Fault::None;
    }
    if (record.count(edi::kSeparator) <= edi::kPoints) {
      return Stop(Fault::TooFewFields, messages::TooFewFields(record, number));
    }
    // A call of control characters is nobody, and would reach the stores as a station.
    const QStringView written = edi::FieldOf(record, edi::kCall);
    if (std::any_of(written.begin(), written.end(), IsControl)) {
      return Stop(Fault::UnfitCall, messages::UnfitWorkedCall(record, number));
    }

    LoggedQso qso{.Call = TrimRight(edi::FieldOf(record, edi::kCall).left(kLongestCall)),
                  .Locator = TrimRight(edi::FieldOf(record, edi::kLocator).left(8)),
                  .Points = TrimRight(edi::FieldOf(record, edi::kPoints))};
    const QString call = Trim(qso.Call);
    if (call == station_.Call) return Stop(Fault::OwnCall, messages::QsoWithOwnCall(call, record, number));

    const QStringView mode = edi::FieldOf(record, edi::kMode);
    if (mode == u"FT8") ++block_.Ft8QsoCount;
    if (mode == u"FT4") ++block_.Ft4QsoCount;
    if (mode.isEmpty() && call != edi::kErrorWord) return Stop(Fault::NoMode, messages::QsoWithoutMode(record, number));

    if (!isError) {
      scored_ = Score(qso, edi::IsMarkedRepeat(record), number);
      qso.Points = QString::number(*scored_);
    }
    block_.Qsos.append(qso);
    return Fault::None;
  }

  static QString WithPoints(const QString& record, qint64 points) {
    QStringList fields = record.split(edi::kSeparator);
    fields[edi::kPoints] = QString::number(points);
    return fields.join(edi::kSeparator);
  }

  // The km that the QSO scores, whatever its record declares.
  qint64 Score(const LoggedQso& qso, bool isMarkedRepeat, qint64 number) {
    const auto points = PointsTo(qso.Locator, station_.Locator);
    if (!points && !isMarkedRepeat) block_.Messages.append(messages::BadWorkedLocator(qso, number));
    if (points && *points > bestDxKm_) {
      bestDxKm_ = *points;
      block_.DxLocator = qso.Locator;
    }

    const QString call = ComparedCall(qso.Call);
    // A QSO with nobody cannot be checked, so it must not score.
    if (isMarkedRepeat || call.isEmpty() || validCalls_.contains(call)) {
      ++block_.DoublesDetected;
      return 0;
    }
    validCalls_.insert(call);
    block_.RecomputedScore += points.value_or(0);
    return points.value_or(0);
  }

  Fault Stop(Fault fault, const Message& message) {
    block_.Messages.append(message);
    return fault;
  }

  const Station& station_;
  const qint64 declaredRecords_;
  QsoBlock block_;
  QSet<QString> validCalls_;
  std::optional<qint64> scored_;  // of the record at hand
  int bestDxKm_ = 0;
};

}  // namespace

QsoBlock ValidateQsoBlock(const LogText& text, const Station& station) {
  return Scan(station, text.QsoRecordsCount).Run(text.BlockLines);
}

ScoreDifference CompareScores(qint64 declared, qint64 recomputed) {
  const double ratio = static_cast<double>(declared) / static_cast<double>(recomputed);
  const double percentage = 100 * LeadingNumber(QString::number(ratio, 'f', 12).left(6)) - 100;
  ScoreDifference difference{.Points = std::abs(declared - recomputed),
                             .Percentage = QString::number(percentage, 'g', 7).left(5).replace('.', ',') + " %"};
  if (declared != recomputed) difference.Sign = declared > recomputed ? "+" : "-";
  return difference;
}

}  // namespace lumbo::logs
