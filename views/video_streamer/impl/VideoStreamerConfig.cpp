/*
 * Reads, writes, compares and limits the streamer settings. Reading and comparing work on the raw
 * stored numbers, while the getters and setters apply the limits.
 */
#include "views/video_streamer/impl/VideoStreamerConfig.h"

namespace video_streamer_impl {

namespace {
// These keys are the stored form: after renaming one, a value saved under the old key is no longer
// found and the default applies.
const QString kUseNewVideoStreamerKey = QStringLiteral("m_isUseNewVideoStreamer");
const QString kVideoCodingFormatKey = QStringLiteral("m_videoCodingFormat");
const QString kVideoFramesPerSecondKey = QStringLiteral("m_videoFramesPerSecond");
const QString kVideoFrameSizeNumberKey = QStringLiteral("m_videoFrameSizeNumber");
}  // namespace

const QString VideoStreamerConfig::ClassName = QStringLiteral("VideoStreamerConfig");

// Reading from empty options yields the defaults, so those in fromOpts() decide and the
// initializers in the class should agree with them.
VideoStreamerConfig::VideoStreamerConfig() : ConfigSectionBase(QStringLiteral("VideoStreamer")) { fromOpts(Opts()); }

Opts VideoStreamerConfig::toOpts() const {
  Opts opts;
  opts.putBool(kUseNewVideoStreamerKey, m_isUseNewVideoStreamer);
  opts.putInt8(kVideoCodingFormatKey, m_videoCodingFormat.value());
  opts.putInt32(kVideoFramesPerSecondKey, m_videoFramesPerSecond);
  opts.putInt32(kVideoFrameSizeNumberKey, m_videoFrameSizeNumber);
  return opts;
}

void VideoStreamerConfig::fromOpts(const Opts& opts) {
  m_isUseNewVideoStreamer = opts.getBool(kUseNewVideoStreamerKey, false);
  m_videoCodingFormat = VideoCodingFormat::fromInt(opts.getInt8(kVideoCodingFormatKey, VideoCodingFormat::H264));
  m_videoFramesPerSecond = opts.getInt32(kVideoFramesPerSecondKey, 30);
  m_videoFrameSizeNumber = opts.getInt32(kVideoFrameSizeNumberKey, 10);
}

// The cast is unchecked and needs a section of this same class.
bool VideoStreamerConfig::onSubclassEquals(const ConfigSection& other) const {
  return *this == static_cast<const VideoStreamerConfig&>(other);
}

// Compares the stored numbers, not the limited ones: rates of 75 and 60 count as different
// although both stream at 60. VideoStreamer relies on this to notice changes.
bool VideoStreamerConfig::operator==(const VideoStreamerConfig& other) const {
  return m_isUseNewVideoStreamer == other.m_isUseNewVideoStreamer &&
         m_videoCodingFormat == other.m_videoCodingFormat &&
         m_videoFramesPerSecond == other.m_videoFramesPerSecond &&
         m_videoFrameSizeNumber == other.m_videoFrameSizeNumber;
}

int VideoStreamerConfig::videoFramesPerSecond() const {
  // A stored 0 gives 1 and a stored 90 gives 60; the stored value itself stays as it is.
  return qBound(VideoFramesPerSecondMin, int(m_videoFramesPerSecond), VideoFramesPerSecondMax);
}

void VideoStreamerConfig::setVideoFramesPerSecond(int framesPerSecond) {
  m_videoFramesPerSecond = qBound(VideoFramesPerSecondMin, framesPerSecond, VideoFramesPerSecondMax);
}

int VideoStreamerConfig::videoFrameSizeNumber() const {
  return qBound(VideoFrameSizeNumberMin, int(m_videoFrameSizeNumber), VideoFrameSizeNumberMax);
}

void VideoStreamerConfig::setVideoFrameSizeNumber(int sizeNumber) {
  m_videoFrameSizeNumber = qBound(VideoFrameSizeNumberMin, sizeNumber, VideoFrameSizeNumberMax);
}

QSize VideoStreamerConfig::videoFrameSizeNumberToSize(int sizeNumber) {
  // Limiting comes before multiplying: 10 gives 300 x 200, while 40 becomes 30 and gives 900 x
  // 600. The products are whole numbers, so adding 0.5 does not change them.
  const int n = qBound(VideoFrameSizeNumberMin, sizeNumber, VideoFrameSizeNumberMax);
  return QSize(int(30.0 * n + 0.5), int(20.0 * n + 0.5));
}

}  // namespace video_streamer_impl
