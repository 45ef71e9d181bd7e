#pragma once

#include <QDate>
#include <QStringList>

#include <optional>

#include "common/category.h"

// A month is named by its label: "MARZO 2024".
namespace lumbo {

// "GENNAIO" to "DICEMBRE".
const QStringList& MonthNames();
QString MonthLabel(QDate date);
// The last four characters.
QString YearOfLabel(const QString& label);
// 1 to 12; nothing if the label does not begin with a month's name.
std::optional<int> MonthOfLabel(const QString& label);

// The contest day as its file holds it ("3EU 240313"), or the empty text for a month that the calendar lacks.
QString leggi_date_FT8(Category category, const QString& contestMonth);

}  // namespace lumbo
