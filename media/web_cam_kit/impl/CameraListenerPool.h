#pragma once
#include <QList>
#include <QObject>
#include <QRecursiveMutex>

#include "media/video/AvVideoFrame.h"

namespace web_cam_kit_impl {

class CameraListenerImpl;

// The listeners of one camera, in registration order; not owned.
class CameraListenerPool : public QObject {
  Q_OBJECT

 public:
  explicit CameraListenerPool(QObject* parent) : QObject(parent) {}

  void addCameraListener(CameraListenerImpl* listener);
  void removeCameraListener(CameraListenerImpl* listener);
  int cameraListenersCount() const;
  // The largest width and height asked for (0 x 0 when none is valid).
  QSize finalFrameSizeForCamera() const;
  // The fastest rate asked for (null when all are null).
  av_media_kit::FrameRate finalFrameRateForCamera() const;
  // Servant thread: fits the picture once per size due and hands it to those listeners.
  void distributeVideoFrameToListeners(const av_media_kit::VideoFrame& frame);
  QList<av_media_kit::VideoFrame> prepareVideoFramesOfAllRequiredSizes(const av_media_kit::VideoFrame& frame) const;

 signals:
  void cameraListenersCountChanged();

 private:
  QList<CameraListenerImpl*> m_listeners;
  mutable QRecursiveMutex m_mutex;
};

// A centred crop to the target's aspect ratio, then a scale.
class VideoFrameFitter {
 public:
  static av_media_kit::VideoFrame fitVideoFrameToResolution(const av_media_kit::VideoFrame& frame, const QSize& size);
};

}  // namespace web_cam_kit_impl
