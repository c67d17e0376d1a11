/*
 * Scales an image and keeps its middle, cutting the source before scaling so pixels outside the
 * middle are never scaled.
 */
#include "core/safe_picture/PictureCut.h"

#include <QRectF>

QImage PictureCut::scaledMiddle(const QImage& image, const QSize& scaledSize, const QSize& middleSize) {
  if (image.isNull() || scaledSize.isEmpty() || middleSize.isEmpty()) return QImage();
  const QSize cut = middleSize.boundedTo(scaledSize);
  if (cut == scaledSize) return image.scaled(scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // The kept part of the scaled image, in the image's own pixels.
  const double xScale = double(image.width()) / scaledSize.width();
  const double yScale = double(image.height()) / scaledSize.height();
  // A 1000×500 image scaled to 200×100 with a 100×100 middle keeps 500×500 from (250, 0).
  const QRectF kept((scaledSize.width() - cut.width()) / 2 * xScale, (scaledSize.height() - cut.height()) / 2 * yScale,
                    cut.width() * xScale, cut.height() * yScale);
  // Rounding outwards may pass the image's edge, where copy() would add blank pixels.
  const QRect source = kept.toAlignedRect().intersected(image.rect());
  if (source.isEmpty()) return QImage();
  return image.copy(source).scaled(cut, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
