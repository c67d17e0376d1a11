/*
 * Builds encoder settings with usable minimums and estimates bit rates from picture size, frame
 * rate, motion and codec. The shorter constructors fill the gaps from defaultConfig() and delegate
 * to the full one, where all clamping is done. Rates are in units of 1024 bytes per second, which
 * setupEncoder turns back into bits.
 */
#include <cmath>

#include "media/video/AvCodecType.h"

namespace av_media_kit {

namespace {

// Multiplies the estimate in averageBitRateHint; a hint not listed counts as 1.0.
double motionFactorOf(VideoEncoderConfig::ContentMotionHint motion) {
  switch (motion) {
    case VideoEncoderConfig::ContentMotionHint::Medium:
      return 1.5;
    case VideoEncoderConfig::ContentMotionHint::High:
      return 2.0;
    case VideoEncoderConfig::ContentMotionHint::VeryHigh:
      return 4.0;
    default:
      return 1.0;
  }
}

}  // namespace

// Frame rate and both sides of the size become at least 1, and negative B-frame or GOP values
// become 0.
VideoEncoderConfig::VideoEncoderConfig(int framesPerSecond, const QSize& frameSize,
                                       VideoFrameFormat::PixelFormat pixelFormat, long long averageBitRate,
                                       int maxBFrames, int gopSize)
    : m_isNull(false),
      m_framesPerSecond(std::max(framesPerSecond, 1)),
      m_frameSize(std::max(frameSize.width(), 1), std::max(frameSize.height(), 1)),
      m_pixelFormat(pixelFormat),
      m_maxBFrames(maxBFrames > 0 ? maxBFrames : 0),
      m_gopSize(gopSize > 0 ? gopSize : 0) {
  // Uses the clamped members, not the arguments. Without a positive rate, 30 fps at 1280x720 gives
  // 27,648,000 pixels per second and, after truncation, 472.
  const int pixelsPerSecond = m_framesPerSecond * m_frameSize.width() * m_frameSize.height();
  m_averageBitRate = averageBitRate > 0 ? averageBitRate
                                        : (long long)(double(pixelsPerSecond) * 0.07 * 2 * (1.0 / 1024) * 0.125);
}

// The default rate of 625 is positive, so it is used whatever the frame size, and the estimate
// does not run.
VideoEncoderConfig::VideoEncoderConfig(int framesPerSecond, const QSize& frameSize)
    : VideoEncoderConfig(framesPerSecond, frameSize, defaultConfig().pixelFormat(), defaultConfig().averageBitRate(),
                         defaultConfig().maxBFrames(), defaultConfig().gopSize()) {}

VideoEncoderConfig::VideoEncoderConfig(int framesPerSecond, const QSize& frameSize,
                                       VideoFrameFormat::PixelFormat pixelFormat)
    : VideoEncoderConfig(framesPerSecond, frameSize, pixelFormat, defaultConfig().averageBitRate(),
                         defaultConfig().maxBFrames(), defaultConfig().gopSize()) {}

const VideoEncoderConfig& VideoEncoderConfig::defaultConfig() {
  // Has to call the full constructor: the shorter ones call defaultConfig() and would re-enter
  // this initialization.
  static const VideoEncoderConfig config(30, QSize(1280, 720), VideoFrameFormat::Invalid, 625, 0, 0);
  return config;
}

long long VideoEncoderConfig::averageBitRateHint(CodecType codecType, int framesPerSecond, const QSize& frameSize,
                                                 ContentMotionHint motion) {
  const double codecFactor = codecType == CodecType::H265 ? 0.9
                             : codecType == CodecType::VP9 ? 0.85
                             : codecType == CodecType::AV1 ? 0.75
                                                           : 1.0;
  const int pixelsPerSecond = framesPerSecond * frameSize.width() * frameSize.height();
  // For H265 at 30 fps, 1280x720 and High motion this is 0.9 * 472.5, cut to 425.
  return (long long)(codecFactor * ((double(pixelsPerSecond) * 0.07) * motionFactorOf(motion) * (1.0 / 1024) * 0.125));
}

}  // namespace av_media_kit
