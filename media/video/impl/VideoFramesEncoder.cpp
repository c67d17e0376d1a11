/*
 * Compares and prints encoder settings, and picks the encoder class for a codec type. A new
 * encoder still has to be given its settings through configure().
 */
#include "media/video/impl/VideoFramesEncoder.h"

#include <QDebug>

#include "media/video/impl/FFMPEGEncoder.h"
#include "media/video/impl/VpxEncoder.h"

namespace video_stream_kit_impl {

// Decides whether configure() may keep a running codec, so a new setting has to be added here or
// changing it alone would have no effect.
bool VideoFramesEncoderConfig::operator==(const VideoFramesEncoderConfig& other) const {
  return m_codecType == other.m_codecType && m_frameSize == other.m_frameSize && m_frameRate == other.m_frameRate &&
         m_targetBitrate == other.m_targetBitrate && m_keyFrameDistance == other.m_keyFrameDistance &&
         m_isSvcEnabled == other.m_isSvcEnabled && m_tuneForScreenSharing == other.m_tuneForScreenSharing;
}

QString VideoFramesEncoderConfig::toString() const {
  if (m_isNull) return QStringLiteral("VideoFramesEncoderConfig[Null]");
  const auto yesNo = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
  return QStringLiteral(
             "VideoFramesEncoderConfig[m_codecType=%1,m_frameSize=%2x%3,m_frameRate=%4,m_targetBitrate=%5,"
             "m_keyFrameDistance=%6,m_isSvcEnabled=%7,m_tuneForScreenSharing=%8]")
      .arg(m_codecType.toString())
      .arg(m_frameSize.width())
      .arg(m_frameSize.height())
      .arg(m_frameRate.toString())
      .arg(m_targetBitrate)
      .arg(m_keyFrameDistance)
      .arg(yesNo(m_isSvcEnabled), yesNo(m_tuneForScreenSharing));
}

QDebug operator<<(QDebug debug, const VideoFramesEncoderConfig& config) {
  QDebugStateSaver saver(debug);
  debug.noquote().nospace() << config.toString();
  return debug;
}

// The caller owns the result. The three FFmpeg types share a class that learns its exact codec
// from the settings, so the type passed here must also be in the config.
VideoFramesEncoder* VideoFramesEncoder::createEncoder(VideoCodecType codecType) {
  switch (codecType.value()) {
    case VideoCodecType::VP9:
      return new VpxEncoder();
    case VideoCodecType::FFMPEG_H264:
    case VideoCodecType::FFMPEG_HEVC:
    case VideoCodecType::FFMPEG_VP9:
      return new FFMPEGEncoder();
    default:
      return nullptr;
  }
}

}  // namespace video_stream_kit_impl
