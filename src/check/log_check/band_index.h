#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

#include <utility>
#include <vector>

#include "logs/stores.h"

// The stores of a band, indexed for the check of its logs. Every list is in file order. An index points into itself,
// so it can be moved but not copied.
namespace lumbo::check {

template <class Key, class Item>
class Groups {
 public:
  using List = std::vector<const Item*>;

  Groups() = default;
  Groups(Groups&&) noexcept = default;
  Groups& operator=(Groups&&) noexcept = default;

  void Reserve(qsizetype keys) { lists_.reserve(keys); }
  void Add(const Key& key, const Item& item) { lists_[key].push_back(&item); }
  QList<Key> Keys() const { return lists_.keys(); }

  const List& operator[](const Key& key) const {
    const auto found = lists_.constFind(key);
    return found == lists_.cend() ? none_ : *found;
  }

 private:
  QHash<Key, List> lists_;
  List none_;
};

using TextPair = std::pair<QString, QString>;

struct BandQso : logs::LibraryQso {
  qsizetype Number = 0;  // its place in the owner's log, from 1
  QString Line;
};
using QsoList = std::vector<const BandQso*>;

// The QSO library, without the lines that are struck out.
class BandIndex {
 public:
  explicit BandIndex(const QStringList& library);

  const QsoList& LogOf(const QString& owner) const { return byOwner_[owner]; }
  const QsoList& WithCall(const QString& worked) const { return byWorked_[worked]; }
  const QsoList& InLocator(const QString& locator) const { return byLocator_[locator]; }
  const QsoList& Between(const QString& owner, const QString& worked) const { return byBoth_[{owner, worked}]; }
  qsizetype CountOf(const QString& worked, const QString& locator) const { return counts_.value({worked, locator}); }

  // Each worked call once, in no order.
  const QStringList& Calls() const { return calls_; }
  const QStringList& PortableCalls() const { return portableCalls_; }

 private:
  std::vector<BandQso> qsos_;
  Groups<QString, BandQso> byOwner_;
  Groups<QString, BandQso> byWorked_;
  Groups<QString, BandQso> byLocator_;
  Groups<TextPair, BandQso> byBoth_;
  QHash<TextPair, qsizetype> counts_;
  QStringList calls_;
  QStringList portableCalls_;
};

struct TimedQso {
  QString Worked;
  QString Time;
  QString Line;
};

// The QSO sum file, which alone has the times.
class TimeIndex {
 public:
  using List = std::vector<const TimedQso*>;

  explicit TimeIndex(const QStringList& sumFile);

  const List& LogOf(const QString& owner) const { return byOwner_[owner]; }
  const List& Between(const QString& owner, const QString& worked) const { return byBoth_[{owner, worked}]; }
  // The first QSO of the band whose time holds something else than digits, if there is one.
  const TimedQso* FirstGarbled() const { return firstGarbled_; }

 private:
  std::vector<TimedQso> qsos_;
  Groups<QString, TimedQso> byOwner_;
  Groups<TextPair, TimedQso> byBoth_;
  const TimedQso* firstGarbled_ = nullptr;
};

// Where the first of a time's four characters stands that is no digit; -1 if all are.
qsizetype GarbledPlace(QStringView time);

// Who logged whom, by the total QSO library. Unlike BandIndex it counts the QSOs that are struck out.
class LoggedCalls {
 public:
  LoggedCalls(const QStringList& totalLibrary, Category category);

  bool Holds(const QString& owner, const QString& worked) const { return pairs_.contains({owner, worked}); }

 private:
  QSet<TextPair> pairs_;
};

struct Entrant : logs::entrants::Entry {
  QString Line;

  // As the messages show them: padded, side by side.
  QString CallAndLocator() const { return Line.left(logs::entrants::kLocator.Last()); }
};

// The entrants of all three categories.
class EntrantIndex {
 public:
  explicit EntrantIndex(const QStringList& lines);

  const std::vector<Entrant>& All() const { return entrants_; }
  const std::vector<const Entrant*>& WithCall(const QString& call) const { return byCall_[call]; }

 private:
  std::vector<Entrant> entrants_;
  Groups<QString, Entrant> byCall_;
};

}  // namespace lumbo::check
