#pragma once

#include <QColor>

#include <initializer_list>

class QAction;
class QWidget;

// Small things that every window does to its controls.
namespace lumbo {

// Colours carry meaning: green is go on or done, red is error or pending, yellow is doubt or look here.
inline constexpr QColor kGreen{0, 255, 0};
inline constexpr QColor kLightGreen{128, 255, 128};
inline constexpr QColor kRed{255, 0, 0};
inline constexpr QColor kLightRed{255, 128, 128};
inline constexpr QColor kYellow{255, 255, 0};
inline constexpr QColor kLightYellow{255, 255, 128};
inline constexpr QColor kWhite{255, 255, 255};
inline constexpr QColor kBlack{0, 0, 0};
inline constexpr QColor kButtonFace{240, 240, 240};

// These choose the palette role that the kind of control is painted with.
void SetBackColor(QWidget* control, QColor color);
void SetTextColor(QWidget* control, QColor color);
QColor BackColor(const QWidget* control);

void SetVisible(std::initializer_list<QWidget*> controls, bool visible);
void SetEnabled(std::initializer_list<QWidget*> controls, bool enabled);

// An item without a tick shows no empty box.
void SetTicked(QAction* item, bool ticked);

// Text for a button or menu item, in which "&" would otherwise mark an access key.
QString LiteralCaption(QString text);

}  // namespace lumbo
