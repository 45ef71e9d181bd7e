/*
 * Tries the path itself, then its variants numbered from 2, until one is free.
 */
#include "prep/free_path.h"

#include <QRegularExpression>

namespace lumbo::prep {
namespace {

QString Numbered(const QString& path, int number) {
  // The group may be empty, so "a.edi" becomes "a (2).edi" but "a.html" becomes "a.html (2)".
  static const QRegularExpression kExtension(R"((\.\w{3})?\z)");
  return QString(path).insert(path.indexOf(kExtension), QString(" (%1)").arg(number));
}

}  // namespace

QString FreePath(Files& disk, const QString& path, const QByteArray& bytes, const QSet<QString>& taken) {
  QString candidate = path;
  // An absent file reads as these same bytes, so it ends the search.
  for (int number = 2;
       taken.contains(candidate.toCaseFolded()) || disk.ReadBytesIfPresent(candidate).value_or(bytes) != bytes;
       ++number) {
    candidate = Numbered(path, number);
  }
  return candidate;
}

}  // namespace lumbo::prep
