#pragma once
// Receives the pictures of one camera at the listener's own size and rate, on the listener's
// thread. Made by createFrom, then handed to CameraPool::addCameraListener; deleting it
// unregisters it at once.
#include <QObject>

#include "media/video/AvVideoFrame.h"
#include "media/web_cam_kit/CameraListenerConfig.h"

class CameraListener : public QObject {
  Q_OBJECT

 public:
  // Not registered yet; the parent (if any) owns it.
  static CameraListener* createFrom(const CameraListenerConfig& config, QObject* parent);

  const CameraListenerConfig& config() const { return m_config; }

 signals:
  // Each picture has exactly the config's size.
  void videoFrameReady(const av_media_kit::VideoFrame& videoFrame);

 protected:
  CameraListener(const CameraListenerConfig& config, QObject* parent) : QObject(parent), m_config(config) {}

 private:
  CameraListenerConfig m_config;
};
