#pragma once
// What the tests of SafePicture share: a picture made here, and an SVG drawn by Qt's renderer as
// it is given.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QSvgRenderer>

namespace safe_picture_test_support {

// A PNG of one colour.
inline QByteArray pngOf(const QSize& size, const QColor& color) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(color);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

// On a transparent picture of the size.
inline QImage rendered(const QByteArray& svg, const QSize& size) {
  QSvgRenderer renderer(svg);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  return image;
}

}  // namespace safe_picture_test_support
