/*
 * Loads the call archive behind a progress bar, lists it in a side window and searches it for a
 * text. The check window's own menu items open and close this window, so the handlers here also
 * switch which of those items can be seen. The handlers and archivio both load through
 * LoadWithBar, and ShowList fills the list from the same CallArchive that the searches read.
 */
#include "check/ui/archive_window.h"

#include <QAction>
#include <QProgressBar>

#include "check/archive/searches.h"
#include "common/failure.h"
#include "common/ui/repaint_clock.h"
#include "ui_archive_window.h"

namespace lumbo::check {

FT8_18_Archivio::FT8_18_Archivio(Platform& platform, CallArchive& archive, QWidget& owner,
                                 const OwnerControls& controls)
    : SideWindow(platform, CloseBox::Absent, owner, {8, 28}),
      ui_(std::make_unique<Ui::FT8_18_Archivio>()),
      archive_(archive),
      controls_(controls) {
  ui_->setupUi(this);
  ui_->lista_archivio->setLayoutMode(QListView::Batched);
  ui_->lista_archivio->setBatchSize(2000);

  const QString tag = AuthorTag("   39");
  handlers_.OnClick(controls_.Vis_archivio, tag, [this] {
    LoadWithBar(&CallArchive::LoadOnRequest);
    if (archive_.IsLoaded()) ShowList(" [ Chiudi Archivio ]");
  });
  handlers_.OnClick(controls_.espandi_archivio, tag, [this] {
    if (isVisible()) return PutAway();
    LoadWithBar(&CallArchive::LoadOnRequest);
    ShowList("[ Chiudi Archivio ]");
  });
  handlers_.OnClick(controls_.chiudi_archivio, tag, [this] { PutAway(" [ Visualizza Archivio ]"); });
  handlers_.OnClick(ui_->Command1, tag, [this] { PutAway("visualizza Archivio"); });
  handlers_.OnClick(ui_->cerca, tag, [this] { cerca(); });
}

FT8_18_Archivio::~FT8_18_Archivio() = default;

void FT8_18_Archivio::archivio() {
  if (archive_.IsLoaded()) return;
  LoadWithBar(&CallArchive::Load);
  // Asked again because the load may leave the archive unloaded; the menu item then stays enabled.
  if (archive_.IsLoaded()) controls_.Vis_archivio->setEnabled(false);
}

void FT8_18_Archivio::search_archive_for_call() {
  ui_->Lista_trovati->SetRows(RecordsHolding(archive_.Records(), lookupCall_, " No Found "));
}

void FT8_18_Archivio::PutAway(const QString& menuCaption) {
  hide();
  controls_.Vis_archivio->setVisible(true);
  controls_.espandi_archivio->setText(menuCaption);
}

void FT8_18_Archivio::LoadWithBar(void (CallArchive::*load)(const Progress&)) {
  QProgressBar* const bar = controls_.Bar2;
  RepaintClock clock;
  (archive_.*load)([&](qsizetype done, qsizetype total) {
    // Reports between multiples of 10,000 return at once, so that painting does not slow the load:
    // of 25,000 records, the reports for 10,000 and 20,000 move the bar.
    if (done % 10'000 != 0) return;
    bar->setMaximum(static_cast<int>(total));
    bar->setValue(static_cast<int>(done));
    bar->show();
    clock.Tick();
  });
  bar->hide();
}

void FT8_18_Archivio::ShowList(const QString& menuCaption) {
  // The rows go in only while the list is empty, so reopening the window does not fill it again.
  // The count below is set at each opening.
  if (ui_->lista_archivio->Count() == 0) ui_->lista_archivio->SetRows(archive_.Records());
  ui_->tot_in_archivio->setText(QString::number(archive_.Records().size()));
  ShowAside();
  controls_.chiudi_archivio->setVisible(true);
  controls_.Vis_archivio->setVisible(false);
  controls_.espandi_archivio->setText(menuCaption);
}

void FT8_18_Archivio::cerca() {
  ui_->Lista_trovati->Clear();
  const QString text =
      Upper(platform_.Operator.Input(" Scrivi il CALL da cercare o LOCATOR ", "Ricerca call", lookupCall_));
  // An empty answer searches nothing and leaves the list of finds cleared.
  if (!text.isEmpty()) ui_->Lista_trovati->SetRows(RecordsHolding(archive_.Records(), text, " Call no found"));
}

}  // namespace lumbo::check
