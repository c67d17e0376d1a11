#include "look/ImageResource.h"

#include <QDebug>
#include <QResource>

#include <algorithm>

#include "look/ImageUtil.h"

namespace {

struct DensityVariant {
  int scalePercent;
  const char* suffix;
};

constexpr DensityVariant kDensityVariants[] = {
    {100, ""}, {125, "-@1.25x"}, {150, "-@1.5x"}, {175, "-@1.75x"}, {200, "-@2x"}, {250, "-@2.5x"},
};

QImage scaledToRequired(const QImage& image, int actualPercent, int requiredPercent, double devicePixelRatio) {
  const double factor = double(requiredPercent) / actualPercent;
  QImage scaled = image.scaled(qRound(image.width() * factor), qRound(image.height() * factor), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
  scaled.setDevicePixelRatio(devicePixelRatio);
  return scaled;
}

}  // namespace

bool ImageResource::load(const QString& fileName) {
  for (const DensityVariant& variant : kDensityVariants) {
    const QImage image = loadImage(fileName, QString::fromLatin1(variant.suffix));
    if (!image.isNull()) m_variants.insert(variant.scalePercent, image);
  }
  if (m_variants.isEmpty()) {
    qCritical().noquote() << QStringLiteral("No images found by fileName: ") + fileName;
    return false;
  }
  return true;
}

QImage ImageResource::loadImage(const QString& fileName, const QString& suffix) {
  const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
  if (dot < 0) {
    qCritical().noquote() << QStringLiteral("Wrong image fileName (file extension expected): ") + fileName;
    return QImage();
  }
  const QString path = fileName.left(dot) + suffix + fileName.mid(dot);
  const QResource resource(path);
  if (!resource.isValid() || resource.size() < 1) return QImage();
  const QImage image(path);
  if (image.isNull()) {
    qCritical().noquote() << QStringLiteral("Cannot load QImage from actually existing resource: ") + path;
    return QImage();
  }
  return image;
}

bool ImageResource::choseBestFittingImage(const DpiInfo& dpiInfo, QImage* image, int* actualScalePercent,
                                          int* requiredScalePercent) const {
  const int horizontal = int(dpiInfo.logicalDpiX() / 72.0 * 100.0);
  const int vertical = int(dpiInfo.logicalDpiY() / 72.0 * 100.0);
  const int required = int(std::max(horizontal, vertical) * dpiInfo.devicePixelRatio());
  int chosen = 0;
  for (auto it = m_variants.cbegin(); it != m_variants.cend(); ++it) {
    const int scale = it.key();
    if (scale <= required) {
      chosen = scale;
      if (scale < required) continue;
      break;
    }
    // The first variant above: it wins unless the one below lies nearer (ties go up).
    if (chosen == 0 || required % chosen >= scale % required) chosen = scale;
    break;
  }
  if (chosen == 0) {
    qCritical() << "Image not found";
    return false;
  }
  if (chosen < 100 || chosen > 1000) {
    qCritical().noquote() << QStringLiteral("Wrong actualScalePercent: ") + QString::number(chosen);
    return false;
  }
  *image = m_variants.value(chosen);
  image->setDevicePixelRatio(dpiInfo.devicePixelRatio());
  *actualScalePercent = chosen;
  *requiredScalePercent = required;
  return true;
}

QImage ImageResource::choseAndScaleImage(const DpiInfo& dpiInfo) const {
  QImage image;
  int actual = 0;
  int required = 0;
  if (!choseBestFittingImage(dpiInfo, &image, &actual, &required)) return QImage();
  if (actual == required) return image;
  return scaledToRequired(image, actual, required, dpiInfo.devicePixelRatio());
}

QList<QImage> ImageResource::choseAndScaleImageList(const DpiInfo& dpiInfo, int columns, int rows) const {
  QImage image;
  int actual = 0;
  int required = 0;
  if (!choseBestFittingImage(dpiInfo, &image, &actual, &required)) {
    qCritical() << "Failed: choseBestFittingImage(..)";
    return {};
  }
  QList<QImage> tiles = ImageUtil::sliced(image, rows, columns);
  if (actual != required) {
    for (QImage& tile : tiles) tile = scaledToRequired(tile, actual, required, dpiInfo.devicePixelRatio());
  }
  return tiles;
}

const QImage* ImageResource::image(const DpiInfo& dpiInfo) const {
  std::shared_ptr<QImage>& slot = m_imageCache[dpiInfo];
  if (!slot) slot = std::make_shared<QImage>(choseAndScaleImage(dpiInfo));
  return slot.get();
}

const QList<QImage>* ImageResource::imageList(const DpiInfo& dpiInfo, int columns, int rows) const {
  std::shared_ptr<QList<QImage>>& slot = m_listCache[ListKey{dpiInfo, columns, rows}];
  if (!slot) slot = std::make_shared<QList<QImage>>(choseAndScaleImageList(dpiInfo, columns, rows));
  return slot.get();
}
