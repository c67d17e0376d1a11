#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <memory>

#include "LogCapture.h"
#include "QtPrinters.h"
#include "views/graphic_filter_kit/ColorFilters.h"
#include "views/graphic_filter_kit/ImageRotator.h"
#include "views/graphic_filter_kit/ImageZoomer.h"
#include "views/graphic_filter_kit/RGBTruncator.h"

namespace graphic_filter_kit_test {

using namespace graphic_filter_kit;

QImage imageOf(const QList<QRgb>& pixels, QImage::Format format = QImage::Format_ARGB32) {
  QImage image(int(pixels.size()), 1, format);
  for (int x = 0; x < pixels.size(); ++x) image.setPixel(x, 0, pixels[x]);
  return image;
}

QList<QRgb> pixelsOf(const QImage& image) {
  QList<QRgb> pixels;
  for (int x = 0; x < image.width(); ++x) pixels.append(image.pixel(x, 0));
  return pixels;
}

QString describe(const QList<QRgb>& pixels) {
  QStringList parts;
  for (QRgb p : pixels)
    parts << QStringLiteral("(%1,%2,%3,%4)").arg(qRed(p)).arg(qGreen(p)).arg(qBlue(p)).arg(qAlpha(p));
  return parts.join(QLatin1Char(' '));
}

struct PixelCase {
  const char* name;
  std::function<std::unique_ptr<GraphicFilter>()> make;
  QList<QRgb> input;
  QList<QRgb> expected;
};

template <typename Filter, typename... Args>
std::function<std::unique_ptr<GraphicFilter>()> filter(Args... args) {
  return [=] { return std::make_unique<Filter>(args...); };
}

const QRgb kHalfTransparent = qRgba(100, 150, 200, 128);

TEST(GraphicFilterKitTest, PixelCases) {
  const QList<PixelCase> cases = {
      {"sepia of one black pixel", filter<SepiaFilter>(), {qRgb(0, 0, 0)}, {qRgb(255, 125, 109)}},
      {"sepia of black and white",
       filter<SepiaFilter>(),
       {qRgb(0, 0, 0), qRgb(255, 255, 255)},
       {qRgb(63, 31, 27), qRgb(255, 255, 223)}},
      {"grayscale of pure red keeps alpha", filter<GrayscaleFilter>(), {qRgba(255, 0, 0, 77)}, {qRgba(76, 76, 76, 77)}},
      {"saturation 100", filter<SaturationFilter>(short(100)), {qRgb(200, 100, 50)}, {qRgb(250, 100, 0)}},
      {"saturation 50, larger pair", filter<SaturationFilter>(short(50)), {qRgb(100, 100, 40)}, {qRgb(110, 110, 20)}},
      {"saturation 50, smaller pair", filter<SaturationFilter>(short(50)), {qRgb(60, 200, 60)}, {qRgb(47, 227, 47)}},
      {"saturation -100", filter<SaturationFilter>(short(-100)), {qRgb(10, 20, 30)}, {qRgb(20, 20, 20)}},
      {"saturation 250 acts as 100", filter<SaturationFilter>(short(250)), {qRgb(200, 100, 50)}, {qRgb(250, 100, 0)}},
      {"saturation keeps gray", filter<SaturationFilter>(short(80)), {qRgb(90, 90, 90)}, {qRgb(90, 90, 90)}},
      {"lightness -300 turns black",
       filter<LightnessFilter>(short(-300)),
       {qRgb(255, 255, 255), qRgb(12, 130, 250)},
       {qRgb(0, 0, 0), qRgb(0, 0, 0)}},
      {"lightness 100 turns white",
       filter<LightnessFilter>(short(100)),
       {qRgb(0, 0, 0), qRgb(12, 130, 250)},
       {qRgb(255, 255, 255), qRgb(255, 255, 255)}},
      {"lightness 0 keeps colours", filter<LightnessFilter>(short(0)), {qRgb(12, 130, 250)}, {qRgb(12, 130, 250)}},
      {"hue 120 moves red to green, green to blue, blue to red",
       filter<ColorWheelFilter>(short(120)),
       {qRgb(200, 100, 50)},
       {qRgb(50, 200, 100)}},
      {"hue 0 changes nothing but alpha", filter<ColorWheelFilter>(short(0)), {kHalfTransparent}, {qRgb(100, 150, 200)}},
      {"brightness -100",
       filter<BrightnessFilter>(short(-100)),
       {qRgb(85, 86, 255), qRgb(0, 171, 101)},
       {qRgb(0, 64, 191), qRgb(0, 128, 75)}},
      {"brightness 100", filter<BrightnessFilter>(short(100)), {qRgb(50, 100, 200)}, {qRgb(80, 190, 255)}},
      {"contrast 0 keeps colours", filter<ContrastFilter>(short(0)), {qRgb(0, 128, 255)}, {qRgb(0, 128, 255)}},
      {"contrast beyond 259 is limited, not divided by zero",
       filter<ContrastFilter>(short(300)),
       {qRgb(127, 128, 129)},
       {qRgb(0, 128, 255)}},
      {"additive tint saturates and keeps alpha",
       filter<AdditiveFilter>(qRgba(40, 10, 0, 0)),
       {qRgba(230, 100, 7, 128)},
       {qRgba(255, 110, 7, 128)}},
      {"brightness makes opaque", filter<BrightnessFilter>(short(0)), {kHalfTransparent}, {qRgb(100, 150, 200)}},
      {"contrast makes opaque", filter<ContrastFilter>(short(0)), {kHalfTransparent}, {qRgb(100, 150, 200)}},
      {"lightness makes opaque", filter<LightnessFilter>(short(0)), {kHalfTransparent}, {qRgb(100, 150, 200)}},
      {"saturation makes opaque", filter<SaturationFilter>(short(0)), {kHalfTransparent}, {qRgb(100, 150, 200)}},
      {"sepia keeps alpha", filter<SepiaFilter>(), {qRgba(0, 0, 0, 128)}, {qRgba(255, 125, 109, 128)}},
  };
  for (const PixelCase& c : cases) {
    QImage image = imageOf(c.input);
    c.make()->apply(&image);
    EXPECT_EQ(describe(pixelsOf(image)), describe(c.expected)) << c.name;
  }
}

TEST(GraphicFilterKitTest, EveryFormatTheFiltersAcceptGivesTheSameColours) {
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
    QImage image = imageOf({qRgb(200, 100, 50)}, format);
    SaturationFilter(100).apply(&image);
    EXPECT_EQ(image.pixel(0, 0), qRgb(250, 100, 0)) << format;
  }
}

