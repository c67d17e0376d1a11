#include "controller/impl/ThumbnailMaker.h"

#include <cmath>

#include "core/safe_picture/PictureCut.h"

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
  const int maxSidePixels = int(std::lround(MaxSideUnits * ratio));
  // Cut before it is scaled: a thin picture expanded to cover the smallest size would be very long.
  QImage thumbnail = PictureCut::scaledMiddle(image, scaledPixels, QSize(maxSidePixels, maxSidePixels));
  thumbnail.setDevicePixelRatio(ratio);
  return thumbnail;
}

}  // namespace controller_impl
