/*
 * Finds the QSO block of a log once, on construction: the last records line opens it and the first
 * end line closes it.
 */
#include "logs/reading/log_text.h"

#include <algorithm>

#include "common/edi.h"
#include "common/text.h"

namespace lumbo::logs {

LogText::LogText(QStringList lines) : Lines(std::move(lines)) {
  for (QString& line : Lines) line.truncate(edi::AsRead(line).size());

  const QString opening = '[' + edi::kRecordsWord;
  const auto opensBlock = [&](const QString& line) { return line.startsWith(opening); };
  // The block follows the last such line.
  const auto lastOpening = std::find_if(Lines.crbegin(), Lines.crend(), opensBlock);
  if (lastOpening == Lines.crend()) return;
  const auto recordsLine = std::prev(lastOpening.base());
  RecordsLine = *recordsLine;
  // Of "[QSORecords;25]" the closing bracket goes first, then 12 characters from the front, which
  // leaves "25".
  QsoRecordsCount = LeadingInteger(recordsLine->chopped(1).mid(opening.size() + 1));

  const auto isEnd = [](const QString& line) { return line.startsWith(u"[END"); };
  const auto first = std::next(recordsLine);
  const auto firstEnd = std::find_if(Lines.cbegin(), Lines.cend(), isEnd);
  const auto lastEnd = std::find_if(Lines.crbegin(), Lines.crend(), isEnd);
  // Without an end line the block runs to the end of the log; an end line before the records line
  // leaves it empty.
  if (first < firstEnd) BlockLines = QStringList(first, firstEnd);
  // Measured to the last end line, so it can exceed the size of BlockLines, and it is negative if
  // that line lies before the block.
  LinesToLastEnd = (lastEnd == Lines.crend() ? Lines.cend() : std::prev(lastEnd.base())) - first;
}

}  // namespace lumbo::logs
