// Thumbnails of pictures attached by this client, the media metadata that yields the picture, and
// the bounds of the upload's chunk length.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include "controller/impl/AttachmentUploader.h"
#include "controller/MediaFileMetadataParser.h"
#include "controller/impl/ThumbnailMaker.h"
#include "core/safe_picture/ImageUtil.h"
#include "support/HeapUsage.h"

using namespace controller_impl;

namespace {

QImage picture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  // A marker at the centre shows that a cut keeps the middle.
  image.setPixelColor(width / 2, height / 2, Qt::red);
  return image;
}

}  // namespace

TEST(ThumbnailMakerTest, FitsWithin400CoversAtLeast100AndCutsAroundTheCentre) {
  struct Case {
    QSize source;
    QSize expected;
  };
  const Case cases[] = {
      {{800, 600}, {400, 300}},   // shrunk to fit
      {{400, 400}, {400, 400}},   // already fits
      {{4000, 100}, {400, 100}},  // too wide: scaled to 100 high, then the middle 400 cut out
      {{100, 4000}, {100, 400}},  // too tall, the same upright
      {{1000, 200}, {400, 100}},  // scaled to 400 by 80, enlarged to 500 by 100, cut to 400
      {{300, 200}, {300, 200}},   // within the bounds: kept as it is
      {{150, 150}, {150, 150}},
      {{50, 50}, {100, 100}},     // small pictures are enlarged only to cover 100 by 100
      {{64, 64}, {100, 100}},
      {{8, 80}, {100, 400}},      // enlarged to 100 by 1000, then the middle 400 cut out
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.source.width() << "x" << c.source.height());
    const QImage thumbnail = ThumbnailMaker::fromImage(picture(c.source.width(), c.source.height()), DpiInfo());
    EXPECT_EQ(thumbnail.size(), c.expected);
    EXPECT_EQ(thumbnail.devicePixelRatio(), 1.0);
  }
  EXPECT_TRUE(ThumbnailMaker::fromImage(QImage(), DpiInfo()).isNull());
}

// One pixel by a thousand, expanded to cover 100 units at ratio 3 and cut to 400: only the middle
// that is kept is scaled, not the line of 300 by 300,000 pixels it would first have become.
TEST(ThumbnailMakerTest, AThinPictureCostsNoMoreThanItsThumbnail) {
  // Red across the middle, white elsewhere.
  QImage thin = picture(1, 1000);
  for (int y = 480; y < 520; ++y) thin.setPixelColor(0, y, Qt::red);
  resetPeakResident();
  const qint64 peakBefore = peakResidentBytes();
  const QImage thumbnail = ThumbnailMaker::fromImage(thin, DpiInfo(72, 72, 3.0));
  EXPECT_LT(peakResidentBytes() - peakBefore, 64 * 1024 * 1024);
  EXPECT_EQ(thumbnail.size(), QSize(300, 1200));
  EXPECT_EQ(thumbnail.pixelColor(150, 600), QColor(Qt::red));
  EXPECT_EQ(thumbnail.devicePixelRatio(), 3.0);
}

TEST(ThumbnailMakerTest, PixelRatiosOfPictureAndScreenAreHonoured) {
  // A picture of 1600 by 1200 pixels at ratio 2 is 800 by 600 units; on a ratio 2 screen the
  // thumbnail is 400 by 300 units, 800 by 600 pixels.
  QImage image = picture(1600, 1200);
  image.setDevicePixelRatio(2.0);
  const QImage thumbnail = ThumbnailMaker::fromImage(image, DpiInfo(144, 144, 2.0));
  EXPECT_EQ(thumbnail.size(), QSize(800, 600));
  EXPECT_EQ(thumbnail.devicePixelRatio(), 2.0);
}

TEST(ThumbnailMakerTest, PngDataDecodesToTheSameImage) {
  const QImage thumbnail = ThumbnailMaker::fromImage(picture(300, 200), DpiInfo());
  const QByteArray png = safe_picture::ImageUtil::toPngData(thumbnail);
  ASSERT_TRUE(png.startsWith("\x89PNG"));
  EXPECT_EQ(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32),
            thumbnail.convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(safe_picture::ImageUtil::toPngData(QImage()).isEmpty());
}

