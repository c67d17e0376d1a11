// The slider's groove with its blue part, its tick marks and its handle, as the style paints them.
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QPainter>
#include <QSlider>
#include <QStyleOption>
#include <QTest>

#include <vector>

#include "MStyleTestSupport.h"
#include "look/ColorUtil.h"

namespace {

using namespace mstyle_test;

class SliderDrawerTest : public StyleFixture {
 protected:
  // From 0 to `maximum` with ticks every ten units when shown; in a rectangle at the origin.
  static QStyleOptionSlider sliderOption(const QSize& size, int value, Qt::Orientation orientation = Qt::Horizontal,
                                         int maximum = 100) {
    QStyleOptionSlider option;
    option.rect = QRect(QPoint(0, 0), size);
    option.state = QStyle::State_Enabled;
    option.orientation = orientation;
    option.minimum = 0;
    option.maximum = maximum;
    option.sliderValue = option.sliderPosition = value;
    option.tickPosition = QSlider::NoTicks;
    option.tickInterval = 10;
    option.subControls = QStyle::SC_All;
    return option;
  }

  // Without a widget: 72 DPI and the global palette.
  QImage drawSlider(const QStyleOptionSlider& option, const QWidget* widget = nullptr) const {
    return drawn(option.rect.size(), [&](const QStyle* s, QPainter* p) {
      s->drawComplexControl(QStyle::CC_Slider, &option, p, widget);
    });
  }

  QRect subControl(const QStyleOptionSlider& option, QStyle::SubControl part, const QWidget* widget = nullptr) const {
    return style()->subControlRect(QStyle::CC_Slider, &option, part, widget);
  }
};

bool isSliderBlue(const QColor& colour) {
  return colour.alpha() == 255 && colour.blue() > 200 && colour.red() < 80 && colour.green() > 100;
}

bool hasSliderBlue(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (isSliderBlue(image.pixelColor(x, y))) return true;
    }
  }
  return false;
}

// The grey of the track: black (white in the dark scheme) at a low alpha.
bool isTrackGrey(const QColor& colour, bool dark) {
  const int channel = dark ? 255 : 0;
  return colour.alpha() > 20 && colour.alpha() < 60 && std::abs(colour.red() - channel) < 8 &&
         std::abs(colour.green() - channel) < 8 && std::abs(colour.blue() - channel) < 8;
}

