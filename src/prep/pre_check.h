#pragma once

#include <QStringList>

#include <optional>

#include "platform/prompts.h"

namespace lumbo::prep {

// The labels that a failure shows while a refused log is listed, copied and deleted.
struct RefusalLabels {
  int Listing;
  int Copying;
  int Deleting;
};

struct Refusal {
  std::optional<Message> Explanation;
  QString Suffix;  // follows the log's file name in the review folder
  RefusalLabels Labels;
};

// At most one of Refused and MissingKey is set.
struct PreCheckVerdict {
  std::optional<Refusal> Refused;
  // The message for a header that lacks one of the five keys.
  std::optional<QString> MissingKey;
  // Of the last record examined.
  QString WorkedCall;
};

// Whether the recomputation can work on a log. The path serves the messages only.
PreCheckVerdict PreCheck(const QStringList& lines, const QString& path);

QString InvalidOwnLocatorText(const QString& ownCall, const QString& ownLocator);

}  // namespace lumbo::prep
