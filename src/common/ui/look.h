#pragma once

#include <QPixmap>

namespace lumbo {

// Before the QApplication exists. Forms place controls in pixels, so a point must be the same size everywhere.
void FixFontDensity();

// The same look on every desktop: style, light palette, fonts, icon, Italian standard buttons.
void ApplyProgramLook();

// The program's emblem, an antenna on the air.
QPixmap DrawEmblem(int side);

}  // namespace lumbo
