#pragma once

#include <QPixmap>

// The pictures of the export window.
namespace lumbo::exports {

// A worksheet with a ranking on it.
QPixmap DrawRankingSheet(QSize size);
// The foot of a new workbook, with its three sheet tabs.
QPixmap DrawThreeSheets(QSize size);

}  // namespace lumbo::exports
