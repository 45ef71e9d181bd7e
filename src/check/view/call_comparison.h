#pragma once

#include <QStringList>

#include "check/view/log_shelf.h"

// Rates the calls that a correspondent logged against the examined call, to tell who miscopied what.
namespace lumbo::check {

struct Similarity {
  bool OneErrorFound = false;
  bool TwoMissingFound = false;
  bool TwoMisplacedFound = false;
};

struct CallComparison {
  QStringList Rows;  // one for each class that a QSO reaches, ending in the class and the characters that agree
  QString Caption;   // of the last class listed that has one
  Similarity Found;
};

// Goes through the log as far as the examined call itself. If no call reaches a class, lists those that match with
// one wildcard instead.
CallComparison CompareCalls(const QString& examinedCall, const QString& correspondent, const StationLog& log);

}  // namespace lumbo::check
