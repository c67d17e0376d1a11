#pragma once
// The servant over the platform's camera service (platform/camera): the Linux counterpart of the
// macOS capture back end, with the same hand-over: the capture thread keeps only the newest
// picture and signals the servant thread when the slot was empty; errors arm a retry.
#include <QMutex>

#include <memory>

#include "media/web_cam_kit/impl/CameraServant.h"

namespace platform_camera {
class CameraDevice;
}

namespace web_cam_kit_impl {

// Lives on the servant thread; the only way the capture reaches the servant.
class CameraFrameNotifier : public QObject {
  Q_OBJECT

 signals:
  void cameraVideoFrameReady();
  void errorOccured();
};

// The device, its capture and the picture that waits for the servant.
class PlatformCameraContext {
 public:
  explicit PlatformCameraContext(std::unique_ptr<platform_camera::CameraDevice> device);
  ~PlatformCameraContext();

  // Takes the notifier on success; the caller keeps it otherwise.
  bool start(CameraFrameNotifier* notifier, const CameraFrameFormat& format);
  void stop();
  // Moves the waiting picture into *frame, when one waits.
  void takeCameraFrame(CameraFrame* frame);
  QList<CameraFrameFormat> nativeFormats() const;
  CameraFrameFormat currentFormat() const;

 private:
  void setCameraFrameNotifier(CameraFrameNotifier* notifier);

  mutable QRecursiveMutex m_mutex;
  std::unique_ptr<platform_camera::CameraDevice> m_device;
  CameraFrameNotifier* m_cameraFrameNotifier = nullptr;
  CameraFrame m_cameraFrame;
  CameraFrameFormat m_format;
};

class PlatformCameraServant : public CameraServant {
  Q_OBJECT

 public:
  PlatformCameraServant(const QString& cameraDeviceId, QObject* parent);
  ~PlatformCameraServant() override;

  void create() override;
  CameraFrameFormat currentFormat() const override;
  QList<CameraFrameFormat> nativeFormats() const override { return m_nativeFormats; }
  bool doConfigure(const CameraFrameFormat& format) override;

 private slots:
  void onCameraVideoFrame();
  void onCameraErrorOccured();

 private:
  std::unique_ptr<PlatformCameraContext> m_context;
  QList<CameraFrameFormat> m_nativeFormats;
  CameraReconfigurationTimer* m_reconfigurationTimer;
};

}  // namespace web_cam_kit_impl
