/*
 * Registers listeners with cameras, so that each device in use has a single Camera shared by its
 * listeners. A registration passes from CameraPool to the process-wide CameraPoolImpl, which
 * resolves the wanted identity to a device, finds or creates its Camera and adds the listener
 * there. Changes in the listener count come back through the event loop and either reconfigure the
 * servant thread or, at zero, take the Camera off the list and delete it.
 */
#include "media/web_cam_kit/impl/Camera.h"

#include <QCoreApplication>
#include <QDebug>

#include "media/web_cam_kit/CameraPool.h"
#include "media/web_cam_kit/impl/CameraListenerImpl.h"
#include "media/web_cam_kit/impl/CameraListenerPool.h"
#include "media/web_cam_kit/impl/CameraServantThread.h"
#include "platform/camera/PlatformCamera.h"

namespace web_cam_kit_impl {

Camera::Camera(const QString& cameraDeviceId, QObject* parent)
    : QObject(parent),
      m_cameraDeviceId(cameraDeviceId),
      m_listenerPool(new CameraListenerPool(this)),
      m_servantThread(new CameraServantThread(cameraDeviceId, m_listenerPool)) {
  // Queued, so the handler never runs inside addListener, which is called with the CameraPoolImpl
  // mutex held. The handler reads the count afresh, so several quick changes settle on the latest
  // state.
  connect(m_listenerPool, &CameraListenerPool::cameraListenersCountChanged, this, &Camera::onCameraListenersCountChanged,
          Qt::QueuedConnection);
  qDebug() << "Camera created for cameraDeviceId:" << cameraDeviceId;
}

Camera::~Camera() {
  // The thread was given m_listenerPool, which is a child object and goes only in the QObject
  // destructor after this body. Deleting the thread here keeps that order.
  delete m_servantThread.data();
  qDebug() << "Camera destroyed for m_cameraDeviceId:" << m_cameraDeviceId;
}

void Camera::addListener(::CameraListener* listener) {
  if (auto* impl = qobject_cast<CameraListenerImpl*>(listener)) m_listenerPool->addCameraListener(impl);
}

void Camera::onCameraListenersCountChanged() {
  const int count = m_listenerPool->cameraListenersCount();
  qDebug() << "Camera listeners count changed to" << count;
  if (count == 0) {
    // The direct connection takes the camera off the pool's list before deletion is scheduled, so
    // later lookups create a new Camera instead of finding this one.
    emit cameraAboutToBeDestroyed(this);
    deleteLater();
    return;
  }
  if (!m_servantThread) return;
  const QSize size = m_listenerPool->finalFrameSizeForCamera();
  const av_media_kit::FrameRate rate = m_listenerPool->finalFrameRateForCamera();
  qDebug() << "Configuring camera with frame size:" << size << "and rate:" << rate.framesPerSecond();
  m_servantThread->setCameraParams(size, rate);
}

CameraPoolImpl::CameraPoolImpl() {
  // An object can be moved only from the thread it lives in, here that of the first caller of
  // instance().
  if (QCoreApplication::instance()) moveToThread(QCoreApplication::instance()->thread());
}

CameraPoolImpl::~CameraPoolImpl() = default;

CameraPoolImpl* CameraPoolImpl::instance() {
  static CameraPoolImpl pool;
  return &pool;
}

int CameraPoolImpl::cameraCount() const {
  QMutexLocker locker(&m_mutex);
  return int(m_cameras.size());
}

void CameraPoolImpl::addCameraListener(::CameraListener* listener) {
  // The cast also yields null for a null pointer, so config() below is reached only with a real
  // listener.
  if (!qobject_cast<CameraListenerImpl*>(listener)) return;
  const CameraInfo chosen = CameraPool::availableCameras().findNearestSuitableByDesired(listener->config().cameraInfo());
  if (chosen.isNull())
    qCritical().noquote() << "Cannot find suitable camera for cameraInfo:" << listener->config().cameraInfo().toString();
  // Held over lookup and creation together, so two callers wanting the same device cannot each
  // open it.
  QMutexLocker locker(&m_mutex);
  getOrCreateActiveCameraByCameraDeviceId(chosen.cameraDeviceId())->addListener(listener);
}

Camera* CameraPoolImpl::getOrCreateActiveCameraByCameraDeviceId(const QString& cameraDeviceId) {
  for (Camera* camera : m_cameras) {
    if (camera->cameraDeviceId() == cameraDeviceId) return camera;
  }
  auto* camera = new Camera(cameraDeviceId, this);
  connect(camera, &Camera::cameraAboutToBeDestroyed, this, &CameraPoolImpl::onCameraAboutToBeDestroyed,
          Qt::DirectConnection);
  m_cameras.append(camera);
  return camera;
}

void CameraPoolImpl::onCameraAboutToBeDestroyed(Camera* camera) {
  qDebug() << "Removing Camera, cameraDeviceId:" << camera->cameraDeviceId();
  QMutexLocker locker(&m_mutex);
  m_cameras.removeAll(camera);
}

}  // namespace web_cam_kit_impl

CameraInfoList CameraPool::availableCameras() {
  CameraInfoList cameras{CameraInfo::DefaultCameraInfo};
  for (const platform_camera::CameraDeviceInfo& device : platform_camera::CameraBackend::backend()->availableCameras())
    cameras.append(CameraInfo(device.id, device.name));
  return cameras;
}

void CameraPool::addCameraListener(CameraListener* listener) {
  web_cam_kit_impl::CameraPoolImpl::instance()->addCameraListener(listener);
}

#include "media/web_cam_kit/impl/moc_Camera.cpp"