TEST_F(SliderDrawerTest, BlueLiesOnTheMinimumSideOfTheHandle) {
  struct Case {
    const char* name;
    Qt::Orientation orientation;
    bool upsideDown;
    // Whether the blue is before the handle (left or above) rather than after it.
    bool blueBefore;
  };
  const Case cases[] = {
      {"horizontal", Qt::Horizontal, false, true},
      {"horizontal, upside down", Qt::Horizontal, true, false},
      // Qt's usual vertical slider: the minimum at the bottom.
      {"vertical, upside down", Qt::Vertical, true, false},
      {"vertical", Qt::Vertical, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool horizontal = c.orientation == Qt::Horizontal;
    QStyleOptionSlider option = sliderOption(horizontal ? QSize(200, 30) : QSize(30, 200), 40, c.orientation);
    option.upsideDown = c.upsideDown;
    const QImage image = drawSlider(option);
    const QRect groove = subControl(option, QStyle::SC_SliderGroove);
    const QRect handle = subControl(option, QStyle::SC_SliderHandle);
    const QPoint before = horizontal ? QPoint(handle.left() - 3, groove.center().y())
                                     : QPoint(groove.center().x(), handle.top() - 3);
    const QPoint after = horizontal ? QPoint(handle.right() + 3, groove.center().y())
                                    : QPoint(groove.center().x(), handle.bottom() + 3);
    const QColor blue = pixelAt(image, c.blueBefore ? before : after);
    const QColor grey = pixelAt(image, c.blueBefore ? after : before);
    EXPECT_TRUE(isSliderBlue(blue)) << testing::PrintToString(blue);
    EXPECT_TRUE(isTrackGrey(grey, false)) << testing::PrintToString(grey);
  }
}

TEST_F(SliderDrawerTest, BlueStartsOneStepAboveTheMinimumAndNeverShowsWithTicks) {
  // Ten steps over 400 pixels: one step moves the handle clear of the groove's start.
  QStyleOptionSlider option = sliderOption(QSize(400, 30), 0, Qt::Horizontal, 10);
  EXPECT_FALSE(hasSliderBlue(drawSlider(option)));
  option.sliderValue = option.sliderPosition = 1;
  const QImage oneStep = drawSlider(option);
  const QRect groove = subControl(option, QStyle::SC_SliderGroove);
  const QRect handle = subControl(option, QStyle::SC_SliderHandle);
  // From the groove's start (2 pixels in) up to the handle.
  for (const int x : {groove.left() + 3, (groove.left() + handle.left()) / 2, handle.left() - 2}) {
    EXPECT_TRUE(isSliderBlue(pixelAt(oneStep, QPoint(x, groove.center().y())))) << "x " << x;
  }
  EXPECT_EQ(pixelAt(oneStep, QPoint(groove.left(), groove.center().y())).alpha(), 0);

  for (const QSlider::TickPosition ticks : {QSlider::TicksBelow, QSlider::TicksAbove, QSlider::TicksBothSides}) {
    for (const int value : {1, 5, 10}) {
      option.tickPosition = ticks;
      option.sliderValue = option.sliderPosition = value;
      EXPECT_FALSE(hasSliderBlue(drawSlider(option))) << "ticks " << ticks << ", value " << value;
    }
  }
}

// The middle columns of the runs of tick ink in a row, outside `skip`.
std::vector<double> tickCentres(const QImage& image, int y, const QRect& skip) {
  std::vector<double> centres;
  int runStart = -1;
  for (int x = 0; x <= image.width(); ++x) {
    const bool ink = x < image.width() && !(x >= skip.left() && x <= skip.right()) && image.pixelColor(x, y).alpha() > 10;
    if (ink && runStart < 0) runStart = x;
    if (!ink && runStart >= 0) {
      centres.push_back((runStart + x) / 2.0);
      runStart = -1;
    }
  }
  return centres;
}

TEST_F(SliderDrawerTest, TickMarksCrossTheGrooveAtTheirValues) {
  struct Case {
    const char* name;
    int maximum;
    int interval;
    int innerTicks;
    // Where the first inner tick lies beyond the handle's half length, in value units.
    double firstInnerAt;
  };
  const Case cases[] = {
      {"every 10 of 100", 100, 10, 9, 10},
      // 100 = 3 x 30 + 10: the rest of 10 is split between both ends.
      {"every 30 of 100", 100, 30, 2, 35},
      {"no interval", 100, 0, 0, 0},
      {"a range of 1", 1, 10, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStyleOptionSlider option = sliderOption(QSize(200, 30), 0, Qt::Horizontal, c.maximum);
    option.tickPosition = QSlider::TicksBelow;
    option.tickInterval = c.interval;
    const QRect groove = subControl(option, QStyle::SC_SliderGroove);
    const QRect handle = subControl(option, QStyle::SC_SliderHandle);
    // The handle is parked at the minimum, over the first end tick.
    ASSERT_EQ(handle.left(), 0);
    const QImage image = drawSlider(option);
    // At 72 DPI the ticks are 8 long and cross the 4 pixel groove, reaching above it.
    const std::vector<double> centres = tickCentres(image, groove.top() - 1, handle);

    const double pixelsPerUnit = double(groove.width() - handle.width()) / c.maximum;
    std::vector<double> expected;
    for (int k = 1; k <= c.innerTicks; ++k) {
      expected.push_back(groove.left() + 2 + handle.width() / 2.0 + c.firstInnerAt * pixelsPerUnit +
                         (k - 1) * c.interval * pixelsPerUnit);
    }
    // The far end tick, a tick width (2) inside the shortened groove's end.
    expected.push_back(groove.right() - 2);
    ASSERT_EQ(centres.size(), expected.size()) << testing::PrintToString(centres);
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(centres[i], expected[i], 1.0) << "tick " << i;
    }
  }
  // The near end tick shows once the handle moves away from it.
  QStyleOptionSlider option = sliderOption(QSize(200, 30), 50);
  option.tickPosition = QSlider::TicksAbove;
  option.tickInterval = 0;
  const QRect groove = subControl(option, QStyle::SC_SliderGroove);
  const std::vector<double> ends = tickCentres(drawSlider(option), groove.top() - 1, subControl(option, QStyle::SC_SliderHandle));
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_NEAR(ends.front(), groove.left() + 3, 1.0);
}

TEST_F(SliderDrawerTest, DisabledSliderKeepsItsShapesInGreys) {
  QStyleOptionSlider option = sliderOption(QSize(200, 30), 40);
  const QImage enabled = drawSlider(option);
  option.state &= ~QStyle::State_Enabled;
  const QImage disabled = drawSlider(option);
  EXPECT_EQ(enabled.convertToFormat(QImage::Format_Alpha8), disabled.convertToFormat(QImage::Format_Alpha8));
  const QRect groove = subControl(option, QStyle::SC_SliderGroove);
  const QRect handle = subControl(option, QStyle::SC_SliderHandle);
  const QColor filled = pixelAt(disabled, QPoint(groove.left() + 10, groove.center().y()));
  EXPECT_EQ(filled.alpha(), 255);
  EXPECT_LT(filled.hsvSaturation(), 10) << testing::PrintToString(filled);
  EXPECT_TRUE(isNear(pixelAt(disabled, handle.center()), ColorUtil::disabledColor(Qt::white, false), 2))
      << testing::PrintToString(pixelAt(disabled, handle.center()));
}

TEST_F(SliderDrawerTest, DarkSchemeTrackIsWhite) {
  const auto dark = makePalette(true);
  auto darkHost = makeHost(dark.get(), QSize(200, 30));
  auto* darkSlider = new QSlider(Qt::Horizontal, darkHost.get());
  auto* lightSlider = new QSlider(Qt::Horizontal, m_host.get());
  for (QSlider* slider : {darkSlider, lightSlider}) {
    const bool isDark = slider == darkSlider;
    SCOPED_TRACE(isDark ? "dark" : "light");
    QStyleOptionSlider option = sliderOption(QSize(200, 30), 0);
    const QImage image = drawSlider(option, slider);
    const QRect groove = subControl(option, QStyle::SC_SliderGroove, slider);
    // Alpha 45 at the groove's edges, 30 along its middle.
    const QColor edge = pixelAt(image, QPoint(150, groove.top()));
    const QColor middle = pixelAt(image, QPoint(150, groove.top() + groove.height() / 2));
    EXPECT_TRUE(isTrackGrey(edge, isDark)) << testing::PrintToString(edge);
    EXPECT_TRUE(isTrackGrey(middle, isDark)) << testing::PrintToString(middle);
    EXPECT_GT(edge.alpha(), middle.alpha());
  }
}

TEST_F(SliderDrawerTest, PressedHandleTurnsGreyUntilReleased) {
  auto* slider = new QSlider(Qt::Horizontal, m_host.get());
  slider->setRange(0, 100);
  slider->setValue(50);
  slider->setGeometry(0, 0, 200, 30);
  m_host->show();
  QStyleOptionSlider option;
  const auto handleRect = [&] {
    QStyleOptionSlider current;
    current.initFrom(slider);
    current.orientation = Qt::Horizontal;
    current.rect = slider->rect();
    current.minimum = slider->minimum();
    current.maximum = slider->maximum();
    current.sliderValue = current.sliderPosition = slider->value();
    return subControl(current, QStyle::SC_SliderHandle, slider);
  };
  const auto handleFill = [&] { return pixelAt(paintedImage(slider), handleRect().center()); };
  EXPECT_EQ(handleFill(), QColor(Qt::white));

  const QPoint handle = handleRect().center();
  QTest::mousePress(slider, Qt::LeftButton, {}, handle);
  EXPECT_EQ(handleFill(), QColor(0xF0F0F0));
  QTest::mouseRelease(slider, Qt::LeftButton, {}, handle);
  EXPECT_EQ(handleFill(), QColor(Qt::white));

  // The middle button pages towards the point: the groove is pressed, not the handle.
  const int before = slider->value();
  QTest::mousePress(slider, Qt::MiddleButton, {}, QPoint(190, 15));
  EXPECT_GT(slider->value(), before);
  EXPECT_EQ(handleFill(), QColor(Qt::white));
  QTest::mouseRelease(slider, Qt::MiddleButton, {}, QPoint(190, 15));
}

TEST_F(SliderDrawerTest, LeftClickOnTheGrooveMovesTheHandleThere) {
  auto* slider = new QSlider(Qt::Horizontal, m_host.get());
  slider->setRange(0, 100);
  slider->setGeometry(0, 0, 200, 30);
  m_host->show();
  QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(150, 15));
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.orientation = Qt::Horizontal;
  option.rect = slider->rect();
  option.maximum = 100;
  option.sliderValue = option.sliderPosition = slider->value();
  EXPECT_NEAR(subControl(option, QStyle::SC_SliderHandle, slider).center().x(), 150, 2) << "value " << slider->value();
}

}  // namespace
