#include "check/log_check/band_index.h"

#include "common/call.h"
#include "common/edi.h"

namespace lumbo::check {
namespace {

// A band repeats a few thousand calls and locators a hundred times each. With one copy of each, the indexes are small
// enough for the processor's cache.
class TextPool {
 public:
  QString operator()(QStringView text) {
    if (const auto known = texts_.constFind(text); known != texts_.cend()) return *known;
    const QString copy = text.toString();
    return *texts_.insert(copy, copy);
  }

 private:
  QHash<QStringView, QString> texts_;  // each key looks at its value
};

}  // namespace

BandIndex::BandIndex(const QStringList& library) {
  TextPool shared;
  qsos_.reserve(library.size());  // the lists point at these
  for (const QString& line : library) {
    if (line.size() < logs::qso_library::kLocator.Last() || logs::qso_library::IsStruckOut(line)) continue;
    BandQso& qso = qsos_.emplace_back(BandQso{logs::qso_library::Parse(line), 0, line});
    for (QString* text : {&qso.Owner, &qso.Worked, &qso.Locator}) *text = shared(*text);
    qso.Number = std::ssize(byOwner_[qso.Owner]) + 1;
    byOwner_.Add(qso.Owner, qso);
    byWorked_.Add(qso.Worked, qso);
    byLocator_.Add(qso.Locator, qso);
    ++counts_[{qso.Worked, qso.Locator}];
  }
  byBoth_ = byOwner_.SortedBy(&BandQso::Worked);
  calls_ = byWorked_.Keys();
  portableCalls_ = calls_.filter("/");
}

TimeIndex::TimeIndex(const QStringList& sumFile) {
  constexpr qsizetype kLongestTime = 8;
  TextPool shared;
  qsos_.reserve(sumFile.size());
  for (const QString& line : sumFile) {
    if (line.size() < kLongestCall) continue;
    const QStringView time = edi::FieldOf(line, edi::kTime);
    const TimedQso& qso =
        qsos_.emplace_back(TimedQso{.Worked = shared(TrimRight(edi::FieldOf(line, edi::kCall).left(kLongestCall))),
                                    .Time = shared(TrimRight(time.left(kLongestTime))),
                                    .Line = line});
    if (!firstGarbled_ && GarbledPlace(time) >= 0) firstGarbled_ = &qso;
    byOwner_.Add(logs::qso_sum::OwnerOf(line), qso);
  }
  byBoth_ = byOwner_.SortedBy(&TimedQso::Worked);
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
  for (const QString& line : totalLibrary) {
    if (FieldView(line, layout::kCategory) != code) continue;
    sortedCallsByOwner_[TrimmedField(line, layout::kOwner)].append(shared(TrimmedField(line, layout::kWorked)));
  }
  for (QStringList& calls : sortedCallsByOwner_) calls.sort();
}

bool LoggedCalls::Holds(const QString& owner, const QString& worked) const {
  const QStringList calls = sortedCallsByOwner_.value(owner);
  return std::binary_search(calls.begin(), calls.end(), worked);
}

EntrantIndex::EntrantIndex(const QStringList& lines) {
  entrants_.reserve(lines.size());
  for (const QString& line : lines) {
    const Entrant& entrant = entrants_.emplace_back(Entrant{logs::entrants::Parse(line), line});
    byCall_.Add(entrant.Call, entrant);
  }
}

}  // namespace lumbo::check
