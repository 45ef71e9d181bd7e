/*
 * Takes a picture of a window, keeps it in picture_, shows it in the form and hands it on as a
 * bitmap file or a printed page. Capturing has to come first: saving and printing use the stored
 * picture and throw RunError while it is still null. The pixels come from the screen if the window
 * has a title bar there, otherwise the style draws a frame around the window's own contents. All
 * three actions start from button handlers bound in the constructor.
 */
#include "stats/ui/window_capture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>

#include "platform/platform.h"
#include "ui_statistics_window.h"

namespace lumbo::stats {
namespace {

constexpr auto kTag = " FORM mese OK   ";

// A default QImage is null, which is the state of picture_ until the first capture succeeds.
void RequirePicture(const QImage& picture) {
  if (picture.isNull()) throw RunError(kMalformedData);
}

// Encodes in memory, so a failed encoding throws before Save has written anything to disk.
QByteArray AsBitmap(const QImage& picture) {
  QBuffer bitmap;
  if (!picture.save(&bitmap, "BMP")) throw RunError(kMalformedData);
  return bitmap.data();
}

// The window as the style frames it: a border all round and the title bar, as on a desktop without decorations of
// its own to copy.
QImage FramedPicture(QWidget* window) {
  QStyle* const style = window->style();
  QStyleOptionTitleBar title;
  title.initFrom(window);
  title.text = window->windowTitle();
  title.titleBarFlags = Qt::Window | Qt::WindowTitleHint;
  title.titleBarState = Qt::WindowActive;
  title.state |= QStyle::State_Active;
  title.subControls = QStyle::SC_TitleBarLabel;
  const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
  // The style measures the title bar from the options, so the flags and state above have to be set
  // first.
  const int titleHeight = style->pixelMetric(QStyle::PM_TitleBarHeight, &title, window);
  const QPixmap inside = window->grab();
  // With a border of 4, a title bar of 24 and contents of 800 x 600, the picture becomes 808 x 632
  // and the contents start at (4, 28).
  QImage picture(inside.width() + 2 * border, inside.height() + titleHeight + 2 * border, QImage::Format_RGB32);
  picture.fill(window->palette().color(QPalette::Window));
  QPainter painter(&picture);
  QStyleOptionFrame frame;
  frame.initFrom(window);
  frame.rect = picture.rect();
  frame.lineWidth = border;
  frame.state |= QStyle::State_Active;
  style->drawPrimitive(QStyle::PE_FrameWindow, &frame, &painter, window);
  title.rect = QRect(border, border, inside.width(), titleHeight);
  style->drawComplexControl(QStyle::CC_TitleBar, &title, &painter, window);
  painter.drawPixmap(border, border + titleHeight, inside);
  return picture;
}

// The whole window, its border and title bar included: as the screen shows it where a window manager draws them.
QImage WholeWindowPicture(QWidget* window) {
  const QRect outer = window->frameGeometry();
  const QRect inner = window->geometry();
  // A frame with equal edges is no title bar: offsets of 31 above and 1 at the left pass, 0 and 0
  // do not.
  const bool hasTitleBar = inner.top() - outer.top() > inner.left() - outer.left();
  if (hasTitleBar && window->screen()) {
    const QPixmap shot = window->screen()->grabWindow(0, outer.x(), outer.y(), outer.width(), outer.height());
    // A failed grab is null and a scaled screen may count in device pixels; neither matches the
    // frame's size, so the drawn frame takes over.
    if (shot.size() == outer.size()) return shot.toImage();
  }
  return FramedPicture(window);
}

}  // namespace

void PrintPictureFitted(QPrinter& printer, const QImage& picture) {
  RequirePicture(picture);
  // Where no printer is installed, Qt falls back on a PDF file without a name.
  if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) throw RunError(kFileAccess);
  // Turned before the page size is read, because width and height follow the orientation. A square
  // picture stays upright.
  printer.setPageOrientation(picture.height() >= picture.width() ? QPageLayout::Portrait : QPageLayout::Landscape);
  QPainter page;
  if (!page.begin(&printer)) throw RunError(kFileAccess);
  // A picture of 800 x 600 on a page of 1000 x 700 is limited by the height and becomes about 933
  // x 700.
  const QSizeF fitted = QSizeF(picture.size()).scaled(printer.width(), printer.height(), Qt::KeepAspectRatio);
  page.drawImage(QRectF({0, 0}, fitted), picture);
  if (!page.end() || printer.printerState() == QPrinter::Error) throw RunError(kFileAccess);
}

WindowCapture::WindowCapture(Platform& platform, const Contest& contest, Ui::FT8_09_statistica& form, QWidget* window)
    : QObject(window), platform_(platform), contest_(contest), form_(form), window_(window), handlers_(platform, this) {
  setObjectName("FT8_20_Module1");
  handlers_.OnClick(form.cattura_statistica, kTag, [this] { CaptureWholeWindow(); });
  handlers_.OnClick(form.salva_statistica, kTag, [this] { Save(); });
  handlers_.OnClick(form.stampa_statistica, kTag, [this] { Print(); });
}

// Defined here, where QPrinter is a complete type, as the unique_ptr needs it for deletion.
WindowCapture::~WindowCapture() = default;

QPrinter& WindowCapture::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>();
  return *printer_;
}

void WindowCapture::CaptureWholeWindow() {
  // Checked in a local first, so a failed capture leaves the earlier picture in place.
  const QImage picture = WholeWindowPicture(window_);
  RequirePicture(picture);
  picture_ = picture;
  form_.Picture1->setPixmap(QPixmap::fromImage(picture_));
  form_.Picture1->adjustSize();
  form_.salva_statistica->show();
}

void WindowCapture::Save() {
  RequirePicture(picture_);
  const QString folder = contest_.Folders.WorkDir();
  const auto path =
      platform_.Operator.ChooseFile({.Title = folder, .Start = folder, .Filter = "Bitmap (*.bmp)", .ForSaving = true});
  if (!path) return;
  // A name without a suffix gets one: "marzo" is written as "marzo.bmp", while "marzo.bmp" stays
  // as it is.
  platform_.Disk.WriteBytes(QFileInfo(*path).suffix().isEmpty() ? *path + ".bmp" : *path, AsBitmap(picture_));
}

void WindowCapture::Print() {
  const Answer answer = platform_.Operator.Show({.Text = "Vuoi stampare l'immagine catturata?",
                                                 .Title = window_->windowTitle(),
                                                 .Choices = Buttons::YesNo,
                                                 .Sign = Icon::Question});
  // Printer() is called only after a Yes, so a No never waits for the printer lookup.
  if (answer == Answer::Yes) PrintPictureFitted(Printer(), picture_);
}

}  // namespace lumbo::stats
