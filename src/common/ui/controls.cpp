/*
 * Colours are set through a control's palette, and RolesOf picks the role by the control's kind,
 * so that the setters and BackColor agree on it. The other functions apply one state to several
 * controls or adapt an item or caption to Qt's rules.
 */
#include "common/ui/controls.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace lumbo {
namespace {

struct Roles {
  QPalette::ColorRole Back;
  QPalette::ColorRole Text;
};

Roles RolesOf(const QWidget* control) {
  if (qobject_cast<const QPushButton*>(control)) return {QPalette::Button, QPalette::ButtonText};
  if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractScrollArea*>(control) ||
      qobject_cast<const QComboBox*>(control)) {
    return {QPalette::Base, QPalette::Text};
  }
  return {QPalette::Window, QPalette::WindowText};
}

}  // namespace

void SetBackColor(QWidget* control, QColor color) {
  const QPalette::ColorRole role = RolesOf(control).Back;
  QPalette palette = control->palette();
  palette.setColor(role, color);
  control->setPalette(palette);
  // Buttons and entry fields paint their own background; a plain widget such as a label must be
  // told to fill it.
  if (role != QPalette::Window) return;
  control->setBackgroundRole(role);
  control->setAutoFillBackground(true);
}

void SetTextColor(QWidget* control, QColor color) {
  QPalette palette = control->palette();
  // The disabled group is left out, so a disabled control keeps its grey text.
  for (const auto group : {QPalette::Active, QPalette::Inactive}) palette.setColor(group, RolesOf(control).Text, color);
  control->setPalette(palette);
}

QColor BackColor(const QWidget* control) { return control->palette().color(QPalette::Active, RolesOf(control).Back); }

void SetVisible(std::initializer_list<QWidget*> controls, bool visible) {
  for (QWidget* control : controls) control->setVisible(visible);
}

void SetEnabled(std::initializer_list<QWidget*> controls, bool enabled) {
  for (QWidget* control : controls) control->setEnabled(enabled);
}

void SetTicked(QAction* item, bool ticked) {
  // Unticking must happen while the item is still checkable, and ticking is made sure of once it
  // has become so.
  item->setChecked(ticked);
  item->setCheckable(ticked);
  item->setChecked(ticked);
}

QString LiteralCaption(QString text) { return text.replace("&", "&&"); }

}  // namespace lumbo
