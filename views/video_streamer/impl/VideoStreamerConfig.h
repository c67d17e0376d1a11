#pragma once
// The camera streamer's settings of a profile (section "VideoStreamer"): which implementation
// streams, and the codec, rate and size of the experimental one. Stored numbers are kept as read;
// the accessors bring them into range.
#include <QSize>

#include "config/ConfigSectionBase.h"
#include "model_types/VideoCodingFormat.h"

namespace video_streamer_impl {

class VideoStreamerConfig : public ConfigSectionBase<VideoStreamerConfig> {
 public:
  static const QString ClassName;

  static constexpr int VideoFramesPerSecondMin = 1;
  static constexpr int VideoFramesPerSecondMax = 60;
  static constexpr int VideoFrameSizeNumberMin = 1;
  static constexpr int VideoFrameSizeNumberMax = 30;

  VideoStreamerConfig();

  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  bool onSubclassEquals(const ConfigSection& other) const override;

  bool operator==(const VideoStreamerConfig& other) const;
  bool operator!=(const VideoStreamerConfig& other) const { return !(*this == other); }

  int videoFramesPerSecond() const;
  void setVideoFramesPerSecond(int framesPerSecond);
  int videoFrameSizeNumber() const;
  void setVideoFrameSizeNumber(int sizeNumber);
  QSize videoFrameSize() const { return videoFrameSizeNumberToSize(m_videoFrameSizeNumber); }
  // 30n x 20n pixels for n brought into 1..30.
  static QSize videoFrameSizeNumberToSize(int sizeNumber);

  bool m_isUseNewVideoStreamer = false;
  VideoCodingFormat m_videoCodingFormat = VideoCodingFormat::H264;
  qint32 m_videoFramesPerSecond = 30;
  qint32 m_videoFrameSizeNumber = 10;
};

}  // namespace video_streamer_impl