TEST(MediaFileMetadataParserTest, AnImageFileGivesItsPictureAndOtherFilesNone) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString imagePath = dir.filePath(QStringLiteral("p.png"));
  ASSERT_TRUE(picture(120, 80).save(imagePath, "PNG"));
  const QString textPath = dir.filePath(QStringLiteral("t.txt"));
  {
    QFile file(textPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
  }
  struct Case {
    QString path;
    QSize size;
  };
  for (const Case& c : {Case{imagePath, {120, 80}}, Case{textPath, {}}, Case{dir.filePath("missing.png"), {}}}) {
    SCOPED_TRACE(c.path.toStdString());
    MediaFileMetadataParser parser(c.path, nullptr);
    QSignalSpy finished(&parser, &MediaFileMetadataParser::finished);
    parser.start();
    ASSERT_TRUE(finished.wait(5000));
    const auto metadata = finished.first().first().value<MediaFileMetadata>();
    EXPECT_EQ(metadata.m_image.isNull(), !c.size.isValid());
    if (c.size.isValid()) {
      EXPECT_EQ(metadata.m_image.size(), c.size);
    }
    EXPECT_EQ(finished.size(), 1);
  }
}

// The caller's shaper runs on the worker as soon as the picture is read: the record brings only
// what it made, with the size of the picture as read, so no whole decode waits in the queue of the
// parser's thread nor stays with a caller.
TEST(MediaFileMetadataParserTest, AShapedPictureIsAllThatLeavesTheWorker) {
  QTemporaryDir dir;
  const QString imagePath = dir.filePath(QStringLiteral("photo.png"));
  ASSERT_TRUE(picture(3000, 2000).save(imagePath, "PNG"));
  Qt::HANDLE shapedOn = nullptr;
  MediaFileMetadataParser parser(
      imagePath,
      [&shapedOn](const QImage& whole) {
        shapedOn = QThread::currentThreadId();
        return ThumbnailMaker::fromImage(whole, DpiInfo());
      },
      nullptr);
  QSignalSpy finished(&parser, &MediaFileMetadataParser::finished);
  parser.start();
  ASSERT_TRUE(finished.wait(10'000));
  const auto metadata = finished.first().first().value<MediaFileMetadata>();
  EXPECT_EQ(metadata.m_image.size(), QSize(400, 267));
  EXPECT_EQ(metadata.m_pictureSize, QSize(3000, 2000));
  EXPECT_EQ(metadata.m_size, QSize(3000, 2000));
  EXPECT_NE(shapedOn, QThread::currentThreadId());
}

TEST(MediaFileMetadataParserTest, AParserDeletedWhileReadingReportsNothing) {
  QTemporaryDir dir;
  const QString imagePath = dir.filePath(QStringLiteral("p.png"));
  ASSERT_TRUE(picture(2000, 2000).save(imagePath, "PNG"));
  QObject receiver;
  int reports = 0;
  {
    MediaFileMetadataParser parser(imagePath, nullptr);
    QObject::connect(&parser, &MediaFileMetadataParser::finished, &receiver, [&] { ++reports; });
    parser.start();
  }
  // A second parse behind it on the same worker shows when the first one has ended.
  MediaFileMetadataParser next(imagePath, nullptr);
  QSignalSpy finished(&next, &MediaFileMetadataParser::finished);
  next.start();
  ASSERT_TRUE(finished.wait(10'000));
  QCoreApplication::processEvents();
  EXPECT_EQ(reports, 0);
}

TEST(AttachmentUploaderChunkLengthTest, ScaledOncePerPassAndKeptWithinBounds) {
  struct Case {
    qint64 length;
    double factor;
    qint64 expected;
  };
  const Case cases[] = {
      {1024, 1.0, 1024},           {1024, 0.95, 1024},          {1024, 1.01, 1034},
      {7340032, 1.0, 7340032},     {7340033, 1.0, 7340032},     {7340032, 1.01, 7340032},
      {2000, 0.95, 1900},          {1050, 0.95, 1024},          {150, 1.01, 1024},
      {1000000, 1.01, 1010000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " * " << c.factor);
    EXPECT_EQ(AttachmentUploader::adaptedChunkLength(c.length, c.factor), c.expected);
  }
}
