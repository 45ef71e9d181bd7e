#pragma once

#include <QStringList>

#include <optional>

#include "common/category.h"
#include "common/edi.h"
#include "common/folder_tree.h"

// How steps 0 and 2 name a log: "144_Q1AAA.edi" and "2EU_Q1AAA.edi".
namespace lumbo::prep {

struct LogName {
  QString Prefix;  // the band, the category, or kProblemMark
  QString Call;    // fit for a file name; a problem's reason follows it
  bool AffixDropped = false;

  bool HasProblem() const { return Prefix == kProblemMark; }
  QString FileName() const { return Prefix + '_' + Call + ".edi"; }
};

// The category whose band a value of PBand names, as steps 0 and 2 read it; nothing for a band of no category.
std::optional<Category> CategoryOfBand(const QString& band);

// The name by the values of PCall and PBand. `prefix` chooses between the category's band and its code.
LogName NameByBand(const QString& call, const QString& band, QString CategoryInfo::*prefix);

// What step 2 makes of the first ten lines of a log.
struct HeaderReading {
  std::optional<LogName> Name;  // none if the header is too short to tell
  std::optional<edi::Key> MissingKey;
};

// The lines hold no empty one. The position of the file in its list tells apart the names of problem logs.
HeaderReading NameByCategory(const QStringList& lines, const QString& fileName, qsizetype position);

// The value of the first PCall line, as it stands.
std::optional<QString> OwnCallOf(const QStringList& lines);

}  // namespace lumbo::prep
