#pragma once
// Raw audio blocks and pictures as thin objects around one FFmpeg frame each. Copies share the
// sample or pixel buffers; every change first makes the changed frame's buffers its own.
#include <QByteArray>
#include <QList>
#include <QMargins>
#include <QMetaType>

#include "media/media_recorder/MediaFormats.h"

struct AVFrame;
class QImage;
class QVideoFrame;

namespace media_recorder {

class MediaFrame {
 public:
  virtual ~MediaFrame();
  // A new frame of the same type sharing this one's buffers; the caller owns it.
  virtual MediaFrame* clone() const = 0;

  bool isAudioFrame() const;
  bool isVideoFrame() const;
  int planesCount() const;
  QList<const void*> constPlanesData() const;
  QList<void*> planesData();
  const void* constPlaneData(int index) const;
  void* planeData(int index);
  QList<int> planeLineSizes() const;
  int planeLineSize(int index) const;

  Rational timeBase() const;
  // Rescales a positive presentation time and duration to the new base (a duration stays >= 1).
  void setTimeBase(const Rational& timeBase);
  qint64 presentationTime() const;
  void setPresentationTime(qint64 value);
  qint64 presentationDuration() const;
  void setPresentationDuration(qint64 value);

  // Copies shared buffers so that this frame can be written.
  void detach();
  AVFrame* avFrame() const { return m_frame; }

 protected:
  MediaFrame();
  explicit MediaFrame(AVFrame* frame) : m_frame(frame) {}
  MediaFrame(const MediaFrame&) = delete;
  MediaFrame& operator=(const MediaFrame&) = delete;

  AVFrame* m_frame;
};

class AudioFrame : public MediaFrame {
 public:
  AudioFrame(const AudioFormat& format, int sampleCount);
  ~AudioFrame() override = default;

  // Null, logged, for an invalid format or a count below 1; the samples are not initialised.
  static AudioFrame* create(const AudioFormat& format, int sampleCount);
  // One array per plane, all of one size; null, logged, otherwise.
  static AudioFrame* create(const AudioFormat& format, const QList<QByteArray>& planes);
  AudioFrame* clone() const override;

  AudioFormat audioFormat() const;
  SampleFormat sampleFormat() const;
  ChannelLayout channelLayout() const;
  int sampleRate() const;
  int sampleCount() const;
  qint64 durationMicroSecs() const;

 private:
  explicit AudioFrame(AVFrame* frame) : MediaFrame(frame) {}
};

class VideoFrame : public MediaFrame {
 public:
  explicit VideoFrame(const VideoFormat& format);
  ~VideoFrame() override = default;

  // Null, logged, for an invalid format; the pixels are not initialised.
  static VideoFrame* create(const VideoFormat& format);
  static VideoFrame* create(const QImage& image, const Rational& frameRate);
  static VideoFrame* create(const QVideoFrame& videoFrame, const Rational& frameRate);
  VideoFrame* clone() const override;

  int width() const;
  int height() const;
  QSize frameSize() const;
  Rational frameRate() const { return m_frameRate; }
  Rational aspectRatio() const;
  PixelFormat pixelFormat() const;
  VideoFormat videoFormat() const;
  bool isKeyFrame() const;
  void setKeyFrame(bool value);
  QMargins cropping() const;
  void setCropping(const QMargins& margins);
  qint64 durationMicroSecs() const;
  // A converted copy (a sharing one for the frame's own format); null, logged, on failure.
  VideoFrame* toFormat(PixelFormat format) const;

 private:
  VideoFrame(AVFrame* frame, const Rational& frameRate) : MediaFrame(frame), m_frameRate(frameRate) {}

  Rational m_frameRate;
};

// The owning handle in which frames travel; copying clones (the buffers stay shared).
class MediaFramePtr {
 public:
  MediaFramePtr() = default;
  explicit MediaFramePtr(MediaFrame* frame) : m_frame(frame) {}
  MediaFramePtr(const MediaFramePtr& other);
  MediaFramePtr& operator=(const MediaFramePtr& other);
  MediaFramePtr(MediaFramePtr&& other) noexcept : m_frame(other.m_frame) { other.m_frame = nullptr; }
  MediaFramePtr& operator=(MediaFramePtr&& other) noexcept;
  ~MediaFramePtr();

  MediaFrame* take();
  void reset(MediaFrame* frame = nullptr);
  MediaFrame* get() const { return m_frame; }
  MediaFrame* operator->() const { return m_frame; }
  MediaFrame& operator*() const { return *m_frame; }
  explicit operator bool() const { return m_frame != nullptr; }
  bool isNull() const { return m_frame == nullptr; }

 private:
  MediaFrame* m_frame = nullptr;
};

}  // namespace media_recorder

Q_DECLARE_METATYPE(media_recorder::MediaFramePtr)
