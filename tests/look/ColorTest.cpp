/*
 * Pins the arithmetic of the colour helpers to known pixel values: HSL filtering and colorization,
 * blending, averaging, disabled looks, rotation between colours, and blurring. The tests work on
 * colours and images in memory, need no widget and do not depend on each other. Integer results
 * are compared exactly, while those that pass through floating point mostly get a small tolerance.
 * Much of what they fix is edge behaviour, such as truncation, clamping, null filters, empty lists
 * and transparent pixels.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QImage>
#include <QPainter>

#include "look/BlurFilter.h"
#include "look/ColorUtil.h"
#include "look/HslFilter.h"

namespace {

// One filter with a pixel before and after it, both as 0xAARRGGBB and not premultiplied. The text
// in what names the row when a check fails.
struct FilterCase {
  const char* what;
  HslFilter filter;
  QRgb in;
  QRgb out;
};

// Lightness moves each channel by its percentage towards 255 or 0 and drops the fraction: +50
// turns 100, 150, 200 into 177, 202, 227. Saturation spreads or narrows the channels around the
// middle of the largest and smallest: -50 takes 100 and 200 to 125 and 175 around 150, and grey
// stays grey. Hue turns by degrees, at most 180 either way. A colorization replaces the colour and
// multiplies the alphas, divided by 256: 200 with 128 gives 100, and 255 with 255 gives 254.
const FilterCase kFilterCases[] = {
    {"lightness +50", HslFilter(0, 0, 50), 0xFF6496C8, 0xFFB1CAE3},
    {"lightness -50", HslFilter(0, 0, -50), 0xFF6496C8, 0xFF324B64},
    {"lightness clamped at 100", HslFilter(0, 0, 250), 0xFF6496C8, 0xFFFFFFFF},
    {"saturation -50", HslFilter(0, -50, 0), 0xFF6496C8, 0xFF7D96AF},
    {"saturation -100", HslFilter(0, -100, 0), 0xFF6496C8, 0xFF969696},
    {"saturation +50, all channels differ", HslFilter(0, 50, 0), 0xFF6496C8, 0xFF4996E3},
    {"saturation +50, the larger single", HslFilter(0, 50, 0), 0xFF6464C8, 0xFF5757E3},
    {"saturation +50, the smaller single", HslFilter(0, 50, 0), 0xFF3CC8C8, 0xFF21D5D5},
    {"saturation +50 on grey", HslFilter(0, 50, 0), 0xFF808080, 0xFF808080},
    {"hue +120", HslFilter(120, 0, 0), 0xFFFF0000, 0xFF00FF00},
    {"hue -120", HslFilter(-120, 0, 0), 0xFFFF0000, 0xFF0000FF},
    {"hue 400 acts as 180", HslFilter(400, 0, 0), 0xFFFF0000, 0xFF00FFFF},
    {"hue -400 acts as -180", HslFilter(-400, 0, 0), 0xFFFF0000, 0xFF00FFFF},
    {"alpha kept without colorization", HslFilter(0, 0, 50), 0x40000000, 0x407F7F7F},
    {"colorization keeps shading in alpha", HslFilter(0, 0, 0, QColor(0x12, 0x34, 0x56, 128)), 0xC8FF0000,
     0x64123456},
    {"opaque colorization of an opaque pixel gives 254", HslFilter(0, 0, 0, QColor(0x123456u)), 0xFF000000,
     0xFE123456},
    {"null filter", HslFilter(), 0x80112233, 0x80112233},
};

TEST(HslFilterTest, CoreCases) {
  for (const FilterCase& c : kFilterCases) {
    quint32 value = c.in;
    c.filter.apply(&value);
    // Compared as hexadecimal text, so that a failure shows the channels in readable form.
    EXPECT_EQ(QString::number(value, 16), QString::number(c.out, 16)) << c.what;
    // The QColor overload has to agree with the one that changes the value in place.
    EXPECT_EQ(c.filter.apply(QColor::fromRgba(c.in)).rgba(), c.out) << c.what;
  }
}

TEST(HslFilterTest, EqualityAndHash) {
  EXPECT_TRUE(HslFilter().isNull());
  EXPECT_EQ(HslFilter().hashCode(), 0u);
  // Three zeros still make a filter; only the default-constructed one is null. The two must stay
  // unequal, although neither changes a colour.
  EXPECT_FALSE(HslFilter(0, 0, 0).isNull());
  EXPECT_NE(HslFilter(), HslFilter(0, 0, 0));
  EXPECT_EQ(HslFilter(1, 2, 3, Qt::red), HslFilter(1, 2, 3, Qt::red));
  EXPECT_NE(HslFilter(1, 2, 3, Qt::red), HslFilter(1, 2, 3, Qt::blue));
  EXPECT_EQ(qHash(HslFilter(1, 2, 3, Qt::red)), HslFilter(1, 2, 3, Qt::red).hashCode());
  // Unequal filters may share a hash in general. This pair shows that the lightness takes part in
  // it.
  EXPECT_NE(HslFilter(1, 2, 3).hashCode(), HslFilter(1, 2, 4).hashCode());
}

// A glyph of one grey at varying coverage takes the colour and keeps its shading in alpha.
TEST(HslFilterTest, ColorizationKeepsTheGlyphShadingInAlpha) {
  QImage glyph(4, 1, QImage::Format_ARGB32_Premultiplied);
  // A ratio other than 1, so that its loss on the way through the filter would show.
  glyph.setDevicePixelRatio(2.0);
  const int coverage[] = {255, 192, 64, 0};
  for (int x = 0; x < 4; ++x) {
    // The format is premultiplied, so the grey is scaled by its coverage: 127 * 192 / 255 gives
    // 95.
    const int grey = 0x7F * coverage[x] / 255;
    glyph.setPixel(x, 0, qRgba(grey, grey, grey, coverage[x]));
  }
  const QImage tinted = HslFilter(0, 0, 0, QColor(0x1966B3u)).apply(glyph);
  EXPECT_EQ(tinted.format(), QImage::Format_ARGB32);
  EXPECT_EQ(tinted.devicePixelRatio(), 2.0);
  for (int x = 0; x < 4; ++x) {
    const QRgb pixel = tinted.pixel(x, 0);
    // Divided by 256, not 255, so coverage 192 gives 191 and a fully covered pixel gives 254.
    EXPECT_EQ(qAlpha(pixel), 255 * coverage[x] / 256) << x;
    // The colour under an alpha of 0 is invisible, so only the alpha of that pixel is checked.
    if (coverage[x] > 0) {
      EXPECT_EQ(pixel & 0xFFFFFF, 0x1966B3u) << x;
    }
  }
}

TEST(HslFilterTest, NullFilterReturnsTheImageUnconverted) {
  // A 16-bit format, so that any conversion to ARGB32 on the way would be noticed.
  QImage image(2, 2, QImage::Format_RGB16);
  image.fill(Qt::red);
  const QImage same = HslFilter().apply(image);
  EXPECT_EQ(same.format(), QImage::Format_RGB16);
  EXPECT_EQ(same, image);
}

TEST(ColorUtilTest, CombineColors) {
  const QColor halfBlack(0, 0, 0, 128);
  const QColor grey = ColorUtil::combineColors(QColor(Qt::white), halfBlack);
  EXPECT_EQ(grey.alpha(), 255);
  // Black of alpha 128 over white leaves 255 - 128 = 127.
  EXPECT_EQ(grey.red(), 127);
  EXPECT_EQ(grey.red(), grey.blue());
  const QColor below(12, 34, 56, 78);
  // A fully transparent upper colour gives back the lower one with its alpha of 78, and an opaque
  // one replaces it.
  EXPECT_EQ(ColorUtil::combineColors(below, QColor(255, 0, 0, 0)), below);
  EXPECT_EQ(ColorUtil::combineColors(below, QColor(1, 2, 3)), QColor(1, 2, 3));
  // Two half-transparent layers: alpha 0.5 + 0.5 * 0.5.
  const QColor layered = ColorUtil::combineColors(QList<QColor>{QColor(255, 0, 0, 128), QColor(0, 0, 255, 128)});
  EXPECT_NEAR(layered.alphaF(), 0.75, 0.01);
  // Each colour counts by its share of the resulting alpha: blue on top 0.5 / 0.75, red beneath it
  // 0.5 * 0.5 / 0.75.
  EXPECT_NEAR(layered.blueF(), 0.67, 0.01);
  EXPECT_NEAR(layered.redF(), 0.33, 0.01);
  EXPECT_EQ(ColorUtil::combineColors(QColor(0, 0, 0, 0), QColor(9, 9, 9, 128)).alpha(), 128);
  EXPECT_FALSE(ColorUtil::combineColors(QList<QColor>{}).isValid());
  // The bottom layer comes first. The transparent white on top adds nothing, so the result is the
  // grey of the first two.
  const QColor three[] = {Qt::white, QColor(0, 0, 0, 128), QColor(255, 255, 255, 0)};
  EXPECT_EQ(ColorUtil::combineColors(three, 3), grey);
  EXPECT_FALSE(ColorUtil::combineColors(three, 0).isValid());
}

TEST(ColorUtilTest, MeanInversionBrightnessAndDisabledLooks) {
  // The means 10.5, 20.5 and 30.5 lose their fraction. Alpha plays no part: the first colour is
  // transparent, yet it counts in full and the result is opaque.
  EXPECT_EQ(ColorUtil::arithmeticMean({QColor(10, 20, 31, 0), QColor(11, 21, 30)}), QColor(10, 20, 30));
  EXPECT_FALSE(ColorUtil::arithmeticMean({}).isValid());
  EXPECT_EQ(ColorUtil::inverted(QColor(10, 20, 30, 40)), QColor(245, 235, 225, 40));
  EXPECT_FALSE(ColorUtil::inverted(QColor()).isValid());
  EXPECT_TRUE(ColorUtil::isBright(QColor(200, 100, 100)));
  EXPECT_FALSE(ColorUtil::isBright(QColor(128, 128, 128)));
  // Disabled looks are greys: lighter on light palettes, darker on dark ones.
  const QColor accent(0x419FD9u);
  const QColor light = ColorUtil::disabledColor(accent, false);
  const QColor dark = ColorUtil::disabledColor(accent, true);
  EXPECT_EQ(light.red(), light.blue());
  EXPECT_EQ(dark.red(), dark.green());
  EXPECT_EQ(light.rgb(), 0xFFA9A9A9u);
  EXPECT_EQ(dark.rgb(), 0xFF626262u);
  QImage image(1, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, accent.rgb());
  // A pixel in an image has to come out like the same colour on its own.
  EXPECT_EQ(ColorUtil::disabledImage(image, false).pixel(0, 0), light.rgb());
}

// The channels are truncated after the float rotation, so a channel may come out one lower.
TEST(ColorUtilTest, RotationTowardTone) {
  const QColor red(Qt::red);
  const QColor unchanged = ColorUtil::rotateRgbColorInToneDirection(red, Qt::blue, 0.0);
  EXPECT_GE(unchanged.red(), 254);
  EXPECT_EQ(unchanged.blue(), 0);
  // The factor is clamped to 1: all the way to the tone.
  const QColor full = ColorUtil::rotateRgbColorInToneDirection(red, Qt::blue, 1.5);
  EXPECT_LE(full.red(), 1);
  EXPECT_GE(full.blue(), 254);
  const QColor half = ColorUtil::rotateRgbColorInToneDirection(QColor(255, 0, 0, 99), Qt::blue, 0.5);
  EXPECT_EQ(half.alpha(), 99);
  EXPECT_EQ(half.green(), 0);
  // Half way means half the angle at unchanged length: 45 degrees between red and blue, so 255 *
  // 0.707 is about 180 in both channels, where a linear mix would give 127.
  EXPECT_NEAR(half.red(), 180, 1);
  EXPECT_NEAR(half.blue(), 180, 1);
  // Parallel colours stay where they are.
  const QColor parallel = ColorUtil::rotateRgbColorInToneDirection(QColor(100, 50, 0), QColor(200, 100, 0), 1.0);
  // The tone is twice this colour, so there is no angle to turn. The length stays that of the
  // first colour, hence 100 and 50, not 200 and 100.
  EXPECT_NEAR(parallel.red(), 100, 1);
  EXPECT_NEAR(parallel.green(), 50, 1);
  EXPECT_EQ(parallel.blue(), 0);
}

TEST(BlurFilterTest, RadiusZeroKeepsPixelsAndBlurSpreadsAnEdge) {
  QImage image(20, 10, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // The painter is a temporary that ends with this statement, so it has let go of the image before
  // the image is read. White fills columns 0 to 9, which puts the edge before column 10.
  QPainter(&image).fillRect(0, 0, 10, 10, Qt::white);
  EXPECT_EQ(BlurFilter::apply(image, image.rect(), 0, false), image);
  const QImage blurred = BlurFilter::apply(image, image.rect(), 4, false);
  // Column 11 was transparent and has gained alpha, while column 9, the last white one, has lost
  // some.
  EXPECT_GT(qAlpha(blurred.pixel(11, 5)), 0);
  EXPECT_LT(qAlpha(blurred.pixel(9, 5)), 255);
  // Outside the rectangle nothing changes.
  const QImage partial = BlurFilter::apply(image, QRect(0, 0, 20, 5), 4, false);
  // Row 7 lies below the rectangle of five rows and keeps its pixel; row 2 lies inside and is
  // blurred.
  EXPECT_EQ(partial.pixel(11, 7), image.pixel(11, 7));
  EXPECT_GT(qAlpha(partial.pixel(11, 2)), 0);
  // Alpha only: the colour bytes are left as they were.
  QImage coloured(8, 1, QImage::Format_ARGB32_Premultiplied);
  coloured.fill(Qt::transparent);
  coloured.setPixel(0, 0, 0xFF102030);
  const QImage alphaOnly = BlurFilter::apply(coloured, coloured.rect(), 2, true);
  // Alpha has spread from column 0 to column 3, but the colour 0x102030 has not come with it.
  EXPECT_GT(qAlpha(alphaOnly.pixel(3, 0)), 0);
  EXPECT_EQ(alphaOnly.pixel(3, 0) & 0xFFFFFF, 0u);
}

}  // namespace
