#pragma once

#include <memory>
#include <optional>

#include "common/contest.h"
#include "common/ui/window.h"
#include "prep/spent_files.h"
#include "prep/ui/source_view.h"

namespace Ui {
class FT8_14_restore_1km;
}

namespace lumbo::prep {

// Step 1: the pre-check and the recomputation at 1 point per km. It reads its folders when it is made and when its
// button is pressed.
class FT8_14_restore_1km : public Window {
  Q_OBJECT

 public:
  FT8_14_restore_1km(Platform& platform, Contest& contest);
  ~FT8_14_restore_1km() override;

  // Reads the folders again: the operator has been away, perhaps to correct a log that stopped or was refused.
  void Reopen();

 private:
  void Load();
  void Run();
  void ShowFinished(bool anyRefused);
  void ShowInterrupted(const QString& faultyLog);
  void OfferRun(bool offered);
  void Exit();

  std::unique_ptr<Ui::FT8_14_restore_1km> ui_;
  const FolderTree& folders_;
  std::optional<SourceView> source_;
  SpentFiles spent_;
};

}  // namespace lumbo::prep
