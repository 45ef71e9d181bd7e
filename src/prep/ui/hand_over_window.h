#pragma once

#include <functional>
#include <memory>

#include "common/contest.h"
#include "common/ui/window.h"
#include "prep/hand_over.h"
#include "prep/ui/source_view.h"

namespace Ui {
class HandOverWindow;
}

namespace lumbo::prep {

// The window of steps 0 and 2, which differ in their texts, their folders and their action. It reads its folders when
// it is made and when its button is pressed.
class HandOverWindow : public Window {
  Q_OBJECT

 public:
  ~HandOverWindow() override;

 signals:
  // The exit button has been pressed; follows Left. The menu "Esci" merely leaves.
  void Exited(bool runDone);

 protected:
  using Action = std::function<std::optional<HandOverReport>(Platform&, const QStringList&, const Progress&)>;

  HandOverWindow(Platform& platform, const FolderTree& folders, const QString& sourceDir, const QString& pattern,
                 Action action);

  std::unique_ptr<Ui::HandOverWindow> ui_;

 private:
  void Run();
  void ShowReport(qsizetype filesRead);
  void Exit();

  Action action_;
  std::optional<SourceView> source_;
  std::optional<HandOverReport> report_;  // of the completed run
};

// Step 0.
class FT8_05_converti_adif : public HandOverWindow {
 public:
  FT8_05_converti_adif(Platform& platform, Contest& contest);
};

// Step 2.
class FT8_05_rinomin_ITA : public HandOverWindow {
 public:
  FT8_05_rinomin_ITA(Platform& platform, Contest& contest, bool withRunButton);
};

}  // namespace lumbo::prep
