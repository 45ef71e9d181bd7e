#include "check/log_check/band_index.h"

#include "common/call.h"
#include "common/edi.h"

namespace lumbo::check {
namespace {

// A band repeats a few thousand calls and locators a hundred times each. With one copy of each, the indexes are small
// enough for the processor's cache.
class TextPool {
 public:
  QString operator()(const QString& text) { return *texts_.insert(text); }

 private:
  QSet<QString> texts_;
};

}  // namespace

BandIndex::BandIndex(const QStringList& library) {
  TextPool shared;
  qsos_.reserve(library.size());  // the lists point at these
  byBoth_.Reserve(library.size());
  for (const QString& line : library) {
    if (line.size() < logs::qso_library::kLocator.Last() || logs::qso_library::IsStruckOut(line)) continue;
    BandQso& qso = qsos_.emplace_back(BandQso{logs::qso_library::Parse(line), 0, line});
    for (QString* text : {&qso.Owner, &qso.Worked, &qso.Locator}) *text = shared(*text);
    qso.Number = std::ssize(byOwner_[qso.Owner]) + 1;
    byOwner_.Add(qso.Owner, qso);
    byWorked_.Add(qso.Worked, qso);
    byLocator_.Add(qso.Locator, qso);
    byBoth_.Add({qso.Owner, qso.Worked}, qso);
    ++counts_[{qso.Worked, qso.Locator}];
  }
  calls_ = byWorked_.Keys();
  portableCalls_ = calls_.filter("/");
}

TimeIndex::TimeIndex(const QStringList& sumFile) {
  constexpr qsizetype kLongestTime = 8;
  TextPool shared;
  qsos_.reserve(sumFile.size());
  byBoth_.Reserve(sumFile.size());
  for (const QString& line : sumFile) {
    if (line.size() < kLongestCall) continue;
    const QStringView time = edi::FieldOf(line, edi::kTime);
    const TimedQso& qso =
        qsos_.emplace_back(TimedQso{.Worked = shared(TrimRight(edi::FieldOf(line, edi::kCall).left(kLongestCall))),
                                    .Time = shared(TrimRight(time.left(kLongestTime))),
                                    .Line = line});
    if (!firstGarbled_ && GarbledPlace(time) >= 0) firstGarbled_ = &qso;
    const QString owner = shared(logs::qso_sum::OwnerOf(line));
    byOwner_.Add(owner, qso);
    byBoth_.Add({owner, qso.Worked}, qso);
  }
}

qsizetype GarbledPlace(QStringView time) {
  for (qsizetype place = 0; place < time.size() && place < 4; ++place) {
    if (time[place] < u'0' || time[place] > u'9') return place;
  }
  return -1;
}

LoggedCalls::LoggedCalls(const QStringList& totalLibrary, Category category) {
  namespace layout = logs::total_library;
  const QString& code = Info(category).Code;
  TextPool shared;
  pairs_.reserve(totalLibrary.size());
  for (const QString& line : totalLibrary) {
    if (FieldView(line, layout::kCategory) != code) continue;
    pairs_.insert({shared(TrimmedField(line, layout::kOwner)), shared(TrimmedField(line, layout::kWorked))});
  }
}

EntrantIndex::EntrantIndex(const QStringList& lines) {
  entrants_.reserve(lines.size());
  for (const QString& line : lines) {
    const Entrant& entrant = entrants_.emplace_back(Entrant{logs::entrants::Parse(line), line});
    byCall_.Add(entrant.Call, entrant);
  }
}

}  // namespace lumbo::check
