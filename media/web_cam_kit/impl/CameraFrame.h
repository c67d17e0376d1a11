#pragma once
#include <QList>
#include <QMetaType>

#include "media/video/AvVideoFrame.h"

class QDebug;

namespace web_cam_kit_impl {

// One way a device can capture; the default stands for no format.
class CameraFrameFormat {
 public:
  CameraFrameFormat() = default;
  CameraFrameFormat(const av_media_kit::VideoFrameFormat& videoFrameFormat, const av_media_kit::FrameRate& frameRate)
      : m_isNull(false), m_videoFrameFormat(videoFrameFormat), m_frameRate(frameRate) {}

  bool isNull() const { return m_isNull; }
  const av_media_kit::VideoFrameFormat& videoFrameFormat() const { return m_videoFrameFormat; }
  const av_media_kit::FrameRate& frameRate() const { return m_frameRate; }
  double aspectRatio() const;
  bool operator==(const CameraFrameFormat& other) const = default;

 private:
  bool m_isNull = true;
  av_media_kit::VideoFrameFormat m_videoFrameFormat;
  av_media_kit::FrameRate m_frameRate;
};

QDebug operator<<(QDebug debug, const CameraFrameFormat& format);

// A native picture made into a media-kit frame (the pixels copied, the transform applied).
class CameraFrame {
 public:
  CameraFrame() = default;
  bool isValid() const { return !m_videoFrame.isNull(); }

  static CameraFrame createFrom(const CameraFrameFormat& format, int planeCount, unsigned char** planeData,
                                const int* planeSizes, const int* bytesPerLine);
  static CameraFrame createFrom(const CameraFrameFormat& format, const av_media_kit::Transform& transform,
                                int planeCount, unsigned char** planeData, const int* planeSizes,
                                const int* bytesPerLine);
  // The monotonic reading of the picture's arrival is taken now.
  static CameraFrame createFrom(const CameraFrameFormat& format, const av_media_kit::Transform& transform,
                                long long timestampMs, int planeCount, unsigned char** planeData,
                                const int* planeSizes, const int* bytesPerLine);
  // With the arrival on both clocks (NativeCameraFrame): the time stamp in UTC milliseconds, and
  // the monotonic reading that the listeners are paced on.
  static CameraFrame createFrom(const CameraFrameFormat& format, const av_media_kit::Transform& transform,
                                long long timestampMs, long long monotonicMs, int planeCount,
                                unsigned char** planeData, const int* planeSizes, const int* bytesPerLine);

  av_media_kit::VideoFrame m_videoFrame;
};

}  // namespace web_cam_kit_impl

Q_DECLARE_METATYPE(web_cam_kit_impl::CameraFrameFormat)
