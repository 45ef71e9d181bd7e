/*
 * Answers questions about one station's log by looking up the whole band and taking the station's
 * own QSOs out. The results are pointers into the shared indexes, so they are valid only while
 * those live. Entrants are filtered by the category of the station's band, because their index
 * holds all categories.
 */
#include "check/log_check/examined_log.h"

#include <algorithm>

#include "common/call.h"

namespace lumbo::check {

// An empty part matches every call.
QsoList ExaminedLog::OthersWithCallContaining(const QString& part) const {
  QsoList qsos;
  for (const QString& call : band_->Calls()) {
    if (!call.contains(part)) continue;
    const QsoList& withCall = band_->WithCall(call);
    qsos.insert(qsos.end(), withCall.begin(), withCall.end());
  }
  // Comparing the pointers restores file order, which is lost because Calls() has none.
  std::sort(qsos.begin(), qsos.end());  // they lie in one array, in file order
  return WithoutOwn(std::move(qsos));
}

const BandQso* ExaminedLog::FirstOtherWithCall(const QString& call) const {
  for (const BandQso* qso : band_->WithCall(call)) {
    if (qso->Owner != station_.Call) return qso;
  }
  return nullptr;
}

qsizetype ExaminedLog::Presences(const QString& call) const {
  return std::ssize(band_->WithCall(call)) - std::ssize(band_->Between(station_.Call, call));
}

qsizetype ExaminedLog::Presences(const QString& call, const QString& locator) const {
  // If five QSOs have this call and locator and one of them is the station's own, four remain.
  const auto own = band_->Between(station_.Call, call);
  return band_->CountOf(call, locator) -
         std::count_if(own.begin(), own.end(), [&](const BandQso* qso) { return qso->Locator == locator; });
}

const Entrant* ExaminedLog::EntrantWithCall(const QString& call) const {
  const Entrant* last = nullptr;
  for (const Entrant* entrant : entrants_->WithCall(call)) {
    if (entrant->CategoryCode == Info(station_.Band).Code) last = entrant;
  }
  return last;
}

const Entrant* ExaminedLog::LastEntrant(const std::function<bool(const Entrant&)>& test) const {
  const Entrant* last = nullptr;
  for (const Entrant& entrant : entrants_->All()) {
    if (entrant.CategoryCode == Info(station_.Band).Code && test(entrant)) last = &entrant;
  }
  return last;
}

// The list is a copy, so the index keeps its own entries.
QsoList ExaminedLog::WithoutOwn(QsoList qsos) const {
  std::erase_if(qsos, [&](const BandQso* qso) { return qso->Owner == station_.Call; });
  return qsos;
}

QString ShownLine(const QString& libraryLine) {
  using logs::qso_library::kOwner, logs::qso_library::kWorked;
  if (libraryLine.size() <= kOwner.Last()) return libraryLine;
  return CallColumn(TrimRight(Field(libraryLine, kOwner))) + CallColumn(TrimRight(Field(libraryLine, kWorked))) +
         FromColumn(libraryLine, kWorked.Last() + 1);
}

QString QsoRow(const BandQso& qso) {
  const QString shown = ShownLine(qso.Line);
  // The width grows with the blanks that ShownLine put in. A line of 33 characters shown as 34 is
  // padded to 36, so two blanks precede the number column either way.
  return shown.leftJustified(35 + shown.size() - qso.Line.size()) + SignColumn(qso.Number);
}

}  // namespace lumbo::check
