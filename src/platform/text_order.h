#pragma once

#include <QStringList>

#include <algorithm>

namespace lumbo {

// The order of file names and of sorted lists: ascending without regard to letter case, then by code.
inline QStringList SortedIgnoringCase(QStringList texts) {
  std::sort(texts.begin(), texts.end(), [](const QString& left, const QString& right) {
    const int order = left.compare(right, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : left < right;
  });
  return texts;
}

// A key whose plain order is the order of QString::compare without regard to case, for a sort that would otherwise fold
// the same texts again at every comparison. Like that comparison, it folds each character on its own.
inline QString CaseFoldedKey(const QString& text) {
  QString key(text.size(), Qt::Uninitialized);
  for (qsizetype at = 0; at < text.size(); ++at) {
    const QChar unit = text[at];
    key[at] = unit.isLowSurrogate() && at > 0 && text[at - 1].isHighSurrogate()
                  ? QChar(QChar::lowSurrogate(QChar::toCaseFolded(QChar::surrogateToUcs4(text[at - 1], unit))))
                  : unit.toCaseFolded();
  }
  return key;
}

}  // namespace lumbo
