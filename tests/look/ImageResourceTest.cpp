/*
 * Checks how a picture stored at several densities is loaded, matched to a DpiInfo and cached.
 * Each test loads its own ImageResource and asks it for images or tiles; colours and sizes in the
 * results tell which variant was used and how it was scaled. Failures are followed through the
 * recorded log, including that repeating a failed request adds nothing to it.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QWidget>

#include "look/DpiInfo.h"
#include "look/ImageResource.h"
#include "support/LogCapture.h"

namespace {

// The marker picture has variants at 100 (red, 10 px), 150 (green, 15 px) and 200 (blue, 20 px).
const QString kMarker = QStringLiteral(":/look_tests/images/marker.png");
// Holds two square tiles, red then blue, and at 200 % each is 20 pixels wide.
const QString kSprite = QStringLiteral(":/look_tests/images/sprite.png");

// One density with the variant it must pick (actual) and the density it asks for (required), both
// in percent, then the colour and side of the resulting image.
struct DensityCase {
  DpiInfo dpi;
  int actual;
  int required;
  QRgb color;
  int side;
};

// 72 DPI at ratio 1 is 100 %, so 96 DPI asks for 133. The side is the 10-pixel base scaled by the
// required percentage and rounded: 133 gives 13, 300 gives 30.
const DensityCase kDensityCases[] = {
    {DpiInfo(72, 72, 1.0), 100, 100, 0xFFFF0000, 10},
    {DpiInfo(72, 72, 2.0), 200, 200, 0xFF0000FF, 20},
    {DpiInfo(96, 96, 1.0), 150, 133, 0xFF00FF00, 13},  // 33 % 100 is not below 150 % 133 = 17
    {DpiInfo(96, 96, 1.5), 200, 199, 0xFF0000FF, 20},
    {DpiInfo(72, 108, 1.0), 150, 150, 0xFF00FF00, 15},
    {DpiInfo(80, 80, 1.0), 100, 111, 0xFFFF0000, 11},  // 11 % 100 is below 150 % 111 = 39
    {DpiInfo(72, 72, 3.0), 200, 300, 0xFF0000FF, 30},
};

TEST(ImageResourceTest, DensityPicksTheNearestVariantAndScalesIt) {
  ImageResource resource;
  ASSERT_TRUE(resource.load(kMarker));
  EXPECT_EQ(resource.loadedScales(), (QList<int>{100, 150, 200}));
  for (const DensityCase& c : kDensityCases) {
    SCOPED_TRACE(c.dpi.toString().toStdString());
    QImage chosen;
    int actual = 0;
    int required = 0;
    ASSERT_TRUE(resource.choseBestFittingImage(c.dpi, &chosen, &actual, &required));
    EXPECT_EQ(actual, c.actual);
    EXPECT_EQ(required, c.required);
    // The result stays owned by the resource, and the second call below must return the same
    // pointer, which shows that the scaled image is cached.
    const QImage* image = resource.image(c.dpi);
    EXPECT_EQ(image->size(), QSize(c.side, c.side));
    EXPECT_EQ(image->devicePixelRatio(), c.dpi.devicePixelRatio());
    // Each variant has one colour, so the middle pixel tells which of them was scaled.
    EXPECT_EQ(image->pixel(c.side / 2, c.side / 2), c.color);
    EXPECT_EQ(resource.image(c.dpi), image);
  }
}

TEST(ImageResourceTest, TilesOfASpriteSheet) {
  ImageResource resource;
  ASSERT_TRUE(resource.load(kSprite));
  const QList<QImage>* tiles = resource.imageList(DpiInfo(72, 72, 2.0), 2, 1);
  ASSERT_EQ(tiles->size(), 2);
  EXPECT_EQ((*tiles)[0].size(), QSize(20, 20));
  EXPECT_EQ((*tiles)[0].pixel(10, 10), 0xFFFF0000u);
  EXPECT_EQ((*tiles)[1].pixel(10, 10), 0xFF0000FFu);
  EXPECT_EQ((*tiles)[1].devicePixelRatio(), 2.0);
  // 108 / 72 asks for 150 %, which makes each tile 15 pixels wide.
  const QList<QImage>* scaled = resource.imageList(DpiInfo(108, 108, 1.0), 2, 1);
  ASSERT_EQ(scaled->size(), 2);
  EXPECT_EQ((*scaled)[1].size(), QSize(15, 15));
  EXPECT_EQ(resource.imageList(DpiInfo(108, 108, 1.0), 2, 1), scaled);
}

TEST(ImageResourceTest, MissingAndBrokenResources) {
  {
    ImageResource resource;
    LogCapture log;
    EXPECT_FALSE(resource.load(QStringLiteral(":/look_tests/images/absent.png")));
    EXPECT_EQ(log.messages(QtCriticalMsg),
              QStringList{"No images found by fileName: :/look_tests/images/absent.png"});
    // Nothing to choose: logged once, and the failure is cached quietly.
    log.clear();
    // Even on failure the returned pointer can be dereferenced: it points to a null image, and for
    // tiles to an empty list.
    EXPECT_TRUE(resource.image(DpiInfo())->isNull());
    EXPECT_TRUE(resource.imageList(DpiInfo(), 1, 1)->isEmpty());
    EXPECT_EQ(log.messages(QtCriticalMsg), (QStringList{"Image not found", "Image not found",
                                                        "Failed: choseBestFittingImage(..)"}));
    log.clear();
    // The same requests again, now answered from the cached failure without a message.
    resource.image(DpiInfo());
    resource.imageList(DpiInfo(), 1, 1);
    EXPECT_EQ(log.count(), 0);
  }
  {
    ImageResource resource;
    LogCapture log;
    EXPECT_FALSE(resource.load(QStringLiteral(":/look_tests/images/broken.png")));
    EXPECT_TRUE(log.contains(QtCriticalMsg,
                             "Cannot load QImage from actually existing resource: :/look_tests/images/broken.png"));
  }
  {
    ImageResource resource;
    LogCapture log;
    EXPECT_FALSE(resource.load(QStringLiteral(":/look_tests/images/marker")));
    EXPECT_EQ(log.messages(QtCriticalMsg).count(
                  "Wrong image fileName (file extension expected): :/look_tests/images/marker"),
              6);
    // Six messages are about the extension, so exactly one further message is allowed.
    EXPECT_EQ(log.count(), 7);
  }
  // A suffix without a matching file gives a null image, whereas "-@1.5x" loads the 15-pixel
  // variant unscaled.
  EXPECT_TRUE(ImageResource::loadImage(QStringLiteral(":/look_tests/images/marker.png"), QStringLiteral("-@3x")).isNull());
  EXPECT_EQ(ImageResource::loadImage(kMarker, QStringLiteral("-@1.5x")).size(), QSize(15, 15));
}

// Runs again at device pixel ratio 2: a widget's density picks the matching variant. The
// offscreen screen has 96 DPI: 133 % is the green variant scaled down, 266 % the blue one scaled up.
TEST(ImageResourceDpiTest, WidgetDensityPicksItsVariant) {
  ImageResource resource;
  ASSERT_TRUE(resource.load(kMarker));
  QWidget widget;
  // The widths below rest on 96 DPI, so any other value stops the test here.
  ASSERT_EQ(widget.logicalDpiX(), 96);
  const double ratio = qApp->devicePixelRatio();
  const QImage* image = resource.image(DpiInfo(&widget));
  EXPECT_EQ(image->devicePixelRatio(), ratio);
  const bool doubled = ratio == 2.0;
  // At ratio 1 the 10-pixel base becomes 13.3, hence 13; at ratio 2 it becomes 26.6, hence 27.
  EXPECT_EQ(image->width(), doubled ? 27 : 13);
  EXPECT_EQ(image->pixel(image->width() / 2, image->height() / 2), doubled ? 0xFF0000FFu : 0xFF00FF00u);
}

}  // namespace
