#pragma once

#include <QString>

#include "common/text.h"

// The layout of a monthly band ranking: a header line, then one row for each entrant.
namespace lumbo::ranking_row {

inline const QString kHeader = QStringLiteral(
    "  Call       Locator Aslm  Antenna             Pwr  Qso Squar   Declared  MOLT    Score    Err  ErrQRB   Punti   "
    "   %   UN    finale  H/L");

// Written by the insertion.
inline constexpr Column kCall{1, 12};
inline constexpr Column kLocator{14, 6};
inline constexpr Column kAltitude{22, 5};
inline constexpr Column kAntenna{27, 20};
inline constexpr Column kPower{47, 5};
inline constexpr Column kQsos{53, 5};
inline constexpr Column kSquares{58, 7};
inline constexpr Column kDeclared{66, 10};
inline constexpr Column kScore{82, 10};
inline constexpr Column kSubCategory{122, 1};

// Written by the check.
inline constexpr Column kMark{65, 1};
inline constexpr Column kErrors{92, 5};
inline constexpr Column kErrorKm{97, 8};
inline constexpr Column kPoints{105, 10};
inline constexpr Column kErrorPercent{115, 4};
inline constexpr Column kUniques{120, 2};
inline constexpr qsizetype kCheckedWidth = 122;

// Written by the multiplier step.
inline constexpr Column kMultiplier{76, 3};
inline constexpr Column kFinalScore{123, 10};
inline constexpr Column kPowerClass{136, 1};
inline constexpr qsizetype kScoredWidth = 142;

inline bool IsHeader(QStringView line) { return line.indexOf(u" Pwr  Qso Squar ") == kPower.First - 1; }
inline QString CallOf(QStringView row) { return TrimRight(FieldView(row, kCall)); }
inline bool IsChecked(QStringView row) { return !IsBlank(FieldView(row, {kErrors.First, 10})); }
// A row is finished by its length alone.
inline bool IsScored(QStringView row) { return row.size() == kScoredWidth; }

}  // namespace lumbo::ranking_row
