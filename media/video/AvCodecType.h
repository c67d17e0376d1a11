#pragma once
// The codecs of the media kit; the numbers are those of the protocol's video coding formats.
#include <QMetaType>
#include <QSize>

#include "media/video/AvVideoFrame.h"

namespace av_media_kit {

enum class CodecType : int {
  Undefined = 0,
  H264 = 1,
  H265 = 2,
  VP9 = 3,
  AV1 = 4,
};

// Encoder settings; the bit rate counts KiB per second (1 unit = 8192 bits per second). Null
// settings make a codec context a decoder.
class VideoEncoderConfig {
 public:
  enum class ContentMotionHint : int { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };

  VideoEncoderConfig() = default;
  VideoEncoderConfig(int framesPerSecond, const QSize& frameSize, VideoFrameFormat::PixelFormat pixelFormat,
                     long long averageBitRate, int maxBFrames, int gopSize);
  VideoEncoderConfig(int framesPerSecond, const QSize& frameSize);
  VideoEncoderConfig(int framesPerSecond, const QSize& frameSize, VideoFrameFormat::PixelFormat pixelFormat);

  // 30 frames per second, 1280 x 720, 625 KiB/s.
  static const VideoEncoderConfig& defaultConfig();
  static long long averageBitRateHint(CodecType codecType, int framesPerSecond, const QSize& frameSize,
                                      ContentMotionHint motion);

  bool isNull() const { return m_isNull; }
  int framesPerSecond() const { return m_framesPerSecond; }
  const QSize& frameSize() const { return m_frameSize; }
  VideoFrameFormat::PixelFormat pixelFormat() const { return m_pixelFormat; }
  long long averageBitRate() const { return m_averageBitRate; }
  int maxBFrames() const { return m_maxBFrames; }
  int gopSize() const { return m_gopSize; }

 private:
  bool m_isNull = true;
  int m_framesPerSecond = 0;
  QSize m_frameSize{-1, -1};
  VideoFrameFormat::PixelFormat m_pixelFormat = VideoFrameFormat::Invalid;
  long long m_averageBitRate = 0;
  int m_maxBFrames = 0;
  int m_gopSize = 0;
};

}  // namespace av_media_kit

Q_DECLARE_METATYPE(av_media_kit::VideoEncoderConfig)
