#pragma once

#include <QSet>

#include "common/folder_tree.h"
#include "platform/files.h"

namespace lumbo::logs {

// Whose QSOs the category libraries hold. A library is read again only when somebody else has changed it, so the
// thousandth log of a month costs no more than the first.
class LibraryIndex {
 public:
  LibraryIndex(Files& files, const FolderTree& folders) : files_(files), folders_(folders) {}

  bool Holds(Category category, const QString& call) { return Current(category).Owners.contains(call); }
  // Nothing while the category has no library.
  std::optional<qsizetype> LineCount(Category category);

  // Takes note of lines that we have appended since the last question about this category.
  void Appended(Category category, const QStringList& lines);

 private:
  struct Summary {
    void Add(const QStringList& lines);

    FileStamp Stamp;
    QSet<QString> Owners;
    qsizetype Lines = 0;
  };

  const Summary& Current(Category category);

  Files& files_;
  const FolderTree& folders_;
  PerCategory<Summary> summaries_;
};

}  // namespace lumbo::logs
