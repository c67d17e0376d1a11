// The FFmpeg toolkit's frames: QImage pixels in and out, conversions through libyuv and through
// swscale (whose 32-bit byte order differs from the toolkit's), scaling.
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

#include "media/video/FfmpegToolkit.h"

namespace ffmpeg_toolkit_test {

using ffmpeg_toolkit::AVFramePtr;

QImage quarters() {
  QImage image(64, 32, QImage::Format_RGB32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x)
      image.setPixel(x, y, x < 32 ? (y < 16 ? qRgb(220, 30, 30) : qRgb(30, 200, 40)) : (y < 16 ? qRgb(40, 40, 220) : qRgb(230, 230, 230)));
  return image;
}

void expectNear(const QImage& expected, const QImage& actual, const char* path) {
  ASSERT_EQ(actual.size(), expected.size()) << path;
  for (const QPoint p : {QPoint(8, 8), QPoint(50, 8), QPoint(8, 24), QPoint(50, 24)}) {
    const QRgb a = expected.pixel(p);
    const QRgb b = actual.pixel(p);
    EXPECT_NEAR(qRed(a), qRed(b), 12) << path;
    EXPECT_NEAR(qGreen(a), qGreen(b), 12) << path;
    EXPECT_NEAR(qBlue(a), qBlue(b), 12) << path;
  }
}

TEST(FfmpegToolkitTest, ColoursSurviveLibyuvAndSwscaleConversionsInTheToolkitsByteOrder) {
  const QImage image = quarters();
  const AVFramePtr argb(image);
  ASSERT_TRUE(argb);
  EXPECT_EQ(argb->format, AV_PIX_FMT_ARGB);
  expectNear(image, argb.toImage(), "argb");

  const AVFramePtr copy = argb.toFormat(AV_PIX_FMT_ARGB);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy->data[0], argb->data[0]);
  expectNear(image, copy.toImage(), "same format");

  struct Path {
    int first;
    int second;
    const char* name;
  };
  // Listed pairs go through libyuv; BGRA/RGBA to YUV422P and to NV12 are not listed and go
  // through swscale, which must read the toolkit's byte order.
  for (const Path& path : {Path{AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUV420P, "i420"}, Path{AV_PIX_FMT_NV12, AV_PIX_FMT_NV12, "nv12"},
                           Path{AV_PIX_FMT_BGRA, AV_PIX_FMT_YUV422P, "bgra via swscale"},
                           Path{AV_PIX_FMT_RGBA, AV_PIX_FMT_NV12, "rgba via swscale"},
                           Path{AV_PIX_FMT_ABGR, AV_PIX_FMT_YUV444P, "abgr via swscale"},
                           Path{AV_PIX_FMT_RGB24, AV_PIX_FMT_BGR24, "raw to rgb24"}}) {
    const AVFramePtr first = argb.toFormat(path.first);
    ASSERT_TRUE(first) << path.name;
    const AVFramePtr second = first.toFormat(path.second);
    ASSERT_TRUE(second) << path.name;
    expectNear(image, second.toImage(), path.name);
  }

  const AVFramePtr half = argb.scaled(QSize(32, 16));
  ASSERT_TRUE(half);
  EXPECT_EQ(half.toImage().size(), QSize(32, 16));
  EXPECT_NEAR(qRed(half.toImage().pixel(4, 4)), 220, 12);
  EXPECT_FALSE(AVFramePtr().toFormat(AV_PIX_FMT_YUV420P));
  EXPECT_TRUE(AVFramePtr().toImage().isNull());
}

}  // namespace ffmpeg_toolkit_test
