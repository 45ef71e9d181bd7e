#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "common/call.h"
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

  void Add(const Key& key, const Item& item) { lists_[key].push_back(&item); }
  QList<Key> Keys() const { return lists_.keys(); }

  // The same groups, each in the order of this field. Equal items keep theirs.
  Groups SortedBy(QString Item::*field) const {
    Groups sorted;
    sorted.lists_ = lists_;
    for (List& list : sorted.lists_) {
      std::stable_sort(list.begin(), list.end(), [&](auto* left, auto* right) { return left->*field < right->*field; });
    }
    return sorted;
  }
  // Of a group that is sorted by this field, the items that have this value in it.
  std::span<const Item* const> Having(const Key& key, QString Item::*field, const QString& value) const {
    const List& list = (*this)[key];
    const auto first = std::partition_point(list.begin(), list.end(), [&](auto* item) { return item->*field < value; });
    return {first, std::find_if(first, list.end(), [&](auto* item) { return item->*field != value; })};
  }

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
  std::span<const BandQso* const> Between(const QString& owner, const QString& worked) const {
    return byBoth_.Having(owner, &BandQso::Worked, worked);
  }
  qsizetype CountOf(const QString& worked, const QString& locator) const { return counts_.value({worked, locator}); }

  // Each worked call once, in no order.
  const QStringList& Calls() const { return calls_; }
  const QStringList& PortableCalls() const { return portableCalls_; }

 private:
  std::vector<BandQso> qsos_;
  Groups<QString, BandQso> byOwner_;
  Groups<QString, BandQso> byWorked_;
  Groups<QString, BandQso> byLocator_;
  Groups<QString, BandQso> byBoth_;  // by owner, and within that by worked call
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
  std::span<const TimedQso* const> Between(const QString& owner, const QString& worked) const {
    return byBoth_.Having(owner, &TimedQso::Worked, worked);
  }
  // The first QSO of the band whose time holds something else than digits, if there is one.
  const TimedQso* FirstGarbled() const { return firstGarbled_; }

 private:
  std::vector<TimedQso> qsos_;
  Groups<QString, TimedQso> byOwner_;
  Groups<QString, TimedQso> byBoth_;  // by owner, and within that by worked call
  const TimedQso* firstGarbled_ = nullptr;
};

// Where the first of a time's four characters stands that is no digit; -1 if all are.
qsizetype GarbledPlace(QStringView time);

// Who logged whom, by the total QSO library. Unlike BandIndex it counts the QSOs that are struck out.
class LoggedCalls {
 public:
  LoggedCalls(const QStringList& totalLibrary, Category category);

  bool Holds(const QString& owner, const QString& worked) const;

 private:
  QHash<QString, QStringList> sortedCallsByOwner_;
};

struct Entrant : logs::entrants::Entry {
  QString Line;

  // As the messages show them: padded, side by side, and apart after a call that fills its column.
  QString CallAndLocator() const { return CallColumn(Call) + Field(Line, logs::entrants::kLocator); }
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
