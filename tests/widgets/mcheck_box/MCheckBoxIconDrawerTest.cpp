/*
 * Checks the images of check marks, switches and chevrons that a drawer produces from its public
 * fields. A test sets size, palette and state, calls one of the draw methods and reads single
 * pixels; the fields keep their values, so later steps in a test build on earlier ones. Sizes are
 * mostly two pixels per unit of the figure's grid, which puts the probed points well inside an
 * area instead of on an antialiased edge.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include "helpers/WidgetsTestSupport.h"
#include "look/ColorUtil.h"
#include "look/HslFilter.h"
#include "widgets/mcheck_box/MCheckBoxIconDrawer.h"

namespace {

using namespace widgets_test;

// Fractions are cut off, not rounded: 6.9 reads pixel 6.
QColor at(const QImage& image, double x, double y) { return pixelAt(image, QPoint(int(x), int(y))); }

TEST(MCheckBoxIconDrawerTest, Defaults) {
  MCheckBoxIconDrawer drawer;
  EXPECT_EQ(drawer.size, QSize(16, 16));
  EXPECT_EQ(drawer.devicePixelRatio, 1.0);
  EXPECT_EQ(drawer.palette, MPalette::global());
  EXPECT_TRUE(drawer.isEnabled);
  EXPECT_FALSE(drawer.isChecked);
  EXPECT_EQ(drawer.togglePosition, 0.0);
}

TEST(MCheckBoxIconDrawerTest, ImagesHaveThePixelSizeOfTheRatio) {
  MCheckBoxIconDrawer drawer;
  drawer.size = QSize(17, 17);
  drawer.devicePixelRatio = 1.5;
  const QImage image = drawer.drawCheckBox();
  // 17 * 1.5 = 25.5 has to become 26; with 25 pixels the figure would lose part of its last column
  // and row.
  EXPECT_EQ(image.size(), QSize(26, 26));
  EXPECT_EQ(image.devicePixelRatio(), 1.5);
  EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
}

TEST(MCheckBoxIconDrawerTest, CheckBoxColours) {
  auto light = makePalette(false);
  auto dark = makePalette(true);
  MCheckBoxIconDrawer drawer;
  drawer.size = QSize(32, 32);  // two pixels per grid unit
  drawer.palette = dark.get();
  QImage image = drawer.drawCheckBox();
  // QColor::rgb() always reports full opacity, so these comparisons concern the colour alone and
  // say nothing of the alpha.
  EXPECT_EQ(at(image, 16, 16).rgb(), QColor(Qt::black).rgb());
  EXPECT_EQ(at(image, 1, 16).rgb(), QColor(0xB4B4B4).rgb());

  drawer.palette = light.get();
  drawer.isChecked = true;
  image = drawer.drawCheckBox();
  // Pixel (8, 4) is grid point (4, 2): inside the box but away from the tick.
  EXPECT_EQ(at(image, 8, 4).rgb(), light->accent().rgb());
  EXPECT_EQ(at(image, 13, 23).rgb(), QColor(Qt::white).rgb());  // on the tick (6.5, 11.5)

  // Disabled: a grey box and a faded tick.
  drawer.isEnabled = false;
  image = drawer.drawCheckBox();
  EXPECT_EQ(at(image, 8, 4).rgb(), ColorUtil::arithmeticMean({light->grey4(), light->grey5()}).rgb());
  QColor faded(0x757575);
  // The expected colour is faded by the drawer itself, so this must run while it is still disabled
  // and holds the light palette. The fading as such is covered by a test of its own.
  drawer.adjustColor(&faded);
  EXPECT_TRUE(isNear(at(image, 13, 23), faded, 3));
}

TEST(MCheckBoxIconDrawerTest, DisabledColoursFadeTowardTheBackground) {
  auto light = makePalette(false);
  auto dark = makePalette(true);
  MCheckBoxIconDrawer drawer;
  QColor color(0x419FD9);
  drawer.adjustColor(&color);
  // An enabled drawer leaves the colour alone, which is why the same variable can go straight into
  // the next step.
  EXPECT_EQ(color, QColor(0x419FD9));
  drawer.isEnabled = false;
  drawer.palette = light.get();
  drawer.adjustColor(&color);
  EXPECT_EQ(color, HslFilter(0, -20, 50).apply(QColor(0x419FD9)));
  // adjustColor() changes its argument in place. Without starting over, the dark fading would be
  // applied on top of the light one.
  color = QColor(0x419FD9);
  drawer.palette = dark.get();
  drawer.adjustColor(&color);
  EXPECT_EQ(color, HslFilter(0, -50, -50).apply(QColor(0x419FD9)));
}

// Each channel, alpha included, is interpolated and cut to an integer. Red goes from 0 to 255 and
// gives 127.5, so 127; 10 to 20 at 0.99 gives 19.9, so 19.
TEST(MCheckBoxIconDrawerTest, ColourTransitionsTruncate) {
  EXPECT_EQ(MCheckBoxIconDrawer::colorForTransition(QColor(0, 100, 200, 255), QColor(255, 0, 100, 55), 0.5),
            QColor(127, 50, 150, 155));
  EXPECT_EQ(MCheckBoxIconDrawer::colorForTransition(QColor(10, 10, 10), QColor(20, 20, 20), 0.99), QColor(19, 19, 19));
}

// togglePosition alone moves the knob and colours the track; isChecked is not touched. On an image
// 64 wide the knob's centre goes from x = 16 through 32 to 48, so the free end of the track
// changes sides.
TEST(MCheckBoxIconDrawerTest, TheToggleKnobSlidesAndTheTrackTurnsToTheAccent) {
  auto light = makePalette(false);
  MCheckBoxIconDrawer drawer;
  drawer.palette = light.get();
  drawer.size = QSize(64, 32);  // two pixels per grid unit
  QImage off = drawer.drawToggleSwitch();
  EXPECT_EQ(at(off, 16, 16).rgb(), QColor(Qt::white).rgb());  // knob on the left
  EXPECT_EQ(at(off, 48, 16).rgb(), QColor(0x808080).rgb());  // grey track on the right
  drawer.togglePosition = 1.0;
  QImage on = drawer.drawToggleSwitch();
  EXPECT_EQ(at(on, 48, 16).rgb(), QColor(Qt::white).rgb());
  EXPECT_EQ(at(on, 16, 16).rgb(), light->accent().rgb());
  drawer.togglePosition = 0.5;
  QImage half = drawer.drawToggleSwitch();
  EXPECT_EQ(at(half, 32, 16).rgb(), QColor(Qt::white).rgb());
  // Pixel 4 is left of the knob in its middle position, where the track shows the colour halfway
  // between grey and accent.
  EXPECT_EQ(at(half, 4, 16).rgb(),
            MCheckBoxIconDrawer::colorForTransition(QColor(0x808080), light->accent(), 0.5).rgb());
}

TEST(MCheckBoxIconDrawerTest, RadioTriangleAndChevronShapes) {
  auto light = makePalette(false);
  MCheckBoxIconDrawer drawer;
  drawer.palette = light.get();
  drawer.size = QSize(32, 32);
  drawer.isChecked = true;
  QImage radio = drawer.drawRadioButton();
  EXPECT_EQ(at(radio, 16, 16).rgb(), QColor(Qt::white).rgb());  // the dot
  EXPECT_EQ(at(radio, 16, 5).rgb(), light->accent().rgb());
  // The figure is round, so the corner of the image stays transparent.
  EXPECT_EQ(at(radio, 1, 1).alpha(), 0);

  // Unchecked the triangle points right, checked down-right.
  QImage down = drawer.drawRotarySwitch();
  // The two probes lie on the diagonal: (20, 20) is inside the triangle that points down-right,
  // and (12, 12) is on its open side.
  EXPECT_EQ(at(down, 20, 20).rgb(), light->accent().rgb());
  EXPECT_EQ(at(down, 12, 12).alpha(), 0);
  drawer.isChecked = false;
  QImage right = drawer.drawRotarySwitch();
  EXPECT_EQ(at(right, 14, 16).rgb(), QColor(Qt::white).rgb());
  EXPECT_EQ(at(right, 26, 16).alpha(), 0);

  // The chevron: the up one has ink near the top in the middle, the down one near the bottom.
  drawer.size = QSize(36, 20);
  QImage up = drawer.drawUpDownSwitch();
  drawer.isChecked = true;
  QImage downChevron = drawer.drawUpDownSwitch();
  // Any ink counts, because the thin line may be only partly opaque here. The opposite end of the
  // column must be fully transparent.
  EXPECT_GT(at(up, 18, 4).alpha(), 0);
  EXPECT_EQ(at(up, 18, 16).alpha(), 0);
  EXPECT_GT(at(downChevron, 18, 16).alpha(), 0);
  EXPECT_EQ(at(downChevron, 18, 4).alpha(), 0);
}

}  // namespace
