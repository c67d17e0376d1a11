// The media kit's pictures over a table of the eight pixel formats: conversions, crops, scales,
// mirrors and rotations, each checked against reference pixels made with QImage.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QTransform>

#include "media/video/AvVideoFrame.h"

// Named, so that its names stay apart from the other test files of a unity build.
namespace av_video_frame_test {

using av_media_kit::FrameRate;
using av_media_kit::Transform;
using av_media_kit::VideoFrame;
using av_media_kit::VideoFrameData;
using av_media_kit::VideoFrameDataPtr;
using av_media_kit::VideoFrameFormat;

namespace {

// Blocks of 4 x 4 flat colours: chroma subsampling, 2:1 box scaling and even crops keep them.
QImage referencePicture(const QSize& size) {
  static const QRgb colours[] = {qRgb(200, 40, 40), qRgb(40, 180, 60), qRgb(50, 60, 200),
                                 qRgb(220, 220, 60), qRgb(128, 128, 128), qRgb(30, 200, 200)};
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, colours[(x / 4 + 2 * (y / 4)) % 6]);
  return image;
}

// Every pixel within a few steps per channel (YUV round trips round).
::testing::AssertionResult looksLike(const QImage& expected, const QImage& actual, int tolerance = 12) {
  if (expected.size() != actual.size())
    return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height();
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x) {
      const QRgb a = expected.pixel(x, y);
      const QRgb b = actual.pixel(x, y);
      if (std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance ||
          std::abs(qBlue(a) - qBlue(b)) > tolerance)
        return ::testing::AssertionFailure() << "pixel " << x << "," << y << ": " << std::hex << a << " vs " << b;
    }
  return ::testing::AssertionSuccess();
}

// Data of the format, made from its own planes as a camera would hand them over.
VideoFrameDataPtr dataIn(VideoFrameFormat::PixelFormat format, const QImage& picture,
                         const Transform& transform = Transform()) {
  const VideoFrameDataPtr rgb = VideoFrameData::createFrom(picture);
  if (format == VideoFrameFormat::JPEG) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 100);
    const uchar* planes[] = {reinterpret_cast<const uchar*>(jpeg.constData())};
    const int sizes[] = {int(jpeg.size())};
    const int strides[] = {0};
    return VideoFrameData::createFrom(VideoFrameFormat(format, picture.size()), transform, 1, planes, sizes, strides);
  }
  const VideoFrameDataPtr converted = rgb->convertToFormat(VideoFrameFormat(format, picture.size()));
  if (!converted) return nullptr;
  const VideoFrameFormat f = converted->videoFrameFormat();
  const uchar* planes[8] = {};
  int sizes[8] = {};
  int strides[8] = {};
  for (int i = 0; i < f.planeCount(); ++i) {
    planes[i] = converted->bits(i);
    sizes[i] = converted->bytesPerPlane(i);
    strides[i] = converted->bytesPerLine(i);
  }
  return VideoFrameData::createFrom(f, transform, f.planeCount(), planes, sizes, strides);
}

const QList<VideoFrameFormat::PixelFormat> kFormats{VideoFrameFormat::RGB32, VideoFrameFormat::UYVY,
                                                    VideoFrameFormat::YUYV,  VideoFrameFormat::NV12,
                                                    VideoFrameFormat::NV21,  VideoFrameFormat::YUV420P,
                                                    VideoFrameFormat::JPEG};

}  // namespace

class AvVideoFrameFormatTest : public ::testing::TestWithParam<VideoFrameFormat::PixelFormat> {};

