#pragma once
// The codec behind a stream encoder, and its settings in codec terms (frames instead of
// milliseconds, a rate as a fraction).
#include <QList>
#include <QSize>
#include <QString>

#include "media/video/VideoCodecType.h"
#include "media/video/impl/StreamFrameRate.h"

class EncodedVideoFrame;
class QDebug;
class VideoFrame;

namespace video_stream_kit_impl {

enum class EncoderResult : int { Ok = 0, Error = -1, NoFrames = -2 };
using DecoderResult = EncoderResult;

class VideoFramesEncoderConfig {
 public:
  static constexpr unsigned NoFixedKeyFrameDistance = 4294967295u;

  VideoFramesEncoderConfig() = default;
  VideoFramesEncoderConfig(VideoCodecType codecType, const QSize& frameSize, const FrameRate& frameRate,
                           unsigned targetBitrate, unsigned keyFrameDistance, bool isSvcEnabled,
                           bool tuneForScreenSharing)
      : m_codecType(codecType),
        m_frameSize(frameSize),
        m_frameRate(frameRate),
        m_targetBitrate(targetBitrate),
        m_keyFrameDistance(keyFrameDistance),
        m_isSvcEnabled(isSvcEnabled),
        m_tuneForScreenSharing(tuneForScreenSharing),
        m_isNull(false) {}

  VideoCodecType codecType() const { return m_codecType; }
  const QSize& frameSize() const { return m_frameSize; }
  const FrameRate& frameRate() const { return m_frameRate; }
  unsigned targetBitrate() const { return m_targetBitrate; }
  unsigned keyFrameDistance() const { return m_keyFrameDistance; }
  bool isSvcEnabled() const { return m_isSvcEnabled; }
  bool tuneForScreenSharing() const { return m_tuneForScreenSharing; }
  bool isNull() const { return m_isNull; }

  // Every field but the null flag.
  bool operator==(const VideoFramesEncoderConfig& other) const;
  bool operator!=(const VideoFramesEncoderConfig& other) const { return !(*this == other); }
  QString toString() const;

 private:
  VideoCodecType m_codecType;
  QSize m_frameSize{-1, -1};
  FrameRate m_frameRate;
  unsigned m_targetBitrate = 0;
  unsigned m_keyFrameDistance = 0;
  bool m_isSvcEnabled = false;
  bool m_tuneForScreenSharing = false;
  bool m_isNull = true;
};

QDebug operator<<(QDebug debug, const VideoFramesEncoderConfig& config);

class VideoFramesEncoder {
 public:
  virtual ~VideoFramesEncoder() = default;
  virtual bool isValid() const = 0;
  virtual VideoCodecType codecType() const = 0;
  // (Re)creates the codec; true at once when the settings equal the current ones.
  virtual bool configure(const VideoFramesEncoderConfig& config) = 0;
  virtual VideoFramesEncoderConfig config() const = 0;
  virtual void forceKeyFrame() = 0;
  // Clears out, encodes one picture and appends what the library hands back during the call.
  virtual EncoderResult encodeFrame(const VideoFrame& frame, QList<EncodedVideoFrame>* out) = 0;

  // Null for None and unknown types.
  static VideoFramesEncoder* createEncoder(VideoCodecType codecType);
};

}  // namespace video_stream_kit_impl
