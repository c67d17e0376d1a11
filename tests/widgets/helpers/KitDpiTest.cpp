// Runs twice: at device pixel ratio 1 and, as the CTest test widgets_tests_ratio2, at ratio 2.
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>

#include <cmath>

#include "helpers/WidgetsTestSupport.h"
#include "support/Screenshot.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mcheck_box/MCheckBoxIconDrawer.h"
#include "widgets/svg_icon_widget/SvgIconWidget.h"

namespace {

using namespace widgets_test;

// Device pixels for a logical length, rounded to the nearest: 10.5 gives 11 at ratio 1 and 21 at
// ratio 2.
int pixels(double logical, double ratio) { return int(std::lround(logical * ratio)); }

TEST(KitDpiTest, ButtonContentIsRenderedInDevicePixels) {
  QWidget host;
  MButton button(glyphIcon(), QStringLiteral("Sharp"), &host);
  button.resize(button.sizeHint());
  const double ratio = button.devicePixelRatioF();
  EXPECT_EQ(ratio, qApp->devicePixelRatio());
  // The content is a QRectF, so its sides may be fractional and the image size is compared after
  // rounding.
  const QRectF content = button.contentRect();
  const QImage image = button.contentImage();
  EXPECT_EQ(image.devicePixelRatio(), ratio);
  EXPECT_EQ(image.size(), QSize(pixels(content.width(), ratio), pixels(content.height(), ratio)));
  const QImage icon = button.createIconImage();
  EXPECT_EQ(icon.devicePixelRatio(), ratio);
  writeScreenshot(&button, QStringLiteral("button"));
}

TEST(KitDpiTest, FiguresAndIconsAreSharpAtTheRatio) {
  QWidget host;
  MCheckBox box(MCheckBox::ToggleSwitch, QStringLiteral("Switch"), &host);
  box.setChecked(true);
  box.resize(box.sizeHint());
  const double ratio = box.devicePixelRatioF();
  MCheckBoxIconDrawer drawer;
  // The size is logical and the ratio separate: 20 by 10 must come out as 40 by 20 device pixels
  // at ratio 2.
  drawer.size = QSize(20, 10);
  drawer.devicePixelRatio = ratio;
  EXPECT_EQ(drawer.drawToggleSwitch().size(), QSize(pixels(20, ratio), pixels(10, ratio)));

  SvgIconWidget icon(glyphIcon(), &host);
  icon.resize(16, 16);
  const QImage painted = paintedImage(&icon);
  EXPECT_EQ(painted.size(), QSize(pixels(16, ratio), pixels(16, ratio)));
  // The frame of the glyph is one sixteenth of the side: its inner edge is sharp at any ratio.
  EXPECT_GT(pixelAt(painted, QPoint(1, 8)).alpha(), 200);
  // pixelAt() takes logical points, so this reads device pixel (4, 8) at ratio 1 and (8, 16) at
  // ratio 2. Full transparency here means that the frame does not bleed inwards.
  EXPECT_EQ(pixelAt(painted, QPoint(4, 8)).alpha(), 0);
  writeScreenshot(&box, QStringLiteral("switch"));
}

}  // namespace
