/*
 * Holds the settings of a stream encoder and keeps frame rate and bitrate in range as they are
 * set. The constructor sends both through the same setters as later changes, isValid judges what
 * the setters cannot repair, and equality lets VideoStreamEncoderImpl::setConfig skip a change
 * that changes nothing.
 */
#include "media/video/VideoStreamEncoderConfig.h"

#include <QDebug>

#include <algorithm>

VideoStreamEncoderConfig::VideoStreamEncoderConfig(VideoCodecType codecType, const QSize& frameSize, double frameRate,
                                                   unsigned targetBitrate, int keyFrameDistanceMs, bool isSvcEnabled,
                                                   bool tuneForScreenSharing)
    : m_codecType(codecType),
      m_frameSize(frameSize),
      m_keyFrameDistanceMs(keyFrameDistanceMs),
      m_isSvcEnabled(isSvcEnabled),
      m_tuneForScreenSharing(tuneForScreenSharing) {
  setFrameRate(frameRate);
  setTargetBitrate(targetBitrate);
}

void VideoStreamEncoderConfig::setFrameRate(double frameRate) {
  // A negative rate selects the 30 fps ceiling, while 0 becomes 0.001 and 60 becomes 30. NaN fails
  // each comparison, is stored as it is and is then turned down by isValid.
  if (frameRate < 0.0)
    m_frameRate = 30.0;
  else if (frameRate < 0.001)
    m_frameRate = 0.001;
  else if (frameRate > 30.0)
    m_frameRate = 30.0;
  else
    m_frameRate = frameRate;
}

void VideoStreamEncoderConfig::setTargetBitrate(unsigned targetBitrate) {
  // In kbit/s, since the value ends up in libvpx's rc_target_bitrate: 0 becomes 4 and 50000
  // becomes 20000.
  m_targetBitrate = std::clamp(targetBitrate, 4u, 20000u);
}

bool VideoStreamEncoderConfig::isValid() const {
  return m_frameSize.width() > 0 && m_frameSize.height() > 0 && m_frameRate >= 0.001 && m_targetBitrate != 0;
}

bool VideoStreamEncoderConfig::operator==(const VideoStreamEncoderConfig& other) const {
  // qFuzzyCompare tests the relative difference, which does not work against zero; a number that
  // setFrameRate stores is at least 0.001.
  return m_codecType == other.m_codecType && m_frameSize == other.m_frameSize &&
         m_targetBitrate == other.m_targetBitrate && m_keyFrameDistanceMs == other.m_keyFrameDistanceMs &&
         m_isSvcEnabled == other.m_isSvcEnabled && m_tuneForScreenSharing == other.m_tuneForScreenSharing &&
         qFuzzyCompare(m_frameRate, other.m_frameRate);
}

QString VideoStreamEncoderConfig::toString() const {
  const auto yesNo = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
  return QStringLiteral(
             "VideoStreamEncoderConfig[m_codecType=%1,m_frameSize=%2x%3,m_frameRate=%4,m_targetBitrate=%5,"
             "m_keyFrameDistanceMs=%6,m_isSvcEnabled=%7,m_tuneForScreenSharing=%8]")
      .arg(m_codecType.toString())
      .arg(m_frameSize.width())
      .arg(m_frameSize.height())
      .arg(m_frameRate)
      .arg(m_targetBitrate)
      .arg(m_keyFrameDistanceMs)
      .arg(yesNo(m_isSvcEnabled), yesNo(m_tuneForScreenSharing));
}

QDebug operator<<(QDebug debug, const VideoStreamEncoderConfig& config) {
  // Puts back the caller's quoting and spacing settings when the function returns.
  QDebugStateSaver saver(debug);
  debug.noquote().nospace() << config.toString();
  return debug;
}
