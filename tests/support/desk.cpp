/*
 * Runs the whole program against fakes and works its real Qt controls from code. Launch builds the
 * Application on Services, which refers to the Desk's own fakes; FindObject then resolves each
 * control name, and the click and key methods refuse what the operator could not do. Each action
 * is wrapped in BeforeAction and AfterAction, through which a caller can watch or interrupt the
 * work. Once the program has asked to end, ended_ makes clicks fail until the next Launch. File
 * helpers write through the same Disk that the program uses.
 */
#include "support/desk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QMenu>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include "app/ui/application.h"
#include "common/month.h"
#include "common/ui/controls.h"
#include "platform/text_encoding.h"

namespace lumbo::test {
namespace {

[[noreturn]] void Refuse(const char* why, const QString& name) { throw std::logic_error(why + name.toStdString()); }

// The program's windows, the visible ones first.
QWidgetList AllWindows() {
  QWidgetList windows = QApplication::topLevelWidgets();
  windows.removeIf([](QWidget* widget) { return !qobject_cast<Window*>(widget); });
  // False sorts before true, so visible windows lead, each group by name. FindObject and Windows
  // rely on this order.
  std::sort(windows.begin(), windows.end(), [](QWidget* left, QWidget* right) {
    return std::pair(left->isHidden(), left->objectName()) < std::pair(right->isHidden(), right->objectName());
  });
  return windows;
}

// Whether a menu item, and each menu above it, passes the test.
bool HoldsUpToTheBar(const QAction* item, const std::function<bool(const QAction*)>& test) {
  if (!test(item)) return false;
  for (const QObject* owner : item->associatedObjects()) {
    const auto* menu = qobject_cast<const QMenu*>(owner);
    // An item that is itself a menu's action must not lead back to that menu, or the recursion
    // would not end. The first menu found above decides.
    if (menu && menu->menuAction() != item) return HoldsUpToTheBar(menu->menuAction(), test);
  }
  return true;
}

// A menu is represented by its own action. Null means an ordinary control, and callers branch on
// that.
QAction* AsMenuItem(QObject* object) {
  auto* menu = qobject_cast<QMenu*>(object);
  return menu ? menu->menuAction() : qobject_cast<QAction*>(object);
}

// As the operator opens each menu above an item to reach it.
void OpenMenusAbove(const QAction* item) {
  for (QObject* owner : item->associatedObjects()) {
    auto* menu = qobject_cast<QMenu*>(owner);
    if (!menu || menu->menuAction() == item) continue;
    // Recurses before emitting, so the outermost menu opens first. The signal is emitted by hand
    // because no menu really pops up, yet its handlers must run.
    OpenMenusAbove(menu->menuAction());
    emit menu->aboutToShow();
    return;
  }
}

// Needs an object with a Window at or above it, which holds for whatever FindObject returns.
QWidget* WindowOf(QObject* object) {
  while (!qobject_cast<Window*>(object)) object = object->parent();
  return qobject_cast<QWidget*>(object);
}

// Qt disables an item as it hides it, so ask as if it were shown.
bool ItemIsEnabled(const QAction* item) {
  auto* const changeable = const_cast<QAction*>(item);
  const bool visible = item->isVisible();
  changeable->setVisible(true);
  const bool enabled = item->isEnabled();
  changeable->setVisible(visible);
  return enabled;
}

QPoint RowCentre(QAbstractItemView* list, int row) {
  const QModelIndex index = list->model()->index(row, 0);
  if (!index.isValid()) Refuse("No such row in ", list->objectName());
  // Scrolls first, because visualRect depends on the scroll position.
  list->scrollTo(index);
  // Cut to the viewport so that the click lands inside it: a row 600 pixels wide in a 200 pixel
  // list is clicked at about 100, not 300.
  return list->visualRect(index).intersected(list->viewport()->rect()).center();
}

}  // namespace

Desk::Desk(const QString& depositRoot) : Desk(InFolder{}, depositRoot) {}

Desk::Desk(const InFolder& folder) : Desk(folder, {}) {}

Desk::Desk(const InFolder& folder, const QString& depositRoot)
    : root_(folder.Root.isEmpty() ? temporary_.emplace().path() : folder.Root),
      Services{.Disk = Disk,
               .Operator = Operator,
               .Time = Time,
               .Internet = Internet,
               .Computer = Computer,
               .Config = ReadSettings(root_),
               .EndProgram = [this] { ended_ = true; }},
      Folders(JoinPath(root_, "program"), depositRoot.isEmpty() ? JoinPath(root_, "deposit") : depositRoot) {
  // Set here because Folders is initialised after Services.
  Services.Config.DepositRoot = FolderOf(Folders.DepositDir({}));
  WriteLines(Folders.ProbeFile(), {});
}

// Defined where Application is a complete type, as unique_ptr needs. Members go in reverse order,
// so the application is destroyed before the fakes and the temporary folder.
Desk::~Desk() = default;

void Desk::Launch() {
  // The old application must go first: the assignment below would build the new one while the old
  // one still lived.
  Stop();
  ended_ = false;
  BeforeAction({});
  application_ = std::make_unique<app::Application>(Services, Folders.ProgramDir());
  application_->Start();
  AfterAction();
}

void Desk::Start(const QString& month) {
  SetUpMonth(month);
  Launch();
  Click("OK_mese");
  Click("OK_config");
  Operator.Said.clear();
}

void Desk::Stop() { application_.reset(); }

void Desk::SetUpMonth(const QString& month) {
  WriteLines(Folders.MonthToCheckFile(), {month});
  for (const Category category : kCategories) WriteLines(Folders.MonthFile(category), {month});
}

QObject* Desk::FindObject(const QString& name) const {
  QStringList steps = name.split('/');
  QObject* hidden = nullptr;
  for (QWidget* window : AllWindows()) {
    QObject* found = window;
    // A leading step that names the window itself is dropped, so "FT8_00_Cnf/Check1" looks for
    // Check1 inside that window, and a window's name alone gives the window.
    for (const QString& step : steps.mid(window->objectName() == steps.first() ? 1 : 0)) {
      if (found) found = found->findChild<QObject*>(step);
    }
    // It is the window's visibility that counts here, not the control's. A match in a hidden
    // window is kept as second choice.
    if (found && window->isVisible()) return found;
    if (!hidden) hidden = found;
  }
  if (!hidden) Refuse("No such control: ", name);
  return hidden;
}

void Desk::Click(const QString& name) {
  if (!IsVisible(name)) Refuse("Hidden: ", name);
  ClickHidden(name);
}

void Desk::ClickHidden(const QString& name) {
  if (ended_) Refuse("The program has ended before ", name);
  QAction* const item = AsMenuItem(FindObject(name));
  // Comes before the test for enabled, as opening a menu may change the state of its items.
  if (item) OpenMenusAbove(item);
  if (!IsEnabled(name)) Refuse("Disabled: ", name);
  auto* const button = item ? nullptr : Find<QAbstractButton>(name);
  BeforeAction(name);
  if (button) {
    button->click();
  } else if (item->isVisible()) {
    item->trigger();
  } else {
    // Qt does not trigger a disabled action, and hiding disables it, so the item is shown just for
    // the trigger.
    item->setVisible(true);
    item->trigger();
    item->setVisible(false);
  }
  AfterAction();
}

void Desk::ClickRow(const QString& list, int row) {
  if (!IsVisible(list) || !IsEnabled(list)) Refuse("Hidden or disabled: ", list);
  auto* const view = Find<QAbstractItemView>(list);
  BeforeAction(list);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, RowCentre(view, row));
  AfterAction();
}

