#pragma once

#include <QColor>
#include <QMap>
#include <QObject>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "common/folder_tree.h"
#include "support/fakes.h"

class QWidget;

namespace lumbo::app {
class Application;
}

namespace lumbo::test {

// The operator's desk: the whole program in a temporary program folder, worked through its real controls.
//
// Controls are found by name, in the visible windows first; "FT8_00_Cnf/Check1" names the window too. Whatever the
// operator could not do (click a hidden or disabled control) throws std::logic_error, which fails the test.
class Desk {
 public:
  // Several desks may share one deposit; by default each has its own.
  explicit Desk(const QString& depositRoot = {});
  // A desk whose program folder and deposit lie in this folder, which outlives it, so that another process or desk
  // can take up the work there.
  struct InFolder {
    QString Root;
  };
  explicit Desk(const InFolder& folder);
  ~Desk();

  // Starts (or restarts) the program, as far as it goes by itself: normally to the month window.
  void Launch();
  // Starts (or restarts) it in a program folder that is set up for this month, and goes through the month window and
  // the options summary to the main window. What was said on the way is forgotten.
  void Start(const QString& month = "MARZO 2024");
  // Ends it as a power cut would, without any clean-up.
  void Stop();
  bool HasEnded() const { return ended_; }

  // Controls: buttons, boxes and menu items.
  void Click(const QString& name);
  // Also when the control is hidden; it must still be enabled.
  void ClickHidden(const QString& name);
  void ClickRow(const QString& list, int row);
  void DoubleClickRow(const QString& list, int row);
  void Press(const QString& name, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Replaces the text of an edit box by typing.
  void Type(const QString& name, const QString& text);

  // The text, caption or window title.
  QString Text(const QString& name) const;
  QStringList Rows(const QString& list) const;
  // The rows that the list shows only in part, so that the operator must scroll to read them.
  QStringList RowsCutOff(const QString& list) const;
  QColor Color(const QString& name) const;
  bool IsVisible(const QString& name) const;
  bool IsEnabled(const QString& name) const;
  bool IsTicked(const QString& name) const;
  // The names of the visible windows, sorted.
  QStringList Windows() const;
  // Saves a picture of the window as <name>.png in the folder that LUMBO_SCREENSHOTS names, if it is set.
  void Screenshot(const QString& window, const QString& name) const;

  template <class T>
  T* Find(const QString& name) const {
    T* const control = dynamic_cast<T*>(FindObject(name));
    if (!control) throw std::logic_error("Another kind of control: " + name.toStdString());
    return control;
  }

  // Messages.
  QString LastMessage() const { return Operator.Said.isEmpty() ? QString() : Operator.Said.last(); }
  // What was said since the last call.
  QStringList TakeMessages() { return std::exchange(Operator.Said, {}); }

  // Files. A relative path starts at the program folder; writing makes the folders that it needs.
  QString Path(const QString& path) const;
  void WriteLines(const QString& path, const QStringList& lines);
  void WriteBytes(const QString& path, const QByteArray& bytes);
  QStringList ReadLines(const QString& path) { return Disk.ReadLines(Path(path)); }
  bool Exists(const QString& path) { return Disk.Exists(Path(path)); }
  QStringList List(const QString& folder, const QString& pattern = "*.*") { return Disk.List(Path(folder), pattern); }
  // Puts a folder in the file's place, so that it can be neither read nor written; Unblock brings the file back.
  void Block(const QString& path);
  void Unblock(const QString& path);
  // Every change to a file whose path holds this text fails with "disk full"; the empty text ends that.
  void FailWritesTo(const QString& part);
  // The bytes of every file under the program folder and the deposit, by relative path, but for the folder's lock.
  QMap<QString, QByteArray> Snapshot() const;

 private:
  Desk(const InFolder& folder, const QString& depositRoot);
  QObject* FindObject(const QString& name) const;
  void SetUpMonth(const QString& month);

  std::optional<QTemporaryDir> temporary_;
  QString root_;

 public:
  Files Disk;
  ScriptedPrompts Operator;
  FixedClock Time;
  FakeNetwork Internet;
  FakeMachine Computer;
  // What the program is given; change its Config before a start.
  Platform Services;
  const FolderTree Folders;
  // Called before each click and key, once its control has been found, and before each start with no name.
  std::function<void(const QString& control)> BeforeAction = [](const QString&) {};
  // Called after each start, click and key. It may throw to stop whoever is working at the desk.
  std::function<void()> AfterAction = [] {};

 private:
  std::unique_ptr<app::Application> application_;
  QMap<QString, QByteArray> blocked_;
  bool ended_ = false;
};

}  // namespace lumbo::test
