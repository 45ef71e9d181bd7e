#include "app/ui/about_box.h"

#include <QShortcut>

#include "common/ui/controls.h"
#include "common/ui/look.h"
#include "common/version.h"
#include "ui_about_box.h"

namespace lumbo::app {

FT8_17_info::FT8_17_info(Platform& platform)
    : Window(platform, CloseBox::Present), ui_(std::make_unique<Ui::FT8_17_info>()) {
  ui_->setupUi(this);
  setWindowTitle("Informazioni su " + ProgramTitle);
  ui_->Label_info->setText(ReleaseText);
  ui_->picIcon->setPixmap(DrawEmblem(ui_->picIcon->width()));
  ui_->Picture1->setPixmap(DrawEmblem(ui_->Picture1->height()));
  ui_->Text4->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  ui_->Text4->setPlainText(
      "L.U.M.B.O.   GMV\n\n"
      "Programma per i manager del contest mensile FT8:\n"
      "controlla i log dei partecipanti e prepara le classifiche mensili e annuali.\n\n"
      "Il programma è di uso libero e gratuito.\n"
      "È fornito così com'è, senza alcuna garanzia:\n"
      "la responsabilità delle classifiche pubblicate resta al manager.\n\n"
      "info : " +
      platform.Config.ContestContactAddress);
  ShowHeading(ProgramTitle, kButtonFace);

  connect(ui_->cmdOK, &QPushButton::clicked, this, &FT8_17_info::Leave);
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    connect(new QShortcut(key, this), &QShortcut::activated, this, &FT8_17_info::Leave);
  }
  connect(this, &Window::Left, this, [this] { ShowHeading(ProgramTitle, kButtonFace); });
}

FT8_17_info::~FT8_17_info() = default;

void FT8_17_info::ShowNews(const VersionNews& news) {
  if (news.Outcome == VersionNews::Kind::NothingNew) ShowHeading({}, kButtonFace);
  if (news.Outcome == VersionNews::Kind::NewVersion) {
    ShowHeading(" NUOVA VERSIONE DISPONIBILE", kYellow,
                "Vers. in uso " + ProgramVersionText + " New version " + news.NewVersionText);
  }
}

void FT8_17_info::ShowHeading(const QString& title, QColor background, const QString& versions) {
  ui_->lblTitle->setText(title);
  SetBackColor(ui_->lblTitle, background);
  ui_->lblVersion->setText(versions);
}

}  // namespace lumbo::app
