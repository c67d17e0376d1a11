#include "views/screen_sharing_gui/impl/SharedScreenViewportImpl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

#include "config/ApplicationConfig.h"
#include "config/ConfigUpdatedEvent.h"
#include "core/time/MonotonicClock.h"
#include "media/screen_remote_control/RemoteViewerInputEvent.h"
#include "views/screen_capture/ScreenCaptureFrame.h"
#include "views/screen_sharing_gui/impl/Utils.h"
#include "views/screen_sharing_gui/impl/config/ScreenSharingConfig.h"

SharedScreenViewport* SharedScreenViewport::createImpl(qint64 viewerUserId, QWidget* parent) {
  return new screen_sharing_gui_impl::SharedScreenViewportImpl(viewerUserId, parent);
}

namespace screen_sharing_gui_impl {

SharedScreenViewportImpl::SharedScreenViewportImpl(qint64 viewerUserId, QWidget* parent)
    : SharedScreenViewport(parent), m_viewerUserId(viewerUserId), m_lastLocalInputMs(MonotonicClock::nowMillis()) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  ScreenSharingConfig::registerInApplicationConfig();
  connect(ApplicationConfig::global(), &ApplicationConfig::configUpdated, this, &SharedScreenViewportImpl::onConfigUpdated);
}

QSize SharedScreenViewportImpl::sizeHint() const {
  if (m_remoteRect.isEmpty() || m_remoteDpiInfo.logicalDpiX() <= 0) {
    return QSize(0, 0);
  }
  const double ratio = double(logicalDpiX()) / m_remoteDpiInfo.logicalDpiX();
  return QSize(int(std::round(m_remoteRect.width() * ratio)), int(std::round(m_remoteRect.height() * ratio)));
}

bool SharedScreenViewportImpl::scaleFactors(double* x, double* y) const {
  const QSize hint = sizeHint();
  if (width() <= 0 || height() <= 0 || hint.width() <= 0 || hint.height() <= 0) {
    return false;
  }
  const double ratio = double(logicalDpiX()) / m_remoteDpiInfo.logicalDpiX();
  *x = ratio * width() / hint.width();
  *y = ratio * height() / hint.height();
  return true;
}

QPoint SharedScreenViewportImpl::mapFromRemote(const QPoint& point) const {
  double x = 0;
  double y = 0;
  if (!scaleFactors(&x, &y)) {
    return QPoint(0, 0);
  }
  return QPoint(int(std::round(point.x() * x)), int(std::round(point.y() * y)));
}

QPoint SharedScreenViewportImpl::mapToRemote(const QPointF& point) const {
  double x = 0;
  double y = 0;
  if (!scaleFactors(&x, &y)) {
    return QPoint(0, 0);
  }
  return QPoint(int(std::round(point.x() / x)), int(std::round(point.y() / y)));
}

void SharedScreenViewportImpl::onScreenCaptureFrameReady(const ScreenCaptureFrame& frame) {
  const QSize oldHint = sizeHint();
  m_remoteDpiInfo = DpiInfo(frame.dpi, frame.dpi, frame.image.devicePixelRatio());
  m_viewPortImage = frame.image;
  m_scaledImage = QImage();
  m_remoteRect = frame.rect;
  m_remoteCursorPos = frame.cursorPos;
  // On the monotonic clock: a wall clock set back meanwhile would hide the pointer as long again.
  m_isRemoteMouseVisible =
      !m_isRemoteControlEnabled || MonotonicClock::nowMillis() - m_lastLocalInputMs > LocalInputQuietMs;
  if (sizeHint() != oldHint) {
    updateGeometry();
  }
  update();
}

void SharedScreenViewportImpl::setRemoteControlEnabled(bool isEnabled) {
  if (m_isRemoteControlEnabled == isEnabled) {
    return;
  }
  m_isRemoteControlEnabled = isEnabled;
  setMouseTracking(isEnabled);
}

