#pragma once

#include <memory>

#include "check/archive/call_archive.h"
#include "check/ui/side_window.h"

class QProgressBar;

namespace Ui {
class FT8_18_Archivio;
}

namespace lumbo::check {

// Lists the call archive and searches it. It also works the check window's menu items that show and hide it.
class FT8_18_Archivio : public SideWindow {
 public:
  struct OwnerControls {
    QAction* Vis_archivio;
    QAction* chiudi_archivio;
    QAction* espandi_archivio;
    QProgressBar* Bar2;
  };

  FT8_18_Archivio(Platform& platform, CallArchive& archive, QWidget& owner, const OwnerControls& controls);
  ~FT8_18_Archivio() override;

  // Loads the archive for a check, if that is still to do.
  void archivio();
  // What the search proposes.
  void SetLookupCall(const QString& call) { lookupCall_ = call; }
  void search_archive_for_call();
  // Hides the window and gives the menu bar this caption.
  void PutAway(const QString& menuCaption = " [ visualizza Archivio ]");

 private:
  void LoadWithBar(void (CallArchive::*load)(const Progress&));
  void ShowList(const QString& menuCaption);
  void cerca();

  std::unique_ptr<Ui::FT8_18_Archivio> ui_;
  CallArchive& archive_;
  OwnerControls controls_;
  QString lookupCall_;
};

}  // namespace lumbo::check
