/*
 * Paints the same widgets with Fusion and with CachingStyle and compares the two images pixel by
 * pixel. Picture puts a style on a control and renders it; LargestDifference reduces two such
 * images to one number, which may be at most 1. One test covers panels, painted twice so that the
 * cache is used as well, and the other covers captions.
 */
#include "common/ui/caching_style.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleFactory>

#include "common/ui/controls.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

// The largest difference in any channel of any pixel; -1 if the sizes differ.
int LargestDifference(const QImage& one, const QImage& other) {
  if (one.size() != other.size()) return -1;
  int largest = 0;
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) {
      const QColor a = one.pixelColor(x, y);
      const QColor b = other.pixelColor(x, y);
      // The result is a maximum and not a mean, so a single wrong pixel shows: (200, 10, 10)
      // against (201, 7, 10) gives 3.
      largest = std::max({largest, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                          std::abs(a.blue() - b.blue()), std::abs(a.alpha() - b.alpha())});
    }
  }
  return largest;
}

// The style stays on the control afterwards, so a caller gets the look it wants only by naming the
// style on each call. The control need not be shown, as grab() renders it off screen.
QImage Picture(QWidget& control, QStyle* style) {
  control.setStyle(style);
  return control.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// A copied panel must look as the one that Fusion draws, the first time and from the cache, in every state and colour.
TEST(CachingStyle, PaintsEveryPanelAsFusionDoes) {
  // setStyle() takes no ownership. Both styles are declared before the widgets, so they are
  // destroyed after them and no widget is left with a dangling style.
  std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
  CachingStyle caching;

  QLineEdit edit("IZ1ABC  JN45");
  QLineEdit colouredEdit("1234");
  SetBackColor(&colouredEdit, kLightYellow);
  QLineEdit disabledEdit("off");
  disabledEdit.setEnabled(false);
  QPushButton button("prossimo");
  QPushButton defaultButton("Salva");
  defaultButton.setDefault(true);
  QPushButton colouredButton("ordina");
  SetBackColor(&colouredButton, kLightGreen);
  QPushButton disabledButton("elenco");
  disabledButton.setEnabled(false);
  QGroupBox box("Classifica");
  QGroupBox untitledBox;
  QGroupBox largeBox("Classifica");
  // Title and size are the same as those of box; only the font sets the two apart, so a panel kept
  // without regard to the font would show here.
  largeBox.setFont(QFont("Liberation Sans", 20));
  QPushButton flatButton("x");
  flatButton.setFlat(true);

  const std::vector<std::pair<const char*, QWidget*>> controls{{"edit", &edit},
                                                               {"coloured edit", &colouredEdit},
                                                               {"disabled edit", &disabledEdit},
                                                               {"button", &button},
                                                               {"default button", &defaultButton},
                                                               {"coloured button", &colouredButton},
                                                               {"disabled", &disabledButton},
                                                               {"group box", &box},
                                                               {"untitled group box", &untitledBox},
                                                               {"group box in a large font", &largeBox},
                                                               {"flat button", &flatButton}};
  for (const auto& [name, control] : controls) {
    // Edits and buttons share one size, so a cached panel cannot be told by its size alone: state
    // and colour must count too. Group boxes get more room for title and frame.
    control->resize(qobject_cast<QGroupBox*>(control) ? QSize(180, 90) : QSize(97, 23));
    const QImage expected = Picture(*control, fusion.get());
    EXPECT_LE(LargestDifference(Picture(*control, &caching), expected), 1) << name;
    EXPECT_LE(LargestDifference(Picture(*control, &caching), expected), 1) << name << ", from the cache";
  }

  // The same size in another colour is another picture.
  SetBackColor(&colouredButton, kLightYellow);
  // The two Picture calls may run in either order. That does no harm, since each sets its own
  // style first and returns a finished image.
  EXPECT_LE(LargestDifference(Picture(colouredButton, &caching), Picture(colouredButton, fusion.get())), 1);
}

// A caption laid out once must stand where Qt would have put it, in every alignment, cut where it is too long.
TEST(CachingStyle, WritesCaptionsWhereFusionDoes) {
  std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
  CachingStyle caching;
  std::vector<std::unique_ptr<QWidget>> controls;
  // Each horizontal and each vertical position occurs at least once, though not every pairing of
  // them.
  const std::vector<Qt::Alignment> alignments{
      Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter, Qt::AlignCenter,
      Qt::AlignLeft | Qt::AlignTop,     Qt::AlignRight | Qt::AlignBottom,  Qt::AlignHCenter | Qt::AlignBottom};
  // The texts bring spaces at the ends, runs of spaces inside and a single letter. Each makes six
  // labels and three other controls, so with the three added below there are 30 controls, each
  // compared at two sizes.
  for (const QString& text : {QString(" Controllo locatori "), QString("IZ1ABC     JN45  12345 xyz"), QString("W")}) {
    for (const Qt::Alignment alignment : alignments) {
      auto label = std::make_unique<QLabel>(text);
      label->setAlignment(alignment);
      controls.push_back(std::move(label));
    }
    // These three are given no alignment, so one of each per text is enough.
    controls.push_back(std::make_unique<QPushButton>(text));
    controls.push_back(std::make_unique<QGroupBox>(text));
    controls.push_back(std::make_unique<QCheckBox>(text));
  }
  auto coloured = std::make_unique<QLabel>("rosso");
  SetTextColor(coloured.get(), QColor(200, 0, 0));
  controls.push_back(std::move(coloured));
  auto disabled = std::make_unique<QPushButton>("elenco");
  disabled->setEnabled(false);
  controls.push_back(std::move(disabled));
  auto menus = std::make_unique<QMenuBar>();
  // The menu and the action belong to the menu bar and are deleted with it.
  menus->addMenu(" [ Visualizza ]");
  menus->addAction(" Visualizza solo classifica ");
  controls.push_back(std::move(menus));

  for (const auto& control : controls) {
    // The second size is far too narrow for the 26 characters of the longest text, so that caption
    // is cut. Going from one size to the other also makes the style place the same text anew.
    for (const QSize size : {QSize(160, 40), QSize(61, 17)}) {
      control->resize(size);
      const QImage expected = Picture(*control, fusion.get());
      EXPECT_LE(LargestDifference(Picture(*control, &caching), expected), 1)
          << control->metaObject()->className() << " " << size.width();
    }
  }
}

}  // namespace
}  // namespace lumbo::test
