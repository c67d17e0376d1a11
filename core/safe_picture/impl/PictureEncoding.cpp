/*
 * Encodes an image as PNG in memory; a null image or failed save gives empty bytes, the latter
 * logged.
 */
#include "core/safe_picture/PictureEncoding.h"

#include <QBuffer>
#include <QDebug>

QByteArray PictureEncoding::toPngData(const QImage& image) {
  if (image.isNull()) return QByteArray();
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "png")) {
    qCritical() << "QImage::save failed";
    return QByteArray();
  }
  return data;
}
