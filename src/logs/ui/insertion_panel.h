#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>

namespace Ui {
class InsertionPanel;
}

namespace lumbo::logs {

// The controls of step 3: the waiting logs, the two buttons and the three switches.
class InsertionPanel : public QWidget {
  Q_OBJECT

 public:
  enum class Button { None, Read, Insert };

  explicit InsertionPanel(QWidget* parent);
  ~InsertionPanel() override;

  // The switches and the count.
  void ShowSwitches();
  void ShowList();
  // Unticks Turbo too.
  void HideEverything();

  void SetFolder(const QString& folder);
  void SetWaitingLogs(const QStringList& names);
  // Shows this button alone, with the focus.
  void Offer(Button button);
  // Also beside the button that inserts.
  void ShowReadButton();
  void ShowHeaderPassed(bool passed);
  void ShowInserted(bool inserted);

  bool InsertsAtOnce() const;
  bool TakesFirstLog() const;
  bool TurboIsOn() const;
  void SetSwitches(bool insertsAtOnce, bool takesFirstLog);
  void UntickTurbo();

 signals:
  void ReadRequested();
  void InsertRequested();
  // The list has come into view.
  void ListRequested();

 protected:
  bool eventFilter(QObject* button, QEvent* event) override;

 private:
  std::unique_ptr<Ui::InsertionPanel> ui_;
};

}  // namespace lumbo::logs
