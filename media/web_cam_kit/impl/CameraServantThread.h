#pragma once
#include <QThread>

#include "media/video/AvVideoFrame.h"

namespace web_cam_kit_impl {

class CameraListenerPool;
class CameraServant;

// One camera's thread: its servant lives and captures here, and every picture is handed to the
// camera's listeners here. Named CameraServantThread<n>, n counted per process from 1.
class CameraServantThread : public QThread {
  Q_OBJECT

 public:
  CameraServantThread(const QString& cameraDeviceId, CameraListenerPool* listenerPool);
  ~CameraServantThread() override;

 public slots:
  // Returns at once; the servant configures the device on its thread.
  void setCameraParams(const QSize& frameSize, const av_media_kit::FrameRate& frameRate);
  void onVideoFrameReady(const av_media_kit::VideoFrame& videoFrame);

 protected:
  void run() override;

 private:
  QString m_cameraDeviceId;
  CameraServant* m_servant;
  CameraListenerPool* m_listenerPool;
};

}  // namespace web_cam_kit_impl
