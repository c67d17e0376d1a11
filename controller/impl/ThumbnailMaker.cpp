#include "controller/impl/ThumbnailMaker.h"

#include <QBuffer>
#include <QDebug>

#include <cmath>

namespace controller_impl {

QImage ThumbnailMaker::fromImage(const QImage& image, const DpiInfo& dpiInfo) {
  if (image.isNull())
    return QImage();
  const double ratio = dpiInfo.devicePixelRatio() > 0 ? dpiInfo.devicePixelRatio() : 1.0;
  const double imageRatio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
  // Sizes in units of the target screen.
  QSizeF size = QSizeF(image.size()) / imageRatio;
  if (size.width() > MaxSideUnits || size.height() > MaxSideUnits)
    size = size.scaled(MaxSideUnits, MaxSideUnits, Qt::KeepAspectRatio);
  if (size.width() < MinSideUnits || size.height() < MinSideUnits)
    size = size.scaled(MinSideUnits, MinSideUnits, Qt::KeepAspectRatioByExpanding);
  const QSize scaledPixels(qMax(1, int(std::lround(size.width() * ratio))),
                           qMax(1, int(std::lround(size.height() * ratio))));
  const QImage scaled = image.scaled(scaledPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const int maxSidePixels = int(std::lround(MaxSideUnits * ratio));
  const int width = qMin(scaled.width(), maxSidePixels);
  const int height = qMin(scaled.height(), maxSidePixels);
  QImage thumbnail = scaled.copy((scaled.width() - width) / 2, (scaled.height() - height) / 2, width, height);
  thumbnail.setDevicePixelRatio(ratio);
  return thumbnail;
}

QByteArray ImageUtil::toPngData(const QImage& image) {
  if (image.isNull())
    return QByteArray();
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) {
    qCritical() << "Cannot encode image as PNG:" << image.size();
    return QByteArray();
  }
  return data;
}

}  // namespace controller_impl