void Desk::DoubleClickRow(const QString& list, int row) {
  ClickRow(list, row);
  // Looked up again, since the first click has already run the program's handlers. BeforeAction
  // and AfterAction run for both clicks.
  auto* const view = Find<QAbstractItemView>(list);
  BeforeAction(list);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, RowCentre(view, row));
  AfterAction();
}

void Desk::Press(const QString& name, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  if (!IsVisible(name) || !IsEnabled(name)) Refuse("Hidden or disabled: ", name);
  auto* const control = Find<QWidget>(name);
  BeforeAction(name);
  QTest::keyClick(control, key, modifiers);
  AfterAction();
}

void Desk::Type(const QString& name, const QString& text) {
  // Selects the old text, so that the first key typed replaces it. An empty text has no key to do
  // so, hence Delete.
  Press(name, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) return Press(name, Qt::Key_Delete);
  auto* const box = Find<QWidget>(name);
  BeforeAction(name);
  QTest::keyClicks(box, text);
  AfterAction();
}

QString Desk::Text(const QString& name) const {
  const QObject* const control = FindObject(name);
  for (const char* property : {"plainText", "text", "currentText", "title", "windowTitle"}) {
    // A property that the control lacks gives an invalid value and the next is tried; an empty
    // text is valid and is returned.
    if (const QVariant text = control->property(property); text.isValid()) return text.toString();
  }
  Refuse("No text: ", name);
}