void SharedScreenViewportImpl::onMouseEvent(QMouseEvent* event) {
  if (!m_isRemoteControlEnabled) {
    event->ignore();
    return;
  }
  m_lastLocalInputMs = MonotonicClock::nowMillis();
  const QPointF local(std::round(event->position().x()), std::round(event->position().y()));
  emit viewerInputEvent(RemoteViewerMouseEvent(m_viewerUserId, mapToRemote(local), event->buttons()));
  event->accept();
}

void SharedScreenViewportImpl::mousePressEvent(QMouseEvent* event) { onMouseEvent(event); }
void SharedScreenViewportImpl::mouseReleaseEvent(QMouseEvent* event) { onMouseEvent(event); }
void SharedScreenViewportImpl::mouseMoveEvent(QMouseEvent* event) { onMouseEvent(event); }

void SharedScreenViewportImpl::onKeyEvent(QKeyEvent* event, bool isPressed) {
  if (!m_isRemoteControlEnabled) {
    event->ignore();
    return;
  }
  const QString text = event->text();
  emit viewerInputEvent(RemoteViewerKeyboardEvent(m_viewerUserId, event->key(), event->modifiers(),
                                                  text.isEmpty() ? QChar() : text.at(0), isPressed));
  event->accept();
}

void SharedScreenViewportImpl::keyPressEvent(QKeyEvent* event) { onKeyEvent(event, true); }
void SharedScreenViewportImpl::keyReleaseEvent(QKeyEvent* event) { onKeyEvent(event, false); }

void SharedScreenViewportImpl::wheelEvent(QWheelEvent* event) {
  if (!m_isRemoteControlEnabled) {
    event->ignore();
    return;
  }
  event->accept();
  const QPoint delta = event->angleDelta();
  if (delta.isNull()) {
    return;
  }
  if (event->inverted()) {
    emit viewerInputEvent(RemoteViewerWheelEvent(m_viewerUserId, delta.x(), delta.y()));
  } else {
    emit viewerInputEvent(RemoteViewerWheelEvent(m_viewerUserId, delta.y(), delta.x()));
  }
}

bool SharedScreenViewportImpl::focusNextPrevChild(bool next) {
  // Tab and Backtab go to the sharer while this viewer controls the screen.
  return m_isRemoteControlEnabled ? false : SharedScreenViewport::focusNextPrevChild(next);
}

void SharedScreenViewportImpl::onConfigUpdated(const ConfigUpdatedEvent& event) {
  if (ScreenSharingConfig::getFrom(event.newConfigSections()) != ScreenSharingConfig::getFrom(event.oldConfigSections())) {
    m_remoteCursorImage = QImage();
    update();
  }
}

void SharedScreenViewportImpl::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setClipRect(event->rect());
  painter.fillRect(event->rect(), palette().color(backgroundRole()));
  if (!m_viewPortImage.isNull()) {
    const double dpr = devicePixelRatioF();
    const QSize target(qRound(width() * dpr), qRound(height() * dpr));
    if (m_scaledImage.isNull() || m_scaledImage.size() != target) {
      m_scaledImage = m_viewPortImage.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      m_scaledImage.setDevicePixelRatio(dpr);
    }
    painter.drawImage(QPoint(0, 0), m_scaledImage);
  }
  const bool hasCursor = m_remoteCursorPos != QPoint(NoCursorCoordinate, NoCursorCoordinate);
  if (hasCursor && m_isRemoteMouseVisible) {
    if (m_remoteCursorImage.isNull()) {
      m_remoteCursorImage = Utils::createRemoteCursorImage(DpiInfo(this));
    }
    const double imageDpr = m_remoteCursorImage.devicePixelRatio();
    const QPointF halfSize(m_remoteCursorImage.width() / (2 * imageDpr), m_remoteCursorImage.height() / (2 * imageDpr));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPointF(mapFromRemote(m_remoteCursorPos)) - halfSize, m_remoteCursorImage);
  }
}

}  // namespace screen_sharing_gui_impl

#include "views/screen_sharing_gui/impl/moc_SharedScreenViewportImpl.cpp"
#include "views/screen_sharing_gui/moc_SharedScreenViewport.cpp"
