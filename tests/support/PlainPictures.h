#pragma once
// Ordinary pictures, as another user's files, thumbnails and user pictures come: one colour each.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace plain_pictures {

// An image of the size in one colour, opaque.
inline QImage imageOf(const QSize& size, const QColor& color) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(color);
  return picture;
}

// A PNG of the size in one colour, made in the format: by default opaque, saved without an alpha
// channel.
inline QByteArray pngOf(const QSize& size, const QColor& color, QImage::Format format = QImage::Format_RGB32) {
  QImage picture(size, format);
  picture.fill(color);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return png;
}

}  // namespace plain_pictures
