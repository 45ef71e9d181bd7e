/*
 * Derives today's date and its text from one overridable current time.
 */
#pragma once

#include <QDateTime>

namespace lumbo {

class Clock {
 public:
  virtual ~Clock() = default;

  virtual QDateTime Now() const { return QDateTime::currentDateTime(); }

  // Asks Now afresh, so two calls around midnight can differ.
  QDate Today() const { return Now().date(); }
  // dd/MM/yyyy, whatever the locale.
  QString DateText() const { return Today().toString("dd/MM/yyyy"); }
};

}  // namespace lumbo
