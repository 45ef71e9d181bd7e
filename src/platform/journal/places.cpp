/*
 * Turns a file's path into the name that a journal stores, and such a name back into a path.
 * NameOf serves writing and PathOf reading, and both demand the same sub-folder pattern. A name
 * read back counts as unproven: it is checked as text, then as a resolved path, then against links
 * on the disk, and fails with nothing.
 */
#include "platform/journal/places.h"

#include <QFileInfo>

#include <algorithm>

namespace lumbo {
namespace {

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

bool IsWithin(const QString& path, const QString& folder) {
  // The added slash keeps "/data2/x" out of "/data". A folder is not within itself.
  return path.startsWith(folder.endsWith('/') ? folder : folder + '/', kPathCase);
}

// Whether a path from a folder stays in it as written: no step up, no empty or current step, no other root.
bool StaysInside(const QString& relative) {
  if (relative.isEmpty() || relative.startsWith('/') || relative.contains('\\')) return false;
  const QStringList steps = relative.split('/');
  return std::none_of(steps.begin(), steps.end(), [](const QString& step) {
#ifdef Q_OS_WIN
    if (step.contains(':')) return true;  // a drive, or a stream of a file
#endif
    return step.isEmpty() || step == "." || step == "..";
  });
}

}  // namespace

QRegularExpression NamePattern(const QString& pattern) {
  // Escaping comes first, so only "*" keeps a meaning: "20*" becomes "20.*", which, anchored,
  // matches "2024" but not "x2024".
  const QString expression = QRegularExpression::escape(pattern).replace("\\*", ".*");
  return QRegularExpression(QRegularExpression::anchoredPattern(expression), QRegularExpression::CaseInsensitiveOption);
}

std::optional<QString> Places::NameOf(const QString& path) const {
  if (IsWithin(path, journals_)) return ':' + path.mid(journals_.size() + (journals_.endsWith('/') ? 0 : 1));
  for (const ServedFolder& folder : others_) {
    if (!IsWithin(path, folder.Root)) continue;
    const QString relative = path.mid(folder.Root.size() + (folder.Root.endsWith('/') ? 0 : 1));
    // With the pattern "20*", "2024/a.txt" gets a name, but "a.txt" directly in the root gets
    // none.
    if (relative.contains('/') && NamePattern(folder.SubFolders).match(relative.section('/', 0, 0)).hasMatch()) {
      return folder.Key + ':' + relative;
    }
  }
  return std::nullopt;
}

std::optional<QString> Places::PathOf(const QString& name, Files& files) const {
  // The first colon ends the key; a name that begins with it has the empty key, for the journal
  // folder.
  const qsizetype colon = name.indexOf(':');
  if (colon < 0) return std::nullopt;
  const QString key = name.left(colon);
  const QString relative = name.mid(colon + 1);
  if (!StaysInside(relative)) return std::nullopt;
  QString root = journals_;
  if (!key.isEmpty()) {
    const auto folder = std::find_if(others_.begin(), others_.end(), [&](const auto& each) { return each.Key == key; });
    if (folder == others_.end() || !relative.contains('/') ||
        !NamePattern(folder->SubFolders).match(relative.section('/', 0, 0)).hasMatch()) {
      return std::nullopt;
    }
    root = folder->Root;
  }
  root = files.Resolve(root);
  const QString path = files.Resolve(JoinPath(root, relative));
  if (!IsWithin(path, root)) return std::nullopt;
  const QStringList steps = path.mid(root.size()).split('/', Qt::SkipEmptyParts);
  if (std::any_of(steps.begin(), steps.end(), IsOwnName)) return std::nullopt;
  // The walk below looks only at the folders above the file, so a link in the last step must be
  // refused here.
  if (const QFileInfo file(path); file.isSymbolicLink() || file.isJunction()) return std::nullopt;
  // The nearest folder that is there must lie in the root once links are followed.
  const QString realRoot = QFileInfo(root).canonicalFilePath();
  if (realRoot.isEmpty()) return path;  // nothing there to touch
  // The file's folder may be gone, and a missing folder has no canonical path, so this climbs to
  // one that exists, at most to the root.
  QString folder = FolderOf(path);
  while (!QFileInfo(folder).isDir() && IsWithin(folder, root)) folder = FolderOf(folder);
  const QString realFolder = QFileInfo(folder).canonicalFilePath();
  if (realFolder != realRoot && !IsWithin(realFolder, realRoot)) return std::nullopt;
  return path;
}

}  // namespace lumbo
