#include "platform/screen_capture/impl/portal/VideoFrameImage.h"

#include <cstring>


namespace platform_screen_capture_impl {

namespace {

QImage::Format videoLayoutImageFormat(VideoPixelLayout layout) {
  switch (layout) {
    case VideoPixelLayout::Bgrx:
      return QImage::Format_RGB32;  // B, G, R, x in memory is a 0xxxRRGGBB word on the little-endian machines Linux desktops run on
    case VideoPixelLayout::Rgbx:
      return QImage::Format_RGBX8888;
    case VideoPixelLayout::Bgra:
      return QImage::Format_ARGB32_Premultiplied;
    case VideoPixelLayout::Rgba:
      return QImage::Format_RGBA8888_Premultiplied;
  }
  return QImage::Format_Invalid;
}

}  // namespace

QImage imageFromVideoBuffer(const uchar* data, qsizetype dataSize, qsizetype offset, qsizetype stride, QSize size,
                            VideoPixelLayout layout, const QRect& crop) {
  constexpr qsizetype kBytesPerPixel = 4;
  if (data == nullptr || size.isEmpty() || offset < 0 || dataSize <= 0) {
    return {};
  }
  const qsizetype rowBytes = qsizetype(size.width()) * kBytesPerPixel;
  if (stride < rowBytes) {
    return {};
  }
  // The last row needs only its pixels, not a whole stride.
  const qsizetype needed = offset + stride * (size.height() - 1) + rowBytes;
  if (needed > dataSize) {
    return {};
  }
  QRect area(QPoint(0, 0), size);
  if (!crop.isEmpty()) {
    area = area.intersected(crop);
    if (area.isEmpty()) {
      return {};
    }
  }
  QImage image(area.size(), videoLayoutImageFormat(layout));
  if (image.isNull()) {
    return {};
  }
  const uchar* first = data + offset + stride * area.y() + qsizetype(area.x()) * kBytesPerPixel;
  const qsizetype copyBytes = qsizetype(area.width()) * kBytesPerPixel;
  for (int row = 0; row < area.height(); ++row) {
    std::memcpy(image.scanLine(row), first + stride * row, size_t(copyBytes));
  }
  if (layout == VideoPixelLayout::Bgrx || layout == VideoPixelLayout::Rgbx) {
    // Qt wants the unused byte opaque; the compositor leaves it undefined.
    for (int row = 0; row < image.height(); ++row) {
      uchar* line = image.scanLine(row);
      for (int column = 0; column < image.width(); ++column) {
        line[column * kBytesPerPixel + 3] = 0xff;
      }
    }
  }
  return image;
}

}  // namespace platform_screen_capture_impl
