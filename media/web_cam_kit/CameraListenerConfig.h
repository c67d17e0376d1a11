#pragma once
// What one listener wants of a camera: which one, the size of every picture, the rate, and
// whether a QImage should be made before delivery.
#include <QSize>
#include <QString>

#include "media/video/AvVideoFrame.h"
#include "media/web_cam_kit/CameraInfo.h"

class CameraListenerConfig {
 public:
  CameraListenerConfig() = default;
  CameraListenerConfig(const CameraInfo& cameraInfo, const QSize& frameSize, const av_media_kit::FrameRate& frameRate,
                       bool preCreateQImageHint)
      : m_cameraInfo(cameraInfo), m_frameSize(frameSize), m_frameRate(frameRate), m_preCreateQImageHint(preCreateQImageHint) {}

  const CameraInfo& cameraInfo() const { return m_cameraInfo; }
  const QSize& frameSize() const { return m_frameSize; }
  const av_media_kit::FrameRate& frameRate() const { return m_frameRate; }
  bool preCreateQImageHint() const { return m_preCreateQImageHint; }

  QString toString() const;

 private:
  CameraInfo m_cameraInfo;
  QSize m_frameSize{-1, -1};
  av_media_kit::FrameRate m_frameRate;
  bool m_preCreateQImageHint = false;
};
