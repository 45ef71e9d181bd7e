#pragma once

#include <QHash>
#include <QString>

#include <algorithm>
#include <optional>

namespace lumbo {

// A table of call prefixes, in which the longest prefix that begins a call decides. Letter case counts.
template <class Value>
class PrefixMatcher {
 public:
  // A prefix that is there already keeps its first value.
  void Add(const QString& prefix, const Value& value) {
    if (!values_.contains(prefix)) values_.insert(prefix, value);
    longest_ = std::max(longest_, prefix.size());
  }

  std::optional<Value> Find(QStringView call) const {
    for (qsizetype length = std::min(longest_, call.size()); length > 0; --length) {
      const auto found = values_.constFind(call.first(length).toString());
      if (found != values_.constEnd()) return *found;
    }
    return std::nullopt;
  }

 private:
  QHash<QString, Value> values_;
  qsizetype longest_ = 0;
};

}  // namespace lumbo