// Every filter checks the image: a null image or another format would be read past its end.
TEST(GraphicFilterKitTest, NullImageAndWrongFormatStayUnchangedWithTheWarning) {
  const QList<std::function<std::unique_ptr<GraphicFilter>()>> filters = {
      filter<AdditiveFilter>(qRgb(40, 10, 0)), filter<BrightnessFilter>(short(50)),
      filter<ContrastFilter>(short(50)),       filter<LightnessFilter>(short(50)),
      filter<SaturationFilter>(short(50)),     filter<ColorWheelFilter>(short(50)),
      filter<GrayscaleFilter>(),               filter<SepiaFilter>()};
  QImage indexed(3, 2, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 50)});
  indexed.fill(1);
  QImage rgb888(3, 2, QImage::Format_RGB888);
  rgb888.fill(QColor(200, 100, 50));
  for (int i = 0; i < filters.size(); ++i) {
    for (const QImage& original : {indexed, rgb888}) {
      LogCapture log;
      QImage image = original;
      filters[i]()->apply(&image);
      EXPECT_EQ(image, original) << "filter " << i << " format " << original.format();
      EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("Unsupported format of image."))) << i;
    }
    LogCapture log;
    QImage empty;
    filters[i]()->apply(&empty);
    filters[i]()->apply(nullptr);
    EXPECT_TRUE(empty.isNull());
    EXPECT_EQ(log.messages(QtWarningMsg).count(QStringLiteral("Empty image.")), 2) << i;
  }
}

TEST(GraphicFilterKitTest, RotationAndZoomGrowTheImageAndKeepItsFormat) {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::red);
  ImageRotator::rotate(&image, 90);
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  EXPECT_NEAR(image.width(), 20, 1);
  EXPECT_NEAR(image.height(), 40, 1);

  QImage turned(40, 40, QImage::Format_ARGB32_Premultiplied);
  turned.fill(Qt::blue);
  ImageRotator::rotate(&turned, 45);
  EXPECT_EQ(turned.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_NEAR(turned.width(), 57, 1);

  QImage zoomed(40, 20, QImage::Format_RGB32);
  zoomed.fill(Qt::green);
  ImageZoomer::zoom(&zoomed, 1.5);
  EXPECT_EQ(zoomed.size(), QSize(60, 30));
  EXPECT_EQ(zoomed.format(), QImage::Format_RGB32);
  EXPECT_EQ(zoomed.pixel(30, 15), qRgb(0, 255, 0));
}

TEST(GraphicFilterKitTest, TruncatorClampsToAByte) {
  EXPECT_EQ(RGBTruncator::truncateRGB(-5), 0);
  EXPECT_EQ(RGBTruncator::truncateRGB(0), 0);
  EXPECT_EQ(RGBTruncator::truncateRGB(17), 17);
  EXPECT_EQ(RGBTruncator::truncateRGB(255), 255);
  EXPECT_EQ(RGBTruncator::truncateRGB(1000), 255);
}

}  // namespace graphic_filter_kit_test
