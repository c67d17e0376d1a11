#pragma once
// The settings of a stream encoder. Bit rates in kilobits per second, clamped to 4..20000; at
// most 30 frames per second.
#include <QMetaType>
#include <QSize>
#include <QString>

#include "media/video/VideoCodecType.h"

class QDebug;

class VideoStreamEncoderConfig {
 public:
  VideoStreamEncoderConfig() = default;
  VideoStreamEncoderConfig(VideoCodecType codecType, const QSize& frameSize, double frameRate, unsigned targetBitrate,
                           int keyFrameDistanceMs, bool isSvcEnabled, bool tuneForScreenSharing);

  VideoCodecType codecType() const { return m_codecType; }
  const QSize& frameSize() const { return m_frameSize; }
  double frameRate() const { return m_frameRate; }
  unsigned targetBitrate() const { return m_targetBitrate; }
  // -1: no fixed distance.
  int keyFrameDistanceMs() const { return m_keyFrameDistanceMs; }
  bool isSvcEnabled() const { return m_isSvcEnabled; }
  bool tuneForScreenSharing() const { return m_tuneForScreenSharing; }

  void setFrameSize(const QSize& frameSize) { m_frameSize = frameSize; }
  // Negative means the maximum (30); 0 up to 0.001 becomes 0.001; above 30 becomes 30.
  void setFrameRate(double frameRate);
  void setTargetBitrate(unsigned targetBitrate);

  bool isValid() const;
  bool operator==(const VideoStreamEncoderConfig& other) const;
  bool operator!=(const VideoStreamEncoderConfig& other) const { return !(*this == other); }
  QString toString() const;

 private:
  VideoCodecType m_codecType;
  QSize m_frameSize{0, 0};
  double m_frameRate = 0.0;
  unsigned m_targetBitrate = 0;
  int m_keyFrameDistanceMs = -1;
  bool m_isSvcEnabled = false;
  bool m_tuneForScreenSharing = false;
};

QDebug operator<<(QDebug debug, const VideoStreamEncoderConfig& config);

Q_DECLARE_METATYPE(VideoStreamEncoderConfig)
