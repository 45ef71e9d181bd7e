/*
 * Asks the operator through modal Qt dialogs: a message with a choice of buttons, a line of text,
 * or a path. The enum values of a message index the tables below, and the pressed button is turned
 * back into an Answer by its place in kAnswerButtons.
 */
#include "platform/ui/dialog_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

#include <array>

namespace lumbo {
namespace {

// Each in the order of its enum.
constexpr std::array kIcons{QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Question, QMessageBox::Warning,
                            QMessageBox::Critical};
// An entry added to or moved in the enum needs the same here; `at` throws on an index past the
// end.
constexpr std::array<QMessageBox::StandardButtons, 4> kButtonSets{
    QMessageBox::Ok, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Yes | QMessageBox::No,
    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel};
constexpr std::array kAnswerButtons{QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};

// The pair goes first: otherwise "a\r\nb" would become two line feeds, with an empty line between.
QString WithLineFeeds(QString text) { return text.replace("\r\n", "\n").replace('\r', '\n'); }

// Some questions are short, and only their title says what they are about.
void MakeRoomForTitle(QMessageBox& box) {
  // Added to five quarters of the title's width in bold: a title of 200 pixels asks for 250 + 110
  // = 360.
  constexpr int kTitleBarButtonsWidth = 110;
  auto* const grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont font = box.font();
  font.setBold(true);
  const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) * 5 / 4 + kTitleBarButtonsWidth;
  // The spacer has no height and spans every column of a new last row, so it only widens the box.
  // The grid takes ownership of it.
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1, -1);
}

}  // namespace

Answer DialogPrompts::Show(const Message& message) {
  const auto buttons = kButtonSets.at(static_cast<size_t>(message.Choices));
  QMessageBox box(kIcons.at(static_cast<size_t>(message.Sign)), TitleOr(message.Title), {}, buttons,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setText(WithLineFeeds(message.Text));
  const Answer first = buttons.testFlag(QMessageBox::Ok) ? Answer::Ok : Answer::Yes;
  // Without a default from the caller, Enter gives Ok where there is such a button, else Yes.
  box.setDefaultButton(kAnswerButtons.at(static_cast<size_t>(message.Default.value_or(first))));
  MakeRoomForTitle(box);
  const auto* const pressed = std::find(kAnswerButtons.begin(), kAnswerButtons.end(), box.exec());
  // A result that is not in the table counts as Cancel, even when the box did not offer it.
  return pressed == kAnswerButtons.end() ? Answer::Cancel : static_cast<Answer>(pressed - kAnswerButtons.begin());
}

QString DialogPrompts::Input(const QString& prompt, const QString& title, const QString& proposal) {
  QInputDialog box(QApplication::activeWindow());
  box.setWindowTitle(TitleOr(title));
  // A single ampersand would mark a shortcut key in the label; a doubled one is shown as one.
  box.setLabelText(WithLineFeeds(prompt).replace("&", "&&"));
  box.setTextValue(proposal);
  for (QLabel* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  // Cancelling gives a null string, which isEmpty() does not tell from a field accepted empty.
  return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

std::optional<QString> DialogPrompts::ChooseFile(const FileRequest& request) {
  QWidget* const parent = QApplication::activeWindow();
  const QString title = TitleOr(request.Title);
  const QString path = request.ForSaving ? QFileDialog::getSaveFileName(parent, title, request.Start, request.Filter)
                                         : QFileDialog::getOpenFileName(parent, title, request.Start, request.Filter);
  return path.isEmpty() ? std::nullopt : std::optional(path);
}

}  // namespace lumbo
