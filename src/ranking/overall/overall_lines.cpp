#include "ranking/overall/overall_lines.h"

#include <QHash>
#include <QSet>

#include "common/ranking_row.h"
#include "common/version.h"
#include "platform/run_error.h"

namespace lumbo::ranking::overall {
namespace {

constexpr qsizetype kShortestScoredRow = 128;

void PutNumber(QString& line, Column cell, const QString& number) {
  if (number.size() > cell.Width) throw RunError(kOverflow);
  PutField(line, cell, number);
}

// Of two entries on one band the later counts.
QString OverallLine(const QStringList& entriesOfCall) {
  QString line = Field(entriesOfCall.first(), kCall);
  qint64 total = 0;
  for (const MicrowaveBand& band : kBands) {
    for (const QString& entry : entriesOfCall) {
      if (Field(entry, kEntryBand) == band.Code) PutField(line, band.Cell, Field(entry, kEntryScore));
    }
    total += NumberField(line, band.Cell);
  }
  // A blank before the total, as before every cell, so that a full cell never runs into it.
  PutNumber(line, kTotal, SignColumn(total));
  return line;
}

}  // namespace

bool HasFinalScore(QStringView row) { return row.size() >= kShortestScoredRow; }

QString BandEntry(const QString& row, const MicrowaveBand& band) {
  QString entry = Field(row, kCall) + band.Code;
  PutNumber(entry, kEntryScore, SignColumn(NumberField(row, ranking_row::kFinalScore) * band.Weight));
  return entry;
}

QStringList MergeEntries(const QStringList& entries) {
  QHash<QString, QStringList> entriesOfCall;
  for (const QString& entry : entries) entriesOfCall[Field(entry, kCall)].append(entry);
  QStringList several;
  QStringList single;
  for (const QString& first : FirstRowOfEachCall(entries)) {
    const QStringList& group = entriesOfCall[Field(first, kCall)];
    (group.size() > 1 ? several : single).append(OverallLine(group));
  }
  return several + single;
}

QStringList RowsMarked(const QStringList& rows, QChar mark) {
  QStringList marked = rows;
  marked.removeIf([&](const QString& row) { return !FieldView(row, ranking_row::kSubCategory).startsWith(mark); });
  return marked;
}

QStringList FirstRowOfEachCall(const QStringList& rows) {
  QSet<QString> calls;
  QStringList first;
  for (const QString& row : rows) {
    const QString call = Field(row, kCall);
    if (!calls.contains(call)) first.append(row);
    calls.insert(call);
  }
  return first;
}

QStringList LinesOfCalls(const QStringList& lines, const QStringList& rows) {
  QStringList chosen;
  for (const QString& row : rows) {
    for (const QString& line : lines) {
      if (FieldView(line, kCall) == FieldView(row, kCall)) chosen.append(line);
    }
  }
  return chosen;
}

QStringList RankingText(const QStringList& lines, const QString& month) {
  const QString dashes(89, '-');
  QStringList text{"                         CONTEST  " + ContestName + ' ' + Upper(month),
                   "",
                   "                   Classifica finale categoria 5 IT   Freq 2,3 Ghz and UP",
                   dashes,
                   " pos    Call        432M   1296M   2,3 G    5,7G    10G     24G     47G     76G    Total",
                   dashes};
  for (qsizetype position = 1; position <= lines.size(); ++position) {
    text.append(SignColumn(position) + Blanks(position < 10 ? 5 : 4) + lines[position - 1]);
  }
  return text << dashes << "";
}

QString UnweightedText(QStringView line, Column cell, int weight) {
  const double score = static_cast<double>(NumberField(line, cell)) / weight;
  return (score < 0 ? "" : " ") + QString::number(score, 'g', 15);
}

}  // namespace lumbo::ranking::overall
