#include "look/ThumbnailMaker.h"

#include <QDebug>
#include <QFile>

#include "core/safe_picture/PictureCut.h"
#include "look/DpiInfo.h"
#include "look/ImageUtil.h"

namespace {

constexpr int kThumbnailMinDips = 100;
constexpr int kThumbnailMaxDips = 400;

QSize inDevicePixels(const DpiInfo& dpiInfo, int dips) {
  const QSize logical = dpiInfo.dipToLogical(QSize(dips, dips));
  const double ratio = dpiInfo.devicePixelRatio();
  return QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
}

QSize timesRatio(const QSize& size, double ratio) {
  return QSize(qRound(size.width() * ratio), qRound(size.height() * ratio));
}

// Fitted into the largest size, then expanded to cover the smallest, proportions kept; before the cut.
QSize fittedSize(QSize size, const QSize& minSize, const QSize& maxSize) {
  if (size.width() > maxSize.width() || size.height() > maxSize.height())
    size = size.scaled(maxSize, Qt::KeepAspectRatio);
  if (size.width() < minSize.width() || size.height() < minSize.height())
    size = size.scaled(minSize, Qt::KeepAspectRatioByExpanding);
  return size;
}

}  // namespace

QImage ThumbnailMaker::fromImageDataFile(const QString& path, const DpiInfo& dpiInfo) {
  return fromImage(imageFromDataFile(path), dpiInfo);
}

QImage ThumbnailMaker::fromImageData(const QByteArray& data, const DpiInfo& dpiInfo) {
  return fromImage(imageFromData(data), dpiInfo);
}

QImage ThumbnailMaker::imageFromDataFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    qCritical() << "Cannot open file:" << path;
    return QImage();
  }
  const QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    qCritical() << "Cannot read file:" << path << ";" << file.errorString();
    file.close();
    return QImage();
  }
  file.close();
  if (data.isEmpty()) {
    qCritical() << "File is empty:" << path;
    return QImage();
  }
  return imageFromData(data);
}

QImage ThumbnailMaker::imageFromData(const QByteArray& data) {
  if (data.isNull()) {
    qCritical() << "Empty imageData";
    return QImage();
  }
  const QImage image = ImageUtil::loadWithAutoTransform(data);
  if (image.isNull()) qCritical() << "Cannot create image from imageData";
  return image;
}

QImage ThumbnailMaker::fromImage(const QImage& image, const DpiInfo& dpiInfo) {
  if (image.isNull()) return QImage();
  QImage pixels = image;
  pixels.setDevicePixelRatio(1.0);
  QImage thumbnail = scaledAndCroppedToFit(pixels, inDevicePixels(dpiInfo, kThumbnailMinDips),
                                           inDevicePixels(dpiInfo, kThumbnailMaxDips));
  thumbnail.setDevicePixelRatio(dpiInfo.devicePixelRatio());
  return thumbnail;
}

QImage ThumbnailMaker::scaledAndCroppedToFit(const QImage& image, const QSize& minSize, const QSize& maxSize) {
  const double r = image.devicePixelRatio();
  const QSize size = fittedSize(QSize(qRound(image.width() / r), qRound(image.height() / r)), minSize, maxSize);
  // A thin picture expanded to cover the smallest size would be very long before its cut.
  QImage thumbnail = PictureCut::scaledMiddle(image, timesRatio(size, r), timesRatio(maxSize, r));
  thumbnail.setDevicePixelRatio(r);
  return thumbnail;
}

QSize ThumbnailMaker::thumbnailSize(const QSize& pictureSize, const DpiInfo& dpiInfo) {
  // As fromImage: the picture's pixels taken as they are, the limits in device pixels.
  const QSize maxSize = inDevicePixels(dpiInfo, kThumbnailMaxDips);
  return fittedSize(pictureSize, inDevicePixels(dpiInfo, kThumbnailMinDips), maxSize).boundedTo(maxSize);
}

QImage ThumbnailMaker::fromThumbnailOf(const QSize& pictureSize, const QImage& thumbnail, const DpiInfo& dpiInfo) {
  if (thumbnail.isNull()) return QImage();
  const QSize size = pictureSize.isEmpty() ? QSize() : thumbnailSize(pictureSize, dpiInfo);
  if (size.isEmpty()) return fromImage(thumbnail, dpiInfo);
  // Cut before scaling: the thumbnail's own shape may be anything, the scaled image stays that small.
  QImage pixels = thumbnail;
  pixels.setDevicePixelRatio(1.0);
  QImage shaped = ImageUtil::centerCrop(pixels, double(size.width()) / size.height());
  if (shaped.isNull()) shaped = pixels;  // a line too thin to cut a row from
  QImage result = shaped.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  result.setDevicePixelRatio(dpiInfo.devicePixelRatio());
  return result;
}
