/*
 * Turns native picture planes into media-kit frames and describes capture formats. The shorter
 * createFrom overloads fill in a default transform and the current clock readings and end in the
 * longest one, which does the checks and builds the frame. A refused picture comes back as a
 * default CameraFrame, so callers test isValid().
 */
#include "media/web_cam_kit/impl/CameraFrame.h"

#include <QDebug>

#include "core/time/MonotonicClock.h"
#include "core/time/UtcClock.h"

namespace web_cam_kit_impl {

double CameraFrameFormat::aspectRatio() const {
  const QSize size = m_videoFrameFormat.frameSize();
  // Height zero is excluded before the division. A result of 0.0 matches no real ratio, while 1280
  // x 720 gives about 1.78.
  if (m_isNull || size.width() < 0 || size.height() <= 0) return 0.0;
  return double(size.width()) / double(size.height());
}

QDebug operator<<(QDebug debug, const CameraFrameFormat& format) {
  // Restores the caller's spacing and quoting settings on return.
  QDebugStateSaver saver(debug);
  debug.nospace().noquote() << "CameraFrameFormat[" << format.videoFrameFormat()
                            << ", Frames per Second: " << format.frameRate().framesPerSecond() << "]";
  return debug;
}

CameraFrame CameraFrame::createFrom(const CameraFrameFormat& format, int planeCount, unsigned char** planeData,
                                    const int* planeSizes, const int* bytesPerLine) {
  return createFrom(format, av_media_kit::Transform(), planeCount, planeData, planeSizes, bytesPerLine);
}

CameraFrame CameraFrame::createFrom(const CameraFrameFormat& format, const av_media_kit::Transform& transform,
                                    int planeCount, unsigned char** planeData, const int* planeSizes,
                                    const int* bytesPerLine) {
  // UTC first, monotonic second: both are long long, so swapping them would still compile and
  // would upset the pacing of the listeners.
  return createFrom(format, transform, UtcClock::nowMillis(), MonotonicClock::nowMillis(), planeCount, planeData,
                    planeSizes, bytesPerLine);
}

CameraFrame CameraFrame::createFrom(const CameraFrameFormat& format, const av_media_kit::Transform& transform,
                                    long long timestampMs, int planeCount, unsigned char** planeData,
                                    const int* planeSizes, const int* bytesPerLine) {
  return createFrom(format, transform, timestampMs, MonotonicClock::nowMillis(), planeCount, planeData, planeSizes,
                    bytesPerLine);
}

CameraFrame CameraFrame::createFrom(const CameraFrameFormat& format, const av_media_kit::Transform& transform,
                                    long long timestampMs, long long monotonicMs, int planeCount,
                                    unsigned char** planeData, const int* planeSizes, const int* bytesPerLine) {
  const QSize size = format.videoFrameFormat().frameSize();
  // Both sides must be even: 640 x 480 passes, 641 x 480 is refused before any plane is read.
  if (size.width() % 2 != 0 || size.height() % 2 != 0) return CameraFrame();
  const av_media_kit::VideoFrameFormat videoFormat(format.videoFrameFormat().pixelFormat(), size);
  if (!videoFormat.isValid()) return CameraFrame();
  const av_media_kit::VideoFrameDataPtr data = av_media_kit::VideoFrameData::createFrom(
      videoFormat, transform, planeCount, const_cast<const uchar* const*>(planeData), planeSizes, bytesPerLine);
  if (!data) return CameraFrame();
  CameraFrame frame;
  // The UTC stamp becomes the frame's presentation time, and false marks it as no key frame.
  frame.m_videoFrame = av_media_kit::VideoFrame(data, timestampMs, false, monotonicMs);
  return frame;
}

}  // namespace web_cam_kit_impl
