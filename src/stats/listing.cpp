/*
 * Orders and formats values for the reports; removeDuplicates compares exactly, so "ab" and "AB"
 * both reach the sort.
 */
#include "stats/listing.h"

#include "common/text.h"
#include "platform/text_order.h"

namespace lumbo::stats {

QStringList SortedDistinct(QStringList texts) {
  texts.removeDuplicates();
  return SortedIgnoringCase(std::move(texts));
}

QString Printed(qint64 number) { return SignColumn(number) + ' '; }

}  // namespace lumbo::stats
