/*
 * Splits and joins paths as plain text, without asking the disk, and replaces what a file name
 * must not contain.
 */
#include "platform/path.h"

namespace lumbo {

QString JoinPath(const QString& folder, const QString& name) {
  return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QString FolderOf(const QString& path) {
  const qsizetype slash = path.lastIndexOf('/');
  // A slash at 0 is the root itself; without one, -1 is raised to 0 and the folder is empty.
  // "/a/b" gives "/a".
  return slash == 0 ? QString("/") : path.left(std::max<qsizetype>(slash, 0));
}

QString NameOf(const QString& path) { return path.mid(path.lastIndexOf('/') + 1); }

QString CleanName(const QString& text) {
  constexpr qsizetype kLongestName = 80;
  constexpr QStringView kForbidden = u"/\\:*?\"<>|";
  QString name = text.left(kLongestName);
  for (QChar& character : name) {
    if (character.category() == QChar::Other_Control || kForbidden.contains(character)) character = '_';
  }
  return name.replace("..", "__");
}

}  // namespace lumbo
