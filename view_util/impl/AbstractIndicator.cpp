#include "view_util/AbstractIndicator.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

// Images and pixmaps report their size in physical pixels, widgets and windows in logical ones;
// a painter on any of them works in logical pixels.
QSizeF indicatorDeviceLogicalSize(const QPaintDevice* device) {
  const QSizeF metrics(device->width(), device->height());
  switch (device->devType()) {
    case QInternal::Image:
    case QInternal::Pixmap:
      return metrics / std::max(device->devicePixelRatio(), 1.0);
    default:
      return metrics;
  }
}

// An image whose ratio is below 1 is drawn at its pixel size, as the indicator widget does.
QSizeF indicatorImageLogicalSize(const QImage& image) {
  return QSizeF(image.size()) / std::max(image.devicePixelRatio(), 1.0);
}

// Centred on whole device pixels, so that a sharp image stays sharp at any ratio; at ratio 1 this
// is qRound((device - image) / 2).
double indicatorCentredOffset(double deviceLength, double imageLength, double deviceRatio) {
  return qRound((deviceLength - imageLength) * deviceRatio * 0.5) / deviceRatio;
}

}  // namespace

AbstractIndicator::AbstractIndicator(QObject* parent) : QObject(parent) {}

void AbstractIndicator::draw(QPaintDevice* device) {
  const QSizeF deviceSize = indicatorDeviceLogicalSize(device);
  // Whole logical pixels, the unit in which widgets report their size.
  const QSize size(int(deviceSize.width()), int(deviceSize.height()));
  const DpiInfo dpiInfo(device);
  const bool isStale = size != m_cachedSize || dpiInfo != m_cachedDpiInfo;
  m_cachedSize = size;
  m_cachedDpiInfo = dpiInfo;
  if (m_cachedImage.isNull() || isStale)
    m_cachedImage = drawImage(size, dpiInfo);
  if (m_cachedImage.isNull())
    return;

  const double deviceRatio = std::max(dpiInfo.devicePixelRatio(), 1.0);
  const QSizeF imageSize = indicatorImageLogicalSize(m_cachedImage);
  const QRectF target(QPointF(indicatorCentredOffset(deviceSize.width(), imageSize.width(), deviceRatio),
                              indicatorCentredOffset(deviceSize.height(), imageSize.height(), deviceRatio)),
                      imageSize);
  QPainter painter(device);
  painter.drawImage(target, m_cachedImage);
}

void AbstractIndicator::refresh() {
  if (m_cachedSize == QSize(-1, -1) && m_cachedDpiInfo == DpiInfo() && m_cachedImage.isNull())
    return;
  m_cachedSize = QSize(-1, -1);
  m_cachedDpiInfo = DpiInfo();
  m_cachedImage = QImage();
  emit changed();
}

#include "view_util/moc_AbstractIndicator.cpp"
