#pragma once

#include <QStringList>

#include <algorithm>
#include <array>

#include "common/text.h"

// The overall ranking of the microwave category 5IT: the weighted scores of six bands, summed for each call.
namespace lumbo::ranking::overall {

struct MicrowaveBand {
  const char* Code;  // also the name of its folder
  int Weight;
  qsizetype Cell;            // its place among the cells of an overall line
  const char* SpokenName;    // in messages
  const char* ListFileName;  // begins its Newbie and Portatile files; null if it has none
  int Step;
};

inline constexpr std::array kBands{
    MicrowaveBand{"2K3", 2, 2, "2k3", "2k3", 120},   MicrowaveBand{"5K7", 3, 3, "5K7", "5k7", 130},
    MicrowaveBand{"10G", 1, 4, "10GHz", "10G", 140}, MicrowaveBand{"24G", 5, 5, "24Ghz", "24G", 150},
    MicrowaveBand{"47G", 5, 6, "47G", "47G", 160},   MicrowaveBand{"76G", 5, 7, "76GHz", nullptr, 170},
};

// The call begins a band ranking's row, a band entry and an overall line alike.
inline constexpr Column kCall{1, 12};
// A band entry: one call's weighted score on one band, the band in columns 13-15 and the score from column 16 to the
// end, 8 characters or more. After a call that fills its column a blank stands before the band, and the rest of the
// entry one column further.
inline constexpr Column kEntryBand{13, 3};
inline constexpr qsizetype kEntryScoreStart = 16;
QString EntryBand(QStringView entry);
qint64 EntryScore(QStringView entry);

// An overall line: the call, the cells of 432 and 1296 MHz (always blank) and of the six bands, and the total. A
// band's score has a sign column, the total plain digits. A cell is 8 wide, and a column whose longest number does not
// fit grows to hold it with a blank after it, so that the columns stay apart however long the numbers grow; the
// other columns keep their width.
class OverallLayout {
 public:
  static constexpr qsizetype kCells = 9;  // the total included
  static constexpr qsizetype kNarrowest = 8;
  using Widths = std::array<qsizetype, kCells>;

  constexpr OverallLayout() { widths_.fill(kNarrowest); }
  // Each column as wide as its longest text, with a blank after it, or 8.
  static OverallLayout Holding(const Widths& longestTexts);
  // The layout of overall lines as MergeEntries writes them: all of one length, each cell's number at its start.
  static OverallLayout Of(const QStringList& lines);

  Column Cell(qsizetype place) const;
  Column Cell432() const { return Cell(0); }
  Column Cell1296() const { return Cell(1); }
  Column Total() const { return Cell(kCells - 1); }
  // A heading written for cells of 8 characters that begin at `firstCell`, its titles moved over the wider cells.
  QString Spread(const QString& heading, qsizetype firstCell) const;

  bool operator==(const OverallLayout&) const = default;

 private:
  Widths widths_{};
};

// Whether a band ranking's row reaches into its final score.
bool HasFinalScore(QStringView row);
QString BandEntry(const QString& row, const MicrowaveBand& band);
// One line for each call of the sorted entries: first the calls with several entries, then the others.
QStringList MergeEntries(const QStringList& entries);

// The rows that carry this sub-category mark.
QStringList RowsMarked(const QStringList& rows, QChar mark);
QStringList FirstRowOfEachCall(const QStringList& rows);
// The overall lines of the calls in `rows`, in the order of `rows`.
QStringList LinesOfCalls(const QStringList& lines, const QStringList& rows);

// The printed ranking of sorted overall lines.
QStringList RankingText(const QStringList& lines, const QString& month);

// A cell's score before the weight, for the screen: " 1234", " 33.3333333333333".
QString UnweightedText(QStringView line, Column cell, int weight);

}  // namespace lumbo::ranking::overall
