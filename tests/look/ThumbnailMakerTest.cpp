/*
 * Checks how pictures are reduced or enlarged to thumbnails whose sides stay between a smallest
 * and a largest length, in units that follow the screen's DPI and pixel ratio. Tables of source
 * size, DpiInfo and expected pixels pin the size rule down, and coloured bands show which part of
 * a long picture survives the cut. Further tests start from encoded data and files, including
 * unreadable ones, and one measures the peak memory. The last two build a thumbnail from another
 * thumbnail plus the size of the original picture, and require the size the original would have
 * given.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include "look/DpiInfo.h"
#include "look/ThumbnailMaker.h"
#include "support/HeapUsage.h"
#include "support/LogCapture.h"

namespace {

QImage picture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  return image;
}

struct ThumbnailCase {
  QSize source;
  DpiInfo dpi;
  QSize pixels;
};

// The limits are 100 and 400 at 72 DPI and ratio 1. A ratio of 2 doubles the pixels, and 96 DPI
// scales by 4 / 3 with the fraction dropped: 400 gives 533 and 200 gives 266. A source between the
// limits, such as 300 x 300, keeps its size.
const ThumbnailCase kThumbnailCases[] = {
    {{2000, 1000}, DpiInfo(), {400, 200}},
    {{50, 50}, DpiInfo(), {100, 100}},
    {{1000, 100}, DpiInfo(), {400, 100}},  // fitted to 400 x 40, expanded to 1000 x 100, middle cut
    {{100, 1000}, DpiInfo(), {100, 400}},
    {{300, 300}, DpiInfo(), {300, 300}},
    {{2000, 1000}, DpiInfo(72, 72, 2.0), {800, 400}},
    {{50, 50}, DpiInfo(72, 72, 2.0), {200, 200}},
    {{2000, 1000}, DpiInfo(96, 96, 1.0), {533, 266}},
};

TEST(ThumbnailMakerTest, SizesStayWithinTheLimits) {
  for (const ThumbnailCase& c : kThumbnailCases) {
    SCOPED_TRACE(testing::Message() << c.source.width() << "x" << c.source.height() << " "
                                    << c.dpi.toString().toStdString());
    const QImage thumbnail = ThumbnailMaker::fromImage(picture(c.source.width(), c.source.height()), c.dpi);
    EXPECT_EQ(thumbnail.size(), c.pixels);
    EXPECT_EQ(thumbnail.devicePixelRatio(), c.dpi.devicePixelRatio());
  }
  EXPECT_TRUE(ThumbnailMaker::fromImage(QImage(), DpiInfo()).isNull());
}

// The cut keeps the middle 400 of 1000 pixels: 50 of the red and of the blue ends remain.
TEST(ThumbnailMakerTest, LongPicturesKeepTheirMiddle) {
  QImage panorama = picture(1000, 100);
  QPainter painter(&panorama);
  painter.fillRect(0, 0, 350, 100, Qt::red);
  painter.fillRect(650, 0, 350, 100, Qt::blue);
  painter.end();
  const QImage thumbnail = ThumbnailMaker::fromImage(panorama, DpiInfo());
  ASSERT_EQ(thumbnail.size(), QSize(400, 100));
  // Columns 300 to 699 of the source remain, so red ends at 50 and blue starts at 350. The samples
  // stay 5 pixels away from these borders.
  EXPECT_EQ(thumbnail.pixel(45, 50), QColor(Qt::red).rgb());
  EXPECT_EQ(thumbnail.pixel(55, 50), QColor(Qt::darkGreen).rgb());
  EXPECT_EQ(thumbnail.pixel(200, 50), QColor(Qt::darkGreen).rgb());
  EXPECT_EQ(thumbnail.pixel(355, 50), QColor(Qt::blue).rgb());
}

// A picture of one pixel by a thousand is expanded to cover the smallest thumbnail and its middle
// kept: only that middle is ever scaled, so it costs what its thumbnail costs (the whole scaled
// line took 300 MB and more).
TEST(ThumbnailMakerTest, AThinPictureCostsNoMoreThanItsThumbnail) {
  struct Case {
    QSize source;
    DpiInfo dpi;
    QSize pixels;
  };
  // The length in logical units is cut to a whole number before the ratio is applied: 400 at 96
  // DPI is 533, which gives 1066 at ratio 2 and 1599, not 1600, at ratio 3. Likewise 100 becomes
  // 133, then 266 and 399.
  const Case cases[] = {
      {{1, 1065}, DpiInfo(96, 96, 2.0), {266, 1066}},
      {{1199, 1}, DpiInfo(96, 96, 3.0), {1599, 399}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.source.width() << "x" << c.source.height());
    // A green band across the middle, red elsewhere.
    QImage thin = picture(c.source.width(), c.source.height());
    thin.fill(Qt::red);
    const bool tall = c.source.height() > c.source.width();
    const int length = tall ? c.source.height() : c.source.width();
    // The band is 40 pixels long, while about 4 source pixels fill the thumbnail's long side (1066
    // / 266), so the centre must be green if the cut is in the middle.
    for (int i = length / 2 - 20; i < length / 2 + 20; ++i) thin.setPixelColor(tall ? 0 : i, tall ? i : 0, Qt::green);
    // The peak is reset only after the source has been built, so that just the thumbnail's own
    // work is measured. Scaling the whole 1 x 1065 line to a width of 266 would take 266 x 283290
    // pixels of 4 bytes, about 300 MB, far above the bound of 64 MiB.
    resetPeakResident();
    const qint64 peakBefore = peakResidentBytes();
    const QImage thumbnail = ThumbnailMaker::fromImage(thin, c.dpi);
    EXPECT_LT(peakResidentBytes() - peakBefore, 64 * 1024 * 1024);
    EXPECT_EQ(thumbnail.size(), c.pixels);
    EXPECT_EQ(thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() / 2), QColor(Qt::green));
  }
}

TEST(ThumbnailMakerTest, ScalingRuleKeepsTheImageRatio) {
  QImage image = picture(800, 400);
  image.setDevicePixelRatio(2.0);
  // The two limits are in logical units: 800 x 400 pixels at ratio 2 are 400 x 200 units, fitted
  // to 200 x 100, which is 400 x 200 pixels again at the unchanged ratio.
  const QImage scaled = ThumbnailMaker::scaledAndCroppedToFit(image, QSize(100, 100), QSize(200, 200));
  EXPECT_EQ(scaled.size(), QSize(400, 200));
  EXPECT_EQ(scaled.devicePixelRatio(), 2.0);
}

TEST(ThumbnailMakerTest, EncodedDataWithOrientationAndFailures) {
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  // The picture is 1000 x 500 before the quarter turn and 500 x 1000 when shown upright. The
  // thumbnail must respect the orientation, hence 200 x 400 and not 400 x 200.
  writer.setTransformation(QImageIOHandler::TransformationRotate90);
  ASSERT_TRUE(writer.write(picture(1000, 500)));
  EXPECT_EQ(ThumbnailMaker::fromImageData(jpeg, DpiInfo()).size(), QSize(200, 400));

  QTemporaryDir dir;
  const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
  QFile file(photo);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(jpeg);
  // Closing flushes the bytes to disk before the file is read again by its path.
  file.close();
  EXPECT_EQ(ThumbnailMaker::fromImageDataFile(photo, DpiInfo()).size(), QSize(200, 400));

  struct Failure {
    QString path;
    QByteArray content;
    const char* log;
  };
  // An empty file and undecodable content both give a null image but log different messages, so
  // the cause can be told from the log.
  const Failure failures[] = {
      {dir.filePath(QStringLiteral("empty.jpg")), QByteArray(""), "File is empty:"},
      {dir.filePath(QStringLiteral("noise.jpg")), QByteArray("\x13\x37 random bytes \xFF\xD8"),
       "Cannot create image from imageData"},
  };
  for (const Failure& failure : failures) {
    QFile out(failure.path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(failure.content);
    out.close();
    LogCapture log;
    EXPECT_TRUE(ThumbnailMaker::fromImageDataFile(failure.path, DpiInfo()).isNull());
    EXPECT_TRUE(log.contains(QtCriticalMsg, failure.log)) << failure.log;
  }
  LogCapture log;
  EXPECT_TRUE(ThumbnailMaker::fromImageDataFile(dir.filePath(QStringLiteral("absent.jpg")), DpiInfo()).isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot open file:"));
  // Empty bytes passed directly have their own message, distinct from the one for an empty file.
  EXPECT_TRUE(ThumbnailMaker::fromImageData(QByteArray(), DpiInfo()).isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Empty imageData"));
}

// A thumbnail made at 72 DPI (as the uploading client makes the server's) and the picture itself
// give one size on every screen: the one the rule gives the picture.
TEST(ThumbnailMakerTest, AThumbnailOfAPictureIsSizedAsThePictureItself) {
  struct Case {
    QSize picture;
    QSize at96Dpi;
  };
  // At 96 DPI the limits are 133 and 533. Fitting 1000 x 200 to a width of 533 leaves a height of
  // 106, below the smallest side, so it is raised to 133 and the long side is cut.
  const Case cases[] = {
      {{8, 8}, {133, 133}},      {{64, 64}, {133, 133}},     {{150, 150}, {150, 150}},
      {{1000, 200}, {533, 133}}, {{4000, 4000}, {533, 533}}, {{450, 300}, {450, 300}},
      {{120, 3000}, {133, 533}},
  };
  for (const Case& c : cases) {
    const QImage source = picture(c.picture.width(), c.picture.height());
    // The uploaded thumbnail is made once with the default DpiInfo and then reused for every
    // screen, so it often has to be enlarged: 4000 x 4000 is stored as 400 x 400 but needs 1066 x
    // 1066 at 96 DPI and ratio 2.
    const QImage uploaded = ThumbnailMaker::fromImage(source, DpiInfo());
    EXPECT_EQ(ThumbnailMaker::thumbnailSize(c.picture, DpiInfo(96, 96, 1.0)), c.at96Dpi);
    for (const DpiInfo& dpi : {DpiInfo(), DpiInfo(96, 96, 1.0), DpiInfo(72, 72, 2.0), DpiInfo(96, 96, 2.0),
                               DpiInfo(144, 144, 1.25)}) {
      SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height() << " "
                                      << dpi.toString().toStdString());
      const QImage fromPicture = ThumbnailMaker::fromImage(source, dpi);
      const QImage fromThumbnail = ThumbnailMaker::fromThumbnailOf(c.picture, uploaded, dpi);
      EXPECT_EQ(fromThumbnail.size(), fromPicture.size());
      // The size can be computed from the picture's dimensions alone, and it has to agree with the
      // images really produced; a layout that reserves space beforehand can rely on that.
      EXPECT_EQ(ThumbnailMaker::thumbnailSize(c.picture, dpi), fromPicture.size());
      EXPECT_EQ(fromThumbnail.devicePixelRatio(), dpi.devicePixelRatio());
    }
  }
}

// The thumbnail and the size come from another user: any shape of thumbnail is cut to the
// picture's shape before it is scaled, and without a size the thumbnail is sized by its own.
TEST(ThumbnailMakerTest, AThumbnailOfAnotherShapeIsCutToThePicturesShape) {
  QImage banded = picture(300, 100);
  QPainter painter(&banded);
  painter.fillRect(0, 0, 100, 100, Qt::red);
  painter.fillRect(200, 0, 100, 100, Qt::blue);
  painter.end();
  const QImage square = ThumbnailMaker::fromThumbnailOf(QSize(200, 200), banded, DpiInfo());
  ASSERT_EQ(square.size(), QSize(200, 200));
  // For a square picture the middle 100 x 100 of the banded thumbnail is kept, which is exactly
  // the green band. Samples close to both edges show that no red or blue is left.
  for (const int x : {2, 100, 197}) EXPECT_EQ(square.pixelColor(x, 100), QColor(Qt::darkGreen)) << x;

  // The size follows the stated picture even when the thumbnail is one pixel thin: 4000 x 4000
  // gives 400 x 400 and 4000 x 1000 gives 400 x 100.
  EXPECT_EQ(ThumbnailMaker::fromThumbnailOf(QSize(4000, 4000), picture(400, 1), DpiInfo()).size(), QSize(400, 400));
  EXPECT_EQ(ThumbnailMaker::fromThumbnailOf(QSize(4000, 1000), picture(1, 400), DpiInfo()).size(), QSize(400, 100));
  // Invalid, zero and negative sizes all count as unknown. The thumbnail's own 50 x 50 is then
  // used and raised to the smallest side, 133 at 96 DPI.
  for (const QSize& unknown : {QSize(), QSize(0, 50), QSize(-3, 4)}) {
    EXPECT_EQ(ThumbnailMaker::fromThumbnailOf(unknown, picture(50, 50), DpiInfo(96, 96, 1.0)).size(), QSize(133, 133));
  }
  EXPECT_TRUE(ThumbnailMaker::fromThumbnailOf(QSize(64, 64), QImage(), DpiInfo()).isNull());
}

}  // namespace
