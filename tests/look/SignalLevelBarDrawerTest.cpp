/*
 * Checks the colours and geometry of the level meter that SignalLevelBarDrawer draws, by reading
 * single pixels from the image draw() returns. The setters change what the next draw() paints, so
 * each picture is drawn after its level has been set. The light ramp is the reference both for
 * fillColor and for the lit segments.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QImage>

#include "look/SignalLevelBarDrawer.h"

namespace {

const QRgb kLightRamp[] = {0x00B386, 0x00B351, 0x00B31B, 0x1BB300, 0x51B300,
                           0x86B300, 0xB3AA00, 0xB37500, 0xB33F00, 0xB30A00};
const QRgb kDarkRamp[] = {0x00FFBF, 0x00FF73, 0x00FF26, 0x26FF00, 0x73FF00,
                          0xBFFF00, 0xFFF200, 0xFFA600, 0xFF5900, 0xFF0D00};

TEST(SignalLevelBarDrawerTest, ColourRampForLightAndDarkBackgrounds) {
  SignalLevelBarDrawer drawer;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(drawer.fillColor(i).rgb() & 0xFFFFFF, kLightRamp[i]) << i;
  drawer.setDarkTheme(true);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(drawer.fillColor(i).rgb() & 0xFFFFFF, kDarkRamp[i]) << i;
}

// Segment i of the default meter (64 x 16, spacing 2) spans 4.6 px from 6.6 * i.
QRgb segmentPixel(const QImage& image, int segment, double fraction) {
  // Ten segments of 4.6 px and nine gaps of 2 px fill the 64 px. Segment 5 starts at x = 33, so
  // fraction 0.85 gives 36.91 and reads column 36.
  return image.pixel(int(6.6 * segment + 4.6 * fraction), 8);
}

TEST(SignalLevelBarDrawerTest, LevelsLightSegmentsFromTheStart) {
  SignalLevelBarDrawer drawer;
  EXPECT_EQ(drawer.imageSize(), QSize(64, 16));
  const QColor fade = drawer.fadeColor();
  const QRgb fadePixel = qPremultiply(fade.rgba());

  struct LevelCase {
    double level;
    int fullyLit;
  };
  // Levels outside 0 to 1 act as the nearest end: -0.2 lights nothing and 1.7 lights all ten.
  for (const LevelCase& c : {LevelCase{0.0, 0}, LevelCase{-0.2, 0}, LevelCase{1.0, 10}, LevelCase{1.7, 10},
                             LevelCase{0.55, 5}}) {
    drawer.setSignalLevel(c.level);
    const QImage image = drawer.draw();
    for (int i = 0; i < 10; ++i) {
      const QRgb pixel = image.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(int(6.6 * i + 2.3), 8);
      if (i < c.fullyLit) {
        EXPECT_EQ(pixel & 0xFFFFFF, kLightRamp[i]) << c.level << " segment " << i;
      } else if (!(c.level == 0.55 && i == 5)) {
        EXPECT_EQ(qAlpha(pixel), qAlpha(fadePixel)) << c.level << " segment " << i;
      }
    }
  }
  // Half of segment 5 at 0.55: lit at its start, faded at its end.
  drawer.setSignalLevel(0.55);
  const QImage half = drawer.draw();
  EXPECT_EQ(segmentPixel(half, 5, 0.2) & 0xFFFFFF, kLightRamp[5]);
  EXPECT_EQ(qAlpha(segmentPixel(half, 5, 0.85)), qAlpha(fadePixel));
  EXPECT_EQ(qAlpha(half.pixel(5, 8)), 0);  // the gap between segments 0 and 1
}

TEST(SignalLevelBarDrawerTest, VerticalMeterFillsFromTheBottom) {
  SignalLevelBarDrawer drawer;
  drawer.setOrientation(Qt::Vertical);
  drawer.setImageSize(QSize(10, 100));
  drawer.setSpacing(0);
  // Each of the ten segments is 10 px high here, so half of segment 0 is lit: rows 95 to 99,
  // counted from the top. Row 92 is in the faded half of the same segment.
  drawer.setSignalLevel(0.05);
  const QImage image = drawer.draw();
  EXPECT_EQ(image.pixel(5, 97) & 0xFFFFFF, kLightRamp[0]);
  EXPECT_EQ(qAlpha(image.pixel(5, 92)), 64);
  EXPECT_EQ(qAlpha(image.pixel(5, 50)), 64);
  drawer.setNumberOfSegments(0);
  EXPECT_EQ(qAlpha(drawer.draw().pixel(5, 97)), 0);
}

}  // namespace
