#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <optional>

#include "common/ui/handlers.h"
#include "logs/intake.h"

class QAction;

namespace lumbo::logs {

class CategoryRow;
class EscapeWatch;
class InsertionPanel;
class LogHeaderPanel;

// The parts of the main window on which step 3 works.
struct InsertionControls {
  LogHeaderPanel& Header;
  CategoryRow& Categories;
  InsertionPanel& Panel;

  QAction* ReadItem;
  QAction* InsertItem;
  QAction* CorrectItem;
  QAction* FirstScreenItem;
  // Disabled while a log waits for its insertion.
  QList<QAction*> LockedMenus;
  // Also while a category waits for its correction.
  QAction* UtilityMenu;
};

// Step 3: reads the waiting logs and inserts them, one at a time or in a turbo run.
class InsertionStep : public QObject {
  Q_OBJECT

 public:
  InsertionStep(Platform& platform, const Contest& contest, InsertionControls controls);

  // The menu item of the step. Once the inbox was emptied, the logs that came since are read as at the start.
  void Open();
  // Brings up the panels with the logs of the inbox, each to be taken from the list and inserted at once. False, with
  // nothing changed, if it holds no log.
  bool Arm();
  // The same, and sets the switches so that each log is read and inserted by a click of its own.
  bool ArmForSingleLogs(bool takesFirstLog);
  void Hide();

 signals:
  void LogInserted();
  void InboxEmptied();

 private:
  void ReadLogs();
  // Whether a turbo run may go on.
  bool ReadNextLog(EscapeWatch& escape);
  std::optional<QString> ChooseLog(EscapeWatch& escape);
  void ShowLog(const Reading& log);
  void ActOnVerdict(const Reading& log);

  void InsertLoadedLog();
  bool Insert(const Reading& log);
  void CorrectCategoryOfLog();

  void ShowPanel();
  void visualizza_caselle();
  void HideLogHeaderPanel();
  void ShowState();
  bool InboxHoldsFiles() const;
  void ListInbox();
  void DropFromList(const QString& path);
  void Finish();

  Platform& platform_;
  const Contest& contest_;
  InsertionControls ui_;
  Handlers handlers_;
  Intake intake_;

  // What the last reading has left to the operator.
  struct Pending {
    std::optional<Reading> Loaded;  // an accepted log, waiting for its insertion
    QString CorrectablePath;        // a log whose category may be rewritten
    bool CategoryUpdatePending = false;
  } pending_;

  // A turbo run works through this list, and reads the folder again only at its end.
  QStringList waiting_;
  bool finished_ = false;  // the inbox was found empty, and the panels put away
  QElapsedTimer sinceLogShown_;
};

}  // namespace lumbo::logs
