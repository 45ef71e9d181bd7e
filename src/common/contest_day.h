#pragma once

#include <optional>

#include "common/contest.h"
#include "platform/platform.h"

// The day on which a category is worked in the contest month, as step 0 and step 3 need it.
namespace lumbo {

// The category's contest day as yymmdd. When its file is missing or holds no day, the operator is asked, until the
// answer is a day of the contest month for this category, and the answer is kept there. Nothing if they give up.
std::optional<QString> ContestDay(Platform& platform, const Contest& contest, Category category);

// The category's contest day as yymmdd if its file holds one; nothing is asked.
std::optional<QString> StoredContestDay(Files& files, const Contest& contest, Category category);

// Asks again for the category's contest day, saying first why, until the answer is a day of the contest month for
// this category, and keeps it. Nothing if they give up.
std::optional<QString> AskContestDay(Platform& platform, const Contest& contest, Category category, const QString& why,
                                     QString proposal);

// Why a day, alone or after this category's code, will not do; nothing if it is a day of the contest month.
std::optional<QString> FaultOfDayAnswer(const QString& answer, const Contest& contest, Category category);

// yymm of the contest month.
QString MonthDigits(const Contest& contest);

// "2EU (144 MHz) di MARZO 2025", so that the operator knows which day is meant.
QString WhoseDay(const Contest& contest, Category category);

// "240306" as "2024-03-06".
QString LongDate(const QString& day);

// Why step 0 leaves out a QSO of this day: "del 2024-03-05 (contest 2024-03-06)".
QString OfAnotherDay(const QString& day, const QString& contestDay);

// The line of step 0's list of an ADIF file that says that the file gave no log of the band, since none of the band's
// QSOs lay on its contest day: "manca il log 144: nessun qso del contest, 2024-03-06".
QString NoLogOfTheDay(Category band, const QString& contestDay);

// The line of step 0's list of an ADIF file that says that the band's log left out the band's QSOs of another day, as
// they were not of its contest day: "log 144: fuori i qso del 2024-03-05 (contest 2024-03-06)".
QString LeftOutOfTheDay(Category band, const QString& day, const QString& contestDay);

}  // namespace lumbo
