/*
 * Checks the colour swatch buttons by clicking three of them in one host and by reading pixels
 * from their painted images. The fixture builds the palette, the host and the buttons in that
 * order, and each test then works on buttons picked by index. Between them the tests cover
 * exclusive selection, the white dot of a checked button and the shifts of saturation and
 * lightness.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "helpers/WidgetsTestSupport.h"
#include "look/DpiInfo.h"
#include "widgets/color_picker_button/ColorPickerButton.h"

namespace color_picker_button_test {

using namespace widgets_test;

class ColorPickerButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_palette = makePalette(false);
    m_host = makeHost(m_palette.get(), QSize(200, 60));
    int x = 4;
    // The buttons share one parent, and clicking one is expected to uncheck its siblings. Steps of
    // 30 from x = 4 put them at 4, 34 and 64.
    for (QColor color : {QColor(0x419fd9), QColor(0x4caf50), QColor(0xe53935)}) {
      auto* button = new ColorPickerButton(color, m_host.get());
      button->move(x, 4);
      x += 30;
      m_buttons << button;
    }
    m_host->show();
  }

  // Declared before m_host, so it is destroyed after it and outlives the widgets made with it.
  std::unique_ptr<MPalette> m_palette;
  std::unique_ptr<QWidget> m_host;
  QList<ColorPickerButton*> m_buttons;
};

TEST_F(ColorPickerButtonTest, ThreeSwatchesBehaveAsRadioButtons) {
  for (ColorPickerButton* button : m_buttons) {
    // The side is 20 device-independent pixels, so the expected size is scaled for the screen and
    // not written as a number.
    EXPECT_EQ(button->size(), DpiInfo(button).dipToLogicalSize(20));
    EXPECT_TRUE(button->isCheckable());
    EXPECT_FALSE(button->isChecked());
  }
  QTest::mouseClick(m_buttons[0], Qt::LeftButton);
  EXPECT_TRUE(m_buttons[0]->isChecked());
  QTest::mouseClick(m_buttons[2], Qt::LeftButton);
  EXPECT_FALSE(m_buttons[0]->isChecked());
  EXPECT_TRUE(m_buttons[2]->isChecked());
  // A click on the checked one keeps it checked.
  QTest::mouseClick(m_buttons[2], Qt::LeftButton);
  EXPECT_TRUE(m_buttons[2]->isChecked());
  EXPECT_FALSE(m_buttons[1]->isChecked());
}

TEST_F(ColorPickerButtonTest, TheCheckedOneShowsAWhiteDotOfHalfItsDiameter) {
  ColorPickerButton* button = m_buttons[1];
  const int side = button->width();
  const int y = side / 2;
  QImage image = paintedImage(button);
  EXPECT_TRUE(isNear(pixelAt(image, QPoint(side / 2, y)), QColor(0x4caf50)));
  // Outside the ellipse.
  EXPECT_EQ(pixelAt(image, QPoint(0, 0)).alpha(), 0);

  button->setChecked(true);
  image = paintedImage(button);
  // The dot spans a quarter to three quarters of the side (within its 2 px outline): white inside,
  // the colour beyond.
  for (int x : {side / 4 + 3, side / 2, side * 3 / 4 - 3}) {
    // With a side of 20 the probes are x = 8, 10 and 12, inside a dot from 5 to 15. The tolerance
    // absorbs smoothed edges.
    EXPECT_TRUE(isNear(pixelAt(image, QPoint(x, y)), Qt::white, 8)) << x;
  }
  // At the same side these are x = 3 and 16, outside the dot but still within the circle.
  for (int x : {3, side - 4}) EXPECT_TRUE(isNear(pixelAt(image, QPoint(x, y)), QColor(0x4caf50), 8)) << x;
}

TEST_F(ColorPickerButtonTest, SaturationAndLightnessShiftTheColour) {
  ColorPickerButton* button = m_buttons[2];
  button->setSaturation(-100);
  const QColor grey = pixelAt(paintedImage(button), QPoint(button->width() / 2, button->height() / 2));
  // Full desaturation is checked by equal channels, without fixing which grey comes out.
  EXPECT_EQ(grey.red(), grey.green());
  EXPECT_EQ(grey.green(), grey.blue());
  // Set back to 0 first, so that the white below comes from the lightness alone.
  button->setSaturation(0);
  button->setLightness(100);
  EXPECT_TRUE(isNear(pixelAt(paintedImage(button), QPoint(button->width() / 2, button->height() / 2)), Qt::white));
}

}  // namespace color_picker_button_test
