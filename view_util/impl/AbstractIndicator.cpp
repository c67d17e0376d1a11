#include "view_util/AbstractIndicator.h"

#include <QPaintDevice>
#include <QPainter>

AbstractIndicator::AbstractIndicator(QObject* parent) : QObject(parent) {}

void AbstractIndicator::draw(QPaintDevice* device) {
  const QSize size(device->width(), device->height());
  const DpiInfo dpiInfo(device);
  const bool isStale = size != m_cachedSize || dpiInfo != m_cachedDpiInfo;
  m_cachedSize = size;
  m_cachedDpiInfo = dpiInfo;
  if (m_cachedImage.isNull() || isStale)
    m_cachedImage = drawImage(size, dpiInfo);

  // The image is placed in the device's own pixels, whatever ratio it carries.
  QPainter painter(device);
  const QRect target(qRound((size.width() - m_cachedImage.width()) * 0.5),
                     qRound((size.height() - m_cachedImage.height()) * 0.5), m_cachedImage.width(),
                     m_cachedImage.height());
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
