/*
 * Paints the newest image centred at its own aspect ratio, or black while there is none. Setting
 * an image just stores it and drops the scaled copy; the smooth scaling happens at the next paint
 * and is reused by later ones, so several images between two paints cost one scaling.
 */
#include "views/screen_capture/impl/picker_dialog/FrameView.h"

#include <QPaintEvent>
#include <QPainter>

#include "look/DpiInfo.h"

namespace screen_capture_impl {

FrameView::FrameView(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

FrameView::~FrameView() = default;

void FrameView::setFrameImage(const QImage& image) {
  m_frameImage = image;
  m_scaledFrameImage = QImage();
  update();
}

QSize FrameView::sizeHint() const {
  return DpiInfo(this).dipToLogicalSize(240, 160);
}

QSize FrameView::minimumSizeHint() const {
  return QSize(0, 0);
}

// Fits in logical units, then returns to pixels to keep sharpness. An image of 1920x1080 at ratio
// 2 is 960x540 logical; in a 240x160 view it becomes 240x135, stored as 480x270 pixels.
QImage FrameView::scaledToView() const {
  const qreal ratio = m_frameImage.devicePixelRatio();
  const QSize logicalSize(qRound(m_frameImage.width() / ratio), qRound(m_frameImage.height() / ratio));
  const QSize fitted = logicalSize.scaled(size(), Qt::KeepAspectRatio);
  const QSize pixelSize(qRound(fitted.width() * ratio), qRound(fitted.height() * ratio));
  QImage scaled = m_frameImage.scaled(pixelSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  scaled.setDevicePixelRatio(ratio);
  return scaled;
}

void FrameView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (m_frameImage.isNull()) {
    painter.fillRect(event->rect(), Qt::black);
    return;
  }
  if (m_scaledFrameImage.isNull()) {
    m_scaledFrameImage = scaledToView();
  }
  const qreal ratio = m_scaledFrameImage.devicePixelRatio();
  const QSize copySize(qRound(m_scaledFrameImage.width() / ratio), qRound(m_scaledFrameImage.height() / ratio));
  const QPoint topLeft((width() - copySize.width()) / 2, (height() - copySize.height()) / 2);
  painter.drawImage(topLeft, m_scaledFrameImage);
}

}  // namespace screen_capture_impl

#include "views/screen_capture/impl/picker_dialog/moc_FrameView.cpp"
