#pragma once
// Cameras for tests and for machines without one: each yields numbered synthetic pictures in the
// format and at the rate it was started with, when a test asks for them (time is virtual: frame
// n of a capture arrives at start + n x 1000 / rate, and carries that time stamp, moved by as much
// as the wall clock was set with moveWallClock). Cameras are plugged and unplugged by hand;
// unplugging a capturing camera reports an error to its capture.
#include <QMutex>

#include "platform/camera/PlatformCamera.h"

namespace platform_camera {

class VirtualCameraBackend : public CameraBackend, public std::enable_shared_from_this<VirtualCameraBackend> {
 public:
  VirtualCameraBackend() = default;

  void plug(const QString& id, const QString& name, const QList<NativeCameraFormat>& formats);
  void unplug(const QString& id);

  // Hands count pictures of the running capture to its frame handler, on the calling thread;
  // false when the camera is not capturing. The luma of picture n is n modulo 256.
  bool deliverFrames(const QString& id, int count);
  // The wall clock set ahead by millis (back, for a negative amount), as a user or a time service
  // does: the time stamps of later pictures move with it, their arrival does not.
  void moveWallClock(qint64 millis);
  bool isCapturing(const QString& id) const;
  NativeCameraFormat runningFormat(const QString& id) const;
  double runningFps(const QString& id) const;
  int startCount(const QString& id) const;

  QList<CameraDeviceInfo> availableCameras() const override;
  std::unique_ptr<CameraDevice> openDevice(const QString& id) override;

  struct Camera;

 private:
  // Shared with the devices opened here: a device may outlive the back end (it is closed on the
  // camera kit's thread, after the back end was replaced on another one).
  std::shared_ptr<QMutex> m_mutex = std::make_shared<QMutex>();
  QList<std::shared_ptr<Camera>> m_cameras;
  qint64 m_wallClockMove = 0;
  std::shared_ptr<Camera> find(const QString& id) const;
};

}  // namespace platform_camera