QStringList Desk::Rows(const QString& list) const {
  const QAbstractItemModel* const model = Find<QAbstractItemView>(list)->model();
  QStringList rows;
  for (int row = 0; row < model->rowCount(); ++row) rows.append(model->index(row, 0).data().toString());
  return rows;
}

QStringList Desk::RowsCutOff(const QString& list) const {
  const QAbstractItemView* const view = Find<QAbstractItemView>(list);
  QStringList cut;
  for (const QString& row : Rows(list)) {
    if (view->fontMetrics().horizontalAdvance(row) > view->viewport()->width()) cut.append(row);
  }
  return cut;
}

QColor Desk::Color(const QString& name) const { return BackColor(Find<QWidget>(name)); }

bool Desk::IsVisible(const QString& name) const {
  const QAction* const item = AsMenuItem(FindObject(name));
  if (!item) return Find<QWidget>(name)->isVisible();
  return WindowOf(FindObject(name))->isVisible() && HoldsUpToTheBar(item, &QAction::isVisible);
}

bool Desk::IsEnabled(const QString& name) const {
  const QAction* const item = AsMenuItem(FindObject(name));
  return item ? HoldsUpToTheBar(item, ItemIsEnabled) : Find<QWidget>(name)->isEnabled();
}

bool Desk::IsTicked(const QString& name) const { return FindObject(name)->property("checked").toBool(); }

QStringList Desk::Windows() const {
  QStringList names;
  for (const QWidget* window : AllWindows()) {
    if (window->isVisible() && !ended_) names.append(window->objectName());
  }
  return names;
}

void Desk::Screenshot(const QString& window, const QString& name) const {
  const QString folder = qEnvironmentVariable("LUMBO_SCREENSHOTS");
  if (folder.isEmpty()) return;
  // Lets pending layout and paint events run before the picture is taken.
  QApplication::processEvents();
  if (!Find<QWidget>(window)->grab().save(JoinPath(folder, name + ".png"))) Refuse("Cannot save in ", folder);
}

// An absolute path comes back unchanged, so the file helpers take both kinds.
QString Desk::Path(const QString& path) const { return QDir(Folders.ProgramDir()).filePath(path); }

void Desk::WriteLines(const QString& path, const QStringList& lines) { WriteBytes(path, EncodeLines(lines)); }

void Desk::WriteBytes(const QString& path, const QByteArray& bytes) {
  // The operator's own writing is neither watched nor made to fail.
  const auto hook = std::exchange(Disk.BeforeChange, nullptr);
  Disk.MakeFolder(FolderOf(Path(path)));
  Disk.WriteBytes(Path(path), bytes);
  Disk.BeforeChange = hook;
}

void Desk::Block(const QString& path) {
  // The bytes are kept before the file is removed. A file that did not exist leaves no entry, and
  // Unblock then only removes the folder.
  if (Exists(path)) blocked_.insert(Path(path), Disk.ReadBytes(Path(path)));
  Disk.Remove(Path(path));
  Disk.MakeFolder(Path(path));
}

void Desk::Unblock(const QString& path) {
  // The folder must go before the file can be written in its place; rmdir removes it only if
  // empty.
  QDir().rmdir(Path(path));
  if (blocked_.contains(Path(path))) WriteBytes(path, blocked_.take(Path(path)));
}

void Desk::FailWritesTo(const QString& part) {
  // Replaces the hook set before, so one text is in force at a time.
  Disk.BeforeChange = [part](const QString& path) {
    if (!part.isEmpty() && path.contains(part)) throw RunError(kDiskFull, path);
  };
}

QMap<QString, QByteArray> Desk::Snapshot() const {
  // A reader of its own leaves Disk and its hook out of it.
  Files reader;
  QMap<QString, QByteArray> files;
  for (const QString& folder : {Folders.ProgramDir(), Services.Config.DepositRoot}) {
    for (QDirIterator paths(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); paths.hasNext();) {
      const QString path = paths.next();
      if (paths.fileName() == ".lumbo.lock") continue;  // the running program's, and no part of the month
      files.insert(QDir(folder).relativeFilePath(path), reader.ReadBytes(path));
    }
  }
  return files;
}

}  // namespace lumbo::test
