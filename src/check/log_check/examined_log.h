#pragma once

#include <functional>
#include <memory>

#include "check/log_check/band_index.h"

namespace lumbo::check {

// One station's log, set against the other logs of its band. "Others" are the QSOs of those, in file order.
class ExaminedLog {
 public:
  ExaminedLog(logs::Station station, std::shared_ptr<const BandIndex> band,
              std::shared_ptr<const EntrantIndex> entrants)
      : station_(std::move(station)), band_(std::move(band)), entrants_(std::move(entrants)) {}

  const logs::Station& Station() const { return station_; }
  const BandIndex& Band() const { return *band_; }
  const EntrantIndex& Entrants() const { return *entrants_; }
  const QsoList& Qsos() const { return band_->LogOf(station_.Call); }

  QsoList OthersWithCall(const QString& call) const { return WithoutOwn(band_->WithCall(call)); }
  QsoList OthersInLocator(const QString& locator) const { return WithoutOwn(band_->InLocator(locator)); }
  QsoList OthersWithCallContaining(const QString& part) const;
  const BandQso* FirstOtherWithCall(const QString& call) const;

  // How many others there are with this call, and how many of them in this locator.
  qsizetype Presences(const QString& call) const;
  qsizetype Presences(const QString& call, const QString& locator) const;

  // The last entrant of this category that has the call, or that passes the test. Null if there is none.
  const Entrant* EntrantWithCall(const QString& call) const;
  const Entrant* LastEntrant(const std::function<bool(const Entrant&)>& test) const;

 private:
  QsoList WithoutOwn(QsoList qsos) const;

  logs::Station station_;
  std::shared_ptr<const BandIndex> band_;
  std::shared_ptr<const EntrantIndex> entrants_;
};

// A library line, or its start, as the lists show it: a blank parts a call that fills its column, the owner's or the
// worked one, from what follows it.
QString ShownLine(const QString& libraryLine);
// How the lists show a QSO of the examined log: its library line and its number.
QString QsoRow(const BandQso& qso);

}  // namespace lumbo::check
