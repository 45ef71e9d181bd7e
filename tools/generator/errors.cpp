#include "generator/errors.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>

#include "generator/stations.h"

namespace lumbo::generator {
namespace {

// The two logs of one QSO; the first gets the error.
using Sides = std::pair<Log*, Log*>;

class Planter {
 public:
  Planter(BandMonth& band, Dice& dice) : band_(band), dice_(dice) {
    QHash<QString, Log*> logOf;
    for (Log& log : band.Logs) logOf.insert(log.Owner.Call, &log);
    for (Log& log : band.Logs) {
      for (const Qso& qso : log.Qsos) {
        if (Log* const other = logOf.value(qso.Call)) candidates_.emplace_back(&log, other);
      }
    }
    dice.Shuffle(candidates_);
  }

  void Plant(ErrorKind kind, int count) {
    for (auto next = candidates_.begin(); count > 0; ++next) {
      if (next == candidates_.end()) throw std::invalid_argument("Too few QSOs for so many errors");
      const auto [log, other] = *next;
      if (spoilt_.contains({log, other}) || spoilt_.contains({other, log})) continue;
      Qso& qso = *std::find_if(log->Qsos.begin(), log->Qsos.end(),
                               [&call = other->Owner.Call](const Qso& logged) { return logged.Call == call; });
      const std::optional<QString> correct = Spoil(kind, *log, qso, *other);
      if (!correct) continue;
      spoilt_.insert(*next);
      band_.Errors.push_back({kind, log->Owner.Call, qso.Call, *correct, qso.Km});
      --count;
    }
  }

 private:
  // Gives the true value; nothing, with the QSO untouched, if a check could not see the error here.
  std::optional<QString> Spoil(ErrorKind kind, const Log& log, Qso& qso, Log& other) {
    switch (kind) {
      case ErrorKind::WrongLocator:
        return MoveSquare(log, qso, other);
      case ErrorKind::WrongTime:
        qso.Time = qso.Time.addSecs(60 * dice_.Between(20, 45));
        return other.QsoWith(log.Owner.Call)->Time.toString("hhmm");
      case ErrorKind::MiscopiedCall:
        return MiscopyCall(qso);
      case ErrorKind::NotInLog:
        return DropOtherSide(log, other);
    }
    return std::nullopt;
  }

  // Once for each station, or the wrong squares could confirm each other.
  std::optional<QString> MoveSquare(const Log& log, Qso& qso, const Log& other) {
    if (!FirstTime(ErrorKind::WrongLocator, qso.Call)) return std::nullopt;
    qso.Square[3] = qso.Square[3] == '9' ? QChar('8') : QChar(qso.Square[3].unicode() + 1);
    qso.Km = Points(log.Owner.Square(), qso.Square);
    return other.Owner.Square();
  }

  // Each wrong call once, or it would not be unique.
  std::optional<QString> MiscopyCall(Qso& qso) {
    const QString wrong = Miscopy(qso.Call, dice_);
    if (!FirstTime(ErrorKind::MiscopiedCall, wrong)) return std::nullopt;
    return std::exchange(qso.Call, wrong);
  }

  // Another QSO into the owner's square could pass for this one with a miscopied call.
  static std::optional<QString> DropOtherSide(const Log& log, Log& other) {
    const auto intoSquare = [&](const Qso& qso) { return qso.Square == log.Owner.Square(); };
    if (std::count_if(other.Qsos.begin(), other.Qsos.end(), intoSquare) > 1) return std::nullopt;
    std::erase_if(other.Qsos, intoSquare);
    return QString();
  }

  bool FirstTime(ErrorKind kind, const QString& call) { return usedCalls_.emplace(kind, call).second; }

  BandMonth& band_;
  Dice& dice_;
  std::vector<Sides> candidates_;
  std::set<Sides> spoilt_;
  std::set<std::pair<ErrorKind, QString>> usedCalls_;
};

}  // namespace

void PlantErrors(BandMonth& band, const ErrorCounts& counts, Dice& dice) {
  Planter planter(band, dice);
  planter.Plant(ErrorKind::WrongLocator, counts.WrongLocators);
  planter.Plant(ErrorKind::WrongTime, counts.WrongTimes);
  planter.Plant(ErrorKind::MiscopiedCall, counts.MiscopiedCalls);
  // Last, because it looks at the squares as they end up.
  planter.Plant(ErrorKind::NotInLog, counts.NotInLog);
}

}  // namespace lumbo::generator
