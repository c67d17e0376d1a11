#pragma once
// Raw pictures of the media kit: camera pictures and codec input and output. A VideoFrame shares
// immutable pixel data (VideoFrameData) in one of eight formats; every operation on the data
// (conversion, crop, scale, image) makes new data. Not the stream kit's VideoFrame.
#include <QImage>
#include <QMetaType>
#include <QRect>
#include <QSize>

#include <memory>
#include <vector>

class QDebug;

namespace av_media_kit {

class FrameRate {
 public:
  // The null rate: 0.001 frames per second, 1/1000.
  FrameRate() = default;
  explicit FrameRate(double framesPerSecond);
  FrameRate(double framesPerSecond, unsigned numerator, unsigned denominator);

  // Clamped to 0.001..1000 (NaN gives 0.001); numerator = rate x 1000, denominator 1000.
  static FrameRate createFrom(double framesPerSecond);
  // numerator / denominator, a 0 in either place counting as 1; both stored as given.
  static FrameRate createFrom(unsigned numerator, unsigned denominator);

  bool isNull() const { return m_isNull; }
  double framesPerSecond() const { return m_framesPerSecond; }
  unsigned numerator() const { return m_numerator; }
  unsigned denominator() const { return m_denominator; }
  double frameDurationInMillis() const { return 1000.0 / m_framesPerSecond; }

  bool operator==(const FrameRate& other) const;
  bool operator!=(const FrameRate& other) const { return !(*this == other); }
  // The rates alone.
  bool operator<(const FrameRate& other) const { return m_framesPerSecond < other.m_framesPerSecond; }
  bool operator>(const FrameRate& other) const { return m_framesPerSecond > other.m_framesPerSecond; }

 private:
  bool m_isNull = true;
  double m_framesPerSecond = 0.001;
  unsigned m_numerator = 1;
  unsigned m_denominator = 1000;
};

class Transform {
 public:
  enum RotateAngle : int { Rotate0 = 0, Rotate90 = 90, Rotate180 = 180, Rotate270 = 270 };

  Transform() = default;
  Transform(bool isMirrored, RotateAngle rotateAngle) : m_isMirrored(isMirrored), m_rotateAngle(rotateAngle) {}

  bool isMirrored() const { return m_isMirrored; }
  RotateAngle rotateAngle() const { return m_rotateAngle; }
  bool isNull() const { return !m_isMirrored && m_rotateAngle == Rotate0; }
  bool operator==(const Transform& other) const = default;

 private:
  bool m_isMirrored = false;
  RotateAngle m_rotateAngle = Rotate0;
};

class VideoFrameFormat {
 public:
  enum PixelFormat : int { Invalid = 0, RGB32 = 1, UYVY = 2, YUYV = 3, NV12 = 4, NV21 = 5, YUV420P = 6, JPEG = 7 };

  VideoFrameFormat() = default;
  VideoFrameFormat(PixelFormat pixelFormat, const QSize& frameSize) : m_pixelFormat(pixelFormat), m_frameSize(frameSize) {}

  PixelFormat pixelFormat() const { return m_pixelFormat; }
  const QSize& frameSize() const { return m_frameSize; }
  bool isValid() const;
  bool operator==(const VideoFrameFormat& other) const = default;

  // -1 (or -1 x -1) for a plane the format does not have.
  int planeCount() const;
  bool containsPlane(int plane) const { return plane >= 0 && plane < planeCount(); }
  int bytesPerLine(int plane) const;
  int linesPerPlane(int plane) const;
  int bytesPerPixel(int plane) const;
  QSize resolutionPerPlane(int plane) const;

  static QString debugName(PixelFormat pixelFormat);

 private:
  PixelFormat m_pixelFormat = Invalid;
  QSize m_frameSize{-1, -1};
};

class VideoFrameData;
using VideoFrameDataPtr = std::shared_ptr<const VideoFrameData>;

// Immutable pixels of one picture.
class VideoFrameData {
 public:
  virtual ~VideoFrameData() = default;
  virtual VideoFrameFormat videoFrameFormat() const = 0;
  virtual int dataSize() const = 0;
  virtual int bytesPerLine(int plane) const = 0;
  virtual int bytesPerPlane(int plane) const = 0;
  virtual const uchar* bits(int plane) const = 0;
  // Same size, another pixel format; null for JPEG or on failure.
  virtual VideoFrameDataPtr convertToFormat(const VideoFrameFormat& format) const = 0;
  // The rectangle aligned to even numbers; null outside the picture.
  virtual VideoFrameDataPtr crop(const QRect& rect) const = 0;
  // Box filter, size rounded down to even; UYVY and YUYV come out as NV12.
  virtual VideoFrameDataPtr scale(const QSize& size) const = 0;
  // Format_RGB32, made once and kept.
  virtual QImage toImage() const = 0;

  // Copies the planes (n is 1, with the planes one after another, or the format's plane count);
  // a transform rotates, then mirrors.
  static VideoFrameDataPtr createFrom(const VideoFrameFormat& format, int planeCount, const uchar* const planes[],
                                      const int planeSizes[], const int bytesPerLine[]);
  static VideoFrameDataPtr createFrom(const VideoFrameFormat& format, const Transform& transform,
                                      int planeCount, const uchar* const planes[], const int planeSizes[],
                                      const int bytesPerLine[]);
  // Format_RGB32, Format_ARGB32 or Format_ARGB32_Premultiplied; null otherwise.
  static VideoFrameDataPtr createFrom(const QImage& image);
  static VideoFrameDataPtr createFrom(const QImage& image, const Transform& transform);
};

class VideoFrame {
 public:
  VideoFrame() = default;
  VideoFrame(const VideoFrameDataPtr& videoFrameData, long long timestamp, bool isKeyFrame,
             long long monotonicCaptureMillis = -1)
      : m_isNull(false),
        m_videoFrameData(videoFrameData),
        m_videoFramePts(timestamp),
        m_isKeyVideoFrame(isKeyFrame),
        m_monotonicCaptureMillis(monotonicCaptureMillis) {}

  bool isNull() const { return m_isNull; }
  const VideoFrameDataPtr& videoFrameData() const { return m_videoFrameData; }
  VideoFrameFormat videoFrameFormat() const;
  // Camera pictures: capture time in UTC milliseconds; decoded pictures: the stream's time stamp.
  long long videoFramePts() const { return m_videoFramePts; }
  // Given to an encoder: force a key frame; decoded: it was one.
  bool isKeyVideoFrame() const { return m_isKeyVideoFrame; }
  // Camera pictures: when the picture arrived, on the monotonic clock (MonotonicClock.h). The time
  // between pictures is measured on it, since the capture time above follows the wall clock, and a
  // clock set back or ahead would stop a camera's listeners or let extra pictures through. -1 for
  // other pictures.
  long long monotonicCaptureMillis() const { return m_monotonicCaptureMillis; }
  // Shares the pixels; a null image without data.
  QImage toImage() const;

 private:
  bool m_isNull = true;
  VideoFrameDataPtr m_videoFrameData;
  long long m_videoFramePts = -1;
  bool m_isKeyVideoFrame = false;
  long long m_monotonicCaptureMillis = -1;
};

QDebug operator<<(QDebug debug, const FrameRate& rate);
QDebug operator<<(QDebug debug, const VideoFrameFormat& format);

}  // namespace av_media_kit

Q_DECLARE_METATYPE(av_media_kit::VideoFrame)
Q_DECLARE_METATYPE(std::vector<av_media_kit::VideoFrame>)
Q_DECLARE_METATYPE(av_media_kit::FrameRate)
