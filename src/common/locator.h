#pragma once

#include <QString>

namespace lumbo {

// Six characters A-R A-R 0-9 0-9 A-X A-X, in either case.
bool LocatorIsValid(QStringView locator);

// What stands for an invalid locator where its own text cannot.
inline constexpr char16_t kInvalidLocatorMark = u'*';

// The first four characters, in upper case.
QString SquareOf(QStringView locator);
// The square followed by "MM": the point from which the contest measures.
QString SquareReduced(QStringView locator);

// The points of a QSO between two valid upper-case locators: 1 if they are equal, else the distance in km.
int QrbPoints(QStringView own, QStringView worked);

}  // namespace lumbo
