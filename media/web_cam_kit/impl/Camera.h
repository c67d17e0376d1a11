/*
 * Declares the per-device Camera and the process-wide pool that creates and lists Cameras, linked
 * by a signal that a Camera sends when its last listener has gone.
 */
#pragma once
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>

class CameraListener;

namespace web_cam_kit_impl {

class CameraListenerPool;
class CameraServantThread;

// One opened camera: its listeners and its servant thread.
class Camera : public QObject {
  Q_OBJECT

 public:
  Camera(const QString& cameraDeviceId, QObject* parent);
  ~Camera() override;

  const QString& cameraDeviceId() const { return m_cameraDeviceId; }
  void addListener(::CameraListener* listener);

 signals:
  // Deletion is scheduled right after this, so a receiver must use the pointer during the call and
  // not keep it.
  void cameraAboutToBeDestroyed(web_cam_kit_impl::Camera* camera);

 public slots:
  void onCameraListenersCountChanged();

 private:
  QString m_cameraDeviceId;
  CameraListenerPool* m_listenerPool;
  QPointer<CameraServantThread> m_servantThread;
};

// The cameras in use; one per process, living on the application thread.
class CameraPoolImpl : public QObject {
  Q_OBJECT

 public:
  CameraPoolImpl();
  ~CameraPoolImpl() override;

  static CameraPoolImpl* instance();
  void addCameraListener(::CameraListener* listener);
  // Call with m_mutex held: it walks and extends m_cameras without locking.
  Camera* getOrCreateActiveCameraByCameraDeviceId(const QString& cameraDeviceId);
  int cameraCount() const;

 public slots:
  void onCameraAboutToBeDestroyed(web_cam_kit_impl::Camera* camera);

 private:
  QList<Camera*> m_cameras;
  // Guards m_cameras; not recursive, so a method holding it must not call one that locks it.
  mutable QMutex m_mutex;
};

}  // namespace web_cam_kit_impl
