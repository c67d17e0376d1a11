/*
 * Receives one camera's frames and keeps the latest, already scaled, both for painting and for
 * whoever takes the shot. Choosing another camera or resizing the view replaces the listener. Its
 * frames arrive in setImageFromCamera, which stores them, asks for a repaint and announces them
 * with frameImageChanged.
 */
#include "views/user_picture_editor/impl/CameraView.h"

#include <QDebug>
#include <QPainter>

#include "look/DpiInfo.h"
#include "media/web_cam_kit/CameraListener.h"
#include "media/web_cam_kit/CameraListenerConfig.h"
#include "media/web_cam_kit/CameraPool.h"
#include "views/user_picture_editor/impl/Resources.h"
#include "views/user_picture_editor/impl/model/Model.h"
#include "views/user_picture_editor/impl/model/Settings.h"

namespace user_picture_editor_impl {

CameraView::CameraView(Model* model, QWidget* parent) : QWidget(parent), m_model(model) {
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
}

QSize CameraView::sizeHint() const { return m_model->settings()->cropAreaSize(); }

void CameraView::setCameraInfo(const CameraInfo& camera) {
  if (camera == m_cameraInfo) return;
  m_cameraInfo = camera;
  recreateCameraListener();
}

void CameraView::recreateCameraListener() {
  // A resize gets here even when no camera has been chosen; no listener is made then.
  if (m_cameraInfo.isNull()) {
    qCritical() << "m_cameraInfo.isNull()";
    return;
  }
  // Deleting the old listener also cuts its connection, so it delivers no more frames to this
  // view.
  delete m_cameraListener;
  // Large enough for a sharp square at any crop size; the view scales each frame down itself.
  const CameraListenerConfig config(m_cameraInfo, QSize(1280, 960), av_media_kit::FrameRate::createFrom(30.0), true);
  m_cameraListener = CameraListener::createFrom(config, this);
  // Connected before the listener joins the pool, so that an early frame finds its receiver.
  connect(m_cameraListener, &CameraListener::videoFrameReady, this, &CameraView::setImageFromCamera);
  CameraPool::addCameraListener(m_cameraListener);
}

void CameraView::setImageFromCamera(const av_media_kit::VideoFrame& frame) {
  // Scaling to a height of zero would give a null image and lose the frame already held.
  if (height() <= 0) return;
  // The width follows the frame's proportions: in a view of 300 by 300, a frame of 1280 by 960
  // becomes 400 by 300 and is painted from x = -50.
  m_frameImage = frame.toImage().scaledToHeight(height(), Qt::FastTransformation);
  update();
  emit frameImageChanged();
}

void CameraView::rebuildStubImage() {
  const QImage* picture = Resources::globalInstance().cameraUnavailableIcon().image(DpiInfo(this));
  if (picture == nullptr || picture->isNull() || size().isEmpty()) {
    m_stubImage = QImage();
    return;
  }
  const qreal ratio = devicePixelRatioF();
  // Scaled in device pixels and then marked with the ratio: a view of 300 at a ratio of 2 gets 600
  // pixels that still draw as 300.
  m_stubImage = picture->scaled(size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  m_stubImage.setDevicePixelRatio(ratio);
}

void CameraView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  rebuildStubImage();
  recreateCameraListener();
}

void CameraView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!m_frameImage.isNull()) {
    // A frame wider than the view loses both sides equally.
    painter.drawImage(QPoint((width() - m_frameImage.width()) / 2, 0), m_frameImage);
    return;
  }
  if (!m_stubImage.isNull()) painter.drawImage(rect(), m_stubImage);
}

}  // namespace user_picture_editor_impl

#include "views/user_picture_editor/impl/moc_CameraView.cpp"
