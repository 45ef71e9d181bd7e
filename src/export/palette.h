#pragma once

#include <QColor>

// The tints of the spreadsheet's standard theme that the title blocks use.
namespace lumbo::exports {

inline constexpr QColor kOlive{196, 215, 155};       // accent 3, 40 % lighter
inline constexpr QColor kPaleOlive{216, 228, 188};   // accent 3, 60 % lighter
inline constexpr QColor kPaleViolet{204, 192, 218};  // accent 4, 60 % lighter
inline constexpr QColor kOrange{250, 191, 143};      // accent 6, 40 % lighter
inline constexpr QColor kPaleOrange{253, 233, 217};  // accent 6, 80 % lighter

}  // namespace lumbo::exports