TEST_P(AvVideoFrameFormatTest, ConvertsCropsScalesMirrorsAndRotatesToTheReferencePixels) {
  const VideoFrameFormat::PixelFormat format = GetParam();
  const QSize size(32, 16);
  const QImage reference = referencePicture(size);
  const VideoFrameDataPtr data = dataIn(format, reference);
  ASSERT_TRUE(data);
  // JPEG comes in as RGB32; every other format keeps its own.
  EXPECT_EQ(data->videoFrameFormat().pixelFormat(), format == VideoFrameFormat::JPEG ? VideoFrameFormat::RGB32 : format);
  const VideoFrame frame(data, 1234, false);
  if (format == VideoFrameFormat::JPEG) {
    // The same bytes through QImage's own reader.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    reference.save(&buffer, "JPG", 100);
    EXPECT_TRUE(looksLike(QImage::fromData(jpeg), frame.toImage(), 1));
    return;
  }
  EXPECT_TRUE(looksLike(reference, frame.toImage()));

  for (VideoFrameFormat::PixelFormat target : kFormats) {
    const VideoFrameDataPtr converted = data->convertToFormat(VideoFrameFormat(target, size));
    if (target == VideoFrameFormat::JPEG) {
      EXPECT_FALSE(converted);
      continue;
    }
    ASSERT_TRUE(converted) << int(target);
    EXPECT_TRUE(looksLike(reference, converted->toImage())) << int(format) << " -> " << int(target);
  }

  const VideoFrameDataPtr cropped = data->crop(QRect(5, 3, 13, 9));  // aligned to (4, 2) 12 x 8
  ASSERT_TRUE(cropped);
  EXPECT_EQ(cropped->videoFrameFormat().frameSize(), QSize(12, 8));
  EXPECT_TRUE(looksLike(reference.copy(4, 2, 12, 8), cropped->toImage()));
  EXPECT_FALSE(data->crop(QRect(30, 0, 4, 4)));  // past the right edge
  EXPECT_FALSE(data->crop(QRect(0, 0, 1, 8)));   // one pixel wide

  const VideoFrameDataPtr scaled = data->scale(QSize(17, 9));  // rounded down to 16 x 8
  ASSERT_TRUE(scaled);
  const bool packed = format == VideoFrameFormat::UYVY || format == VideoFrameFormat::YUYV;
  EXPECT_EQ(scaled->videoFrameFormat().pixelFormat(), packed ? VideoFrameFormat::NV12 : format);
  EXPECT_EQ(scaled->videoFrameFormat().frameSize(), QSize(16, 8));
  EXPECT_TRUE(looksLike(referencePicture(QSize(64, 32)).scaled(16, 8), scaled->toImage(), 16) ||
              looksLike(reference.scaled(16, 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), scaled->toImage(), 40));
  EXPECT_FALSE(data->scale(QSize(-1, 10)));

  struct Turn {
    Transform transform;
    QImage expected;
  };
  const QList<Turn> turns{
      {Transform(true, Transform::Rotate0), reference.mirrored(true, false)},
      {Transform(false, Transform::Rotate90), reference.transformed(QTransform().rotate(90))},
      {Transform(false, Transform::Rotate180), reference.transformed(QTransform().rotate(180))},
      {Transform(false, Transform::Rotate270), reference.transformed(QTransform().rotate(270))},
      {Transform(true, Transform::Rotate90), reference.transformed(QTransform().rotate(90)).mirrored(true, false)},
  };
  for (const Turn& turn : turns) {
    const VideoFrameDataPtr turned = dataIn(format, reference, turn.transform);
    ASSERT_TRUE(turned) << turn.transform.rotateAngle();
    EXPECT_TRUE(looksLike(turn.expected, turned->toImage()))
        << int(format) << " angle " << turn.transform.rotateAngle() << " mirrored " << turn.transform.isMirrored();
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, AvVideoFrameFormatTest, ::testing::ValuesIn(kFormats));

TEST(AvVideoFrameTest, FormatsRatesAndPlaneChecks) {
  EXPECT_FALSE(VideoFrameFormat().isValid());
  EXPECT_EQ(VideoFrameFormat().planeCount(), -1);
  const VideoFrameFormat nv12(VideoFrameFormat::NV12, QSize(640, 480));
  EXPECT_EQ(nv12.bytesPerLine(1), 640);
  EXPECT_EQ(nv12.linesPerPlane(1), 240);
  EXPECT_EQ(nv12.resolutionPerPlane(1), QSize(320, 240));

  EXPECT_TRUE(FrameRate().isNull());
  EXPECT_EQ(FrameRate::createFrom(0.0).numerator(), 1u);
  EXPECT_EQ(FrameRate::createFrom(5000.0).numerator(), 1000000u);
  EXPECT_EQ(FrameRate::createFrom(29.97).numerator(), 29970u);
  EXPECT_DOUBLE_EQ(FrameRate::createFrom(0u, 0u).framesPerSecond(), 1.0);
  EXPECT_EQ(FrameRate(30.0, 30, 1), FrameRate(30.0 + 1e-13, 30, 1));
  EXPECT_NE(FrameRate(), FrameRate::createFrom(0.001));
  EXPECT_LT(FrameRate::createFrom(15.0), FrameRate::createFrom(30.0));

  // A YUV420P plane of stride 704 for 640 pixels and 480 lines: whole, or with a short last line.
  const VideoFrameFormat i420(VideoFrameFormat::YUV420P, QSize(640, 480));
  QByteArray y(704 * 480, 'y'), u(352 * 240, 'u'), v(352 * 240, 'v');
  const uchar* planes[] = {reinterpret_cast<const uchar*>(y.constData()), reinterpret_cast<const uchar*>(u.constData()),
                           reinterpret_cast<const uchar*>(v.constData())};
  for (const int ySize : {704 * 480, 704 * 479 + 640, 704 * 479 + 639}) {
    const int sizes[] = {ySize, 352 * 240, 352 * 240};
    const int strides[] = {704, 352, 352};
    EXPECT_EQ(bool(VideoFrameData::createFrom(i420, 3, planes, sizes, strides)), ySize != 704 * 479 + 639) << ySize;
  }
  const int sizes[] = {704 * 480, 352 * 240, 352 * 240};
  const int strides[] = {704, 352, 352};
  for (int count : {0, 2, 9}) EXPECT_FALSE(VideoFrameData::createFrom(i420, count, planes, sizes, strides)) << count;
  // An odd side cannot be held in a subsampled layout.
  EXPECT_FALSE(VideoFrameData::createFrom(VideoFrameFormat(VideoFrameFormat::YUV420P, QSize(639, 480)), 3, planes, sizes,
                                          strides));

  EXPECT_FALSE(VideoFrameData::createFrom(QImage(8, 8, QImage::Format_Indexed8)));
  QImage argb(4, 2, QImage::Format_ARGB32);
  argb.fill(qRgba(10, 20, 30, 77));
  const VideoFrameDataPtr withAlpha = VideoFrameData::createFrom(argb);
  ASSERT_TRUE(withAlpha);
  EXPECT_EQ(withAlpha->bits(0)[3], 77);

  const VideoFrameDataPtr data = VideoFrameData::createFrom(referencePicture(QSize(16, 8)));
  const QImage first = data->toImage();
  EXPECT_EQ(first.constBits(), data->toImage().constBits());  // converted once, then kept

  const VideoFrameDataPtr nv12Data = dataIn(VideoFrameFormat::NV12, referencePicture(QSize(640, 480)),
                                            Transform(false, Transform::Rotate90));
  ASSERT_TRUE(nv12Data);
  EXPECT_EQ(nv12Data->videoFrameFormat(), VideoFrameFormat(VideoFrameFormat::YUV420P, QSize(480, 640)));
  EXPECT_TRUE(VideoFrame().isNull());
  EXPECT_TRUE(VideoFrame().toImage().isNull());
}

}  // namespace av_video_frame_test
