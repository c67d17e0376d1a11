// Pictures made from the raw buffers a screen cast hands over, in each negotiated layout.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QImage>

#include "platform/screen_capture/impl/portal/VideoFrameImage.h"

namespace {

using platform_screen_capture_impl::imageFromVideoBuffer;
using platform_screen_capture_impl::VideoPixelLayout;

// A buffer of `size` pixels, `stride` bytes a row, every pixel the four bytes given, padding 0xEE.
QByteArray makeBuffer(QSize size, int stride, const std::array<uchar, 4>& pixel) {
  QByteArray bytes(stride * size.height(), char(0xEE));
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      for (int i = 0; i < 4; ++i) {
        bytes[y * stride + x * 4 + i] = char(pixel[size_t(i)]);
      }
    }
  }
  return bytes;
}

TEST(VideoFrameImageTest, EachLayoutGivesTheColoursItCarries) {
  struct Case {
    const char* name;
    VideoPixelLayout layout;
    std::array<uchar, 4> bytes;
    QRgb expected;  // not premultiplied
  };
  const Case cases[] = {
      // The unused byte is garbage; the picture must still be opaque.
      {"BGRx", VideoPixelLayout::Bgrx, {30, 20, 10, 0}, qRgba(10, 20, 30, 255)},
      {"RGBx", VideoPixelLayout::Rgbx, {10, 20, 30, 7}, qRgba(10, 20, 30, 255)},
      {"BGRA premultiplied", VideoPixelLayout::Bgra, {16, 32, 64, 128}, qRgba(128, 64, 32, 128)},
      {"RGBA premultiplied", VideoPixelLayout::Rgba, {64, 32, 16, 128}, qRgba(128, 64, 32, 128)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QSize size(5, 3);
    const QByteArray buffer = makeBuffer(size, 5 * 4, c.bytes);
    const QImage image = imageFromVideoBuffer(reinterpret_cast<const uchar*>(buffer.constData()), buffer.size(), 0, 5 * 4,
                                              size, c.layout);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), size);
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    for (const QPoint point : {QPoint(0, 0), QPoint(4, 2)}) {
      const QRgb pixel = plain.pixel(point);
      EXPECT_NEAR(qRed(pixel), qRed(c.expected), 1);
      EXPECT_NEAR(qGreen(pixel), qGreen(c.expected), 1);
      EXPECT_NEAR(qBlue(pixel), qBlue(c.expected), 1);
      EXPECT_EQ(qAlpha(pixel), qAlpha(c.expected));
    }
  }
}

TEST(VideoFrameImageTest, RowsFollowTheStrideAndTheOffsetAndTheCropCutsOut) {
  // 6 x 4 pixels, 8 bytes of padding a row, 12 bytes before the picture; pixel (x, y) has red x
  // and green y.
  const QSize size(6, 4);
  const int stride = 6 * 4 + 8;
  const int offset = 12;
  QByteArray buffer(offset + stride * size.height(), char(0xEE));
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      uchar* pixel = reinterpret_cast<uchar*>(buffer.data()) + offset + y * stride + x * 4;
      pixel[0] = 0;         // B
      pixel[1] = uchar(y);  // G
      pixel[2] = uchar(x);  // R
      pixel[3] = 0;
    }
  }
  const auto* data = reinterpret_cast<const uchar*>(buffer.constData());
  const QImage whole = imageFromVideoBuffer(data, buffer.size(), offset, stride, size, VideoPixelLayout::Bgrx);
  ASSERT_EQ(whole.size(), size);
  EXPECT_EQ(whole.pixel(5, 3), qRgb(5, 3, 0));

  const QImage cut = imageFromVideoBuffer(data, buffer.size(), offset, stride, size, VideoPixelLayout::Bgrx, QRect(2, 1, 3, 2));
  ASSERT_EQ(cut.size(), QSize(3, 2));
  EXPECT_EQ(cut.pixel(0, 0), qRgb(2, 1, 0));
  EXPECT_EQ(cut.pixel(2, 1), qRgb(4, 2, 0));
  // A crop reaching past the picture keeps the part inside it.
  EXPECT_EQ(imageFromVideoBuffer(data, buffer.size(), offset, stride, size, VideoPixelLayout::Bgrx, QRect(4, 2, 10, 10)).size(),
            QSize(2, 2));
}

TEST(VideoFrameImageTest, BuffersThatCannotHoldThePictureGiveNothing) {
  const QSize size(4, 3);
  const int row = 4 * 4;
  // Offset 8, rows two rows' bytes apart: the last row needs only its pixels, so a buffer ending
  // right after them is enough.
  const qsizetype paddedStride = row * 2;
  const QByteArray exact(8 + paddedStride * 2 + row, char(0x40));
  const auto* data = reinterpret_cast<const uchar*>(exact.constData());
  ASSERT_FALSE(imageFromVideoBuffer(data, exact.size(), 8, paddedStride, size, VideoPixelLayout::Rgba).isNull());

  struct Case {
    const char* name;
    qsizetype dataSize;
    qsizetype offset;
    qsizetype stride;
    QSize size;
    QRect crop;
  };
  const Case cases[] = {
      {"one byte short", exact.size() - 1, 8, paddedStride, size, {}},
      {"stride shorter than a row", exact.size(), 0, row - 4, size, {}},
      {"negative offset", exact.size(), -4, row, size, {}},
      {"no pixels", exact.size(), 0, row, QSize(0, 3), {}},
      {"offset past the end", exact.size(), exact.size(), row, size, {}},
      {"crop outside the picture", exact.size(), 0, row, size, QRect(10, 10, 2, 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(imageFromVideoBuffer(data, c.dataSize, c.offset, c.stride, c.size, VideoPixelLayout::Rgba, c.crop).isNull());
  }
}

}  // namespace
