/*
 * Turns clicks and short keys into signals and shows what its user tells it; the reading and
 * inserting happen elsewhere. The short keys come through an event filter on the two buttons, so
 * they reach only the button that has the focus, and Offer and ShowReadButton give the focus to
 * the button they bring up.
 */
#include "logs/ui/insertion_panel.h"

#include <QDir>
#include <QKeyEvent>

#include "common/ui/controls.h"
#include "ui_insertion_panel.h"

namespace lumbo::logs {
namespace {

// "A" acts when it is pressed, F5 when it is let go.
bool IsShortKey(const QEvent& event) {
  if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  // A key that is held down sends repeated releases too; skipping them gives one click each time
  // F5 is really let go.
  if (event.type() == QEvent::KeyRelease) return key.key() == Qt::Key_F5 && !key.isAutoRepeat();
  // Shift does not matter, so "a" and "A" both count, while Ctrl+A and Alt+A pass through.
  return key.key() == Qt::Key_A && !key.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
}

}  // namespace

InsertionPanel::InsertionPanel(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::InsertionPanel>()) {
  ui_->setupUi(this);
  connect(ui_->caricaedi, &QPushButton::clicked, this, &InsertionPanel::ReadRequested);
  connect(ui_->Marcafile, &QPushButton::clicked, this, &InsertionPanel::InsertRequested);
  for (QPushButton* button : {ui_->caricaedi, ui_->Marcafile}) button->installEventFilter(this);

  // These two handlers keep one rule: Turbo is not on without Ins_auto. Unticking Ins_auto unticks
  // Turbo, and ticking Turbo ticks Ins_auto. They cannot call each other endlessly, because
  // toggled is emitted only when the state changes.
  connect(ui_->Ins_auto, &QCheckBox::toggled, this, [this](bool ticked) {
    if (!ticked) UntickTurbo();
  });
  connect(ui_->turbo, &QCheckBox::toggled, this, [this](bool ticked) {
    if (ticked) ui_->Ins_auto->setChecked(true);
    ui_->info_turbo->setVisible(ticked);
  });
  // Reacts to clicked, not toggled, so SetSwitches can change the box without showing the list or
  // asking for its rows. A click while the list is hidden brings it up, whichever way the box
  // goes; while it is shown, the tick decides.
  connect(ui_->Check_AUT_entry, &QCheckBox::clicked, this, [this](bool ticked) {
    if (!ui_->Lista_file_log->isHidden()) return ui_->Lista_file_log->setVisible(ticked);
    ShowList();
    emit ListRequested();
  });
}

InsertionPanel::~InsertionPanel() = default;

void InsertionPanel::ShowSwitches() {
  SetVisible({ui_->Ins_auto, ui_->Check_AUT_entry, ui_->turbo, ui_->Txt_num_log, ui_->Num_log_leggere}, true);
}

void InsertionPanel::ShowList() { SetVisible({ui_->Lista_file_log, ui_->Txt_num_log, ui_->Num_log_leggere}, true); }

void InsertionPanel::HideEverything() {
  UntickTurbo();
  SetVisible({ui_->Ins_auto, ui_->Check_AUT_entry, ui_->turbo, ui_->Txt_num_log, ui_->Num_log_leggere,
              ui_->Lista_file_log, ui_->Inserimento_OK, ui_->caricaedi, ui_->Marcafile},
             false);
}

void InsertionPanel::SetFolder(const QString& folder) { ui_->Dir1->SetRows({QDir::toNativeSeparators(folder)}); }

void InsertionPanel::SetWaitingLogs(const QStringList& names) {
  ui_->Lista_file_log->SetRows(names);
  ui_->Lista_file_log->Select(0);
  ui_->Num_log_leggere->setText(QString::number(names.size()));
}

void InsertionPanel::Offer(Button button) {
  ui_->caricaedi->setVisible(button == Button::Read);
  ui_->Marcafile->setVisible(button == Button::Insert);
  if (button != Button::None) (button == Button::Read ? ui_->caricaedi : ui_->Marcafile)->setFocus();
}

void InsertionPanel::ShowReadButton() {
  ui_->caricaedi->show();
  ui_->caricaedi->setFocus();
}

void InsertionPanel::ShowHeaderPassed(bool passed) { SetBackColor(ui_->caricaedi, passed ? kLightGreen : kLightRed); }

void InsertionPanel::ShowInserted(bool inserted) { ui_->Inserimento_OK->setVisible(inserted); }

bool InsertionPanel::InsertsAtOnce() const { return ui_->Ins_auto->isChecked(); }

bool InsertionPanel::TakesFirstLog() const { return ui_->Check_AUT_entry->isChecked(); }

bool InsertionPanel::TurboIsOn() const { return ui_->turbo->isChecked(); }

void InsertionPanel::SetSwitches(bool insertsAtOnce, bool takesFirstLog) {
  ui_->Ins_auto->setChecked(insertsAtOnce);
  ui_->Check_AUT_entry->setChecked(takesFirstLog);
}

void InsertionPanel::UntickTurbo() { ui_->turbo->setChecked(false); }

bool InsertionPanel::eventFilter(QObject* button, QEvent* event) {
  if (!IsShortKey(*event)) return false;
  // The cast holds because the constructor installs the filter on these two buttons only.
  static_cast<QPushButton*>(button)->click();
  return true;
}

}  // namespace lumbo::logs
