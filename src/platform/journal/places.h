#pragma once

// Where a journal may reach: the folders that it serves, and the names under which it finds their files. Only the
// transaction's own files include this.

#include <QRegularExpression>
#include <QString>

#include <optional>
#include <vector>

#include "platform/files.h"

namespace lumbo {

// A folder's pattern of sub-folders, "*" matching any run of characters, without regard to case.
QRegularExpression NamePattern(const QString& pattern);

// How a journal names a file: from one of the folders that it serves, under the folder's key, so that it finds the
// folder wherever it is now. The journal's own folder has the empty key.
class Places {
 public:
  Places(const Files& files, QString journals) : journals_(std::move(journals)), others_(files.OtherServedFolders()) {}

  const QString& JournalFolder() const { return journals_; }

  // "key:path from the folder", or nothing for a file outside every folder.
  std::optional<QString> NameOf(const QString& path) const;

  // The file that a name leads to, spelt as on disk, or nothing if it leads out of its folder, also by a link once
  // its case is matched to the names there, or to one of the program's own files.
  std::optional<QString> PathOf(const QString& name, Files& files) const;

 private:
  QString journals_;
  std::vector<ServedFolder> others_;
};

}  // namespace lumbo
