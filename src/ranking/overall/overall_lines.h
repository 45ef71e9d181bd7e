#pragma once

#include <QStringList>

#include <array>

#include "common/text.h"

// The overall ranking of the microwave category 5IT: the weighted scores of six bands, summed for each call.
namespace lumbo::ranking::overall {

struct MicrowaveBand {
  const char* Code;  // also the name of its folder
  int Weight;
  Column Cell;               // in an overall line
  const char* SpokenName;    // in messages
  const char* ListFileName;  // begins its Newbie and Portatile files; null if it has none
  int Step;
};

inline constexpr std::array kBands{
    MicrowaveBand{"2K3", 2, {29, 8}, "2k3", "2k3", 120},   MicrowaveBand{"5K7", 3, {37, 8}, "5K7", "5k7", 130},
    MicrowaveBand{"10G", 1, {45, 8}, "10GHz", "10G", 140}, MicrowaveBand{"24G", 5, {53, 8}, "24Ghz", "24G", 150},
    MicrowaveBand{"47G", 5, {61, 8}, "47G", "47G", 160},   MicrowaveBand{"76G", 5, {69, 8}, "76GHz", nullptr, 170},
};

// The call begins a band ranking's row, a band entry and an overall line alike.
inline constexpr Column kCall{1, 12};
// A band entry: one call's weighted score on one band.
inline constexpr Column kEntryBand{13, 3}, kEntryScore{16, 8};
// An overall line. Its cells for 432 and 1296 MHz stay blank. Every number, the total too, has a sign column.
inline constexpr Column kCell432{13, 8}, kCell1296{21, 8}, kTotal{77, 8};

// Whether a band ranking's row reaches into its final score.
bool HasFinalScore(QStringView row);
// This and MergeEntries throw RunError for a number too wide for its cell.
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
