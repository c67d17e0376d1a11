/*
 * Encodes through a QBuffer that writes straight into the returned array; when saving fails,
 * whatever was already written is dropped.
 */
#include "core/safe_picture/ImageUtil.h"

#include <QBuffer>
#include <QDebug>

namespace safe_picture {

QByteArray ImageUtil::toPngData(const QImage& image) {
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

}  // namespace safe_picture
