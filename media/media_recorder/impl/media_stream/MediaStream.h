#pragma once
// One audio or video track of a recording: its encoder, its track in the output file and its own
// encoding thread, fed through a bounded frame queue.
#include <QAtomicInt>
#include <QThread>

#include <atomic>
#include <memory>

#include "media/media_recorder/StreamConfig.h"
#include "media/media_recorder/impl/utils/ThreadSafeQueue.h"
#include "media/video/FfmpegToolkit.h"

struct AVFrame;
struct AVStream;

namespace media_recorder::media_recorder_impl {

class AudioQueue;
class MediaRecorderPrivate;

class MediaStream {
 public:
  enum InitState { Pending = 0, Initialized = 1, Failed = 2 };

  // Null when the configuration is invalid or of no known kind, or when the encoder does not open.
  static MediaStream* createStream(MediaRecorderPrivate* recorder, const StreamConfig& config);
  virtual ~MediaStream();

  bool isInitialized() const;
  int streamIndex() const;
  bool isAudioStream() const;
  bool isVideoStream() const;
  Rational streamTimeBase() const;
  void putNextFrame(MediaFramePtr frame);
  // Encodes what is still queued, ends the thread and drains the encoder into the sink.
  void flush();
  // Frames waiting for the encoding thread.
  int queuedFrameCount() const { return m_frameQueue.size(); }

 protected:
  MediaStream(MediaRecorderPrivate* recorder, const StreamConfig& config);
  virtual bool init() = 0;
  virtual bool checkInputFrame(const MediaFrame* frame) const = 0;
  virtual void processFrame(MediaFramePtr frame) = 0;
  // Called on the encoding thread once the queue is empty at the end.
  virtual void finishEncoding() {}
  void writeAvFrame(AVFrame* frame);
  bool createTrack();
  void setQueueBound(int bound) { m_frameQueue.setMaxSize(bound); }

  MediaRecorderPrivate* m_recorder;
  std::unique_ptr<StreamConfig> m_config;
  AVStream* m_stream = nullptr;
  ffmpeg_toolkit::AVCodecContextPtr m_codecContext;

 private:
  void startThread();
  void waitForInit() const;
  void encodingThreadProcedure();
  void stopThread(bool encodeQueued);

  ThreadSafeQueue<MediaFrame*> m_frameQueue;
  QThread* m_encodingThread = nullptr;
  QAtomicInt m_initState{Pending};
  std::atomic<bool> m_encodeQueuedAtStop{false};
};

class AudioStream : public MediaStream {
 public:
  AudioStream(MediaRecorderPrivate* recorder, const StreamConfig& config);
  ~AudioStream() override;
  const AudioStreamConfig* audioConfig() const { return dynamic_cast<const AudioStreamConfig*>(m_config.get()); }
  int samplesPerFrame() const { return m_samplesPerFrame; }

 protected:
  bool init() override;
  bool checkInputFrame(const MediaFrame* frame) const override;
  void processFrame(MediaFramePtr frame) override;
  void finishEncoding() override;

 private:
  void encodeChunk(MediaFramePtr chunk);

  std::unique_ptr<AudioQueue> m_audioQueue;
  int m_samplesPerFrame = -1;
  qint64 m_nextPts = 0;
};

class VideoStream : public MediaStream {
 public:
  VideoStream(MediaRecorderPrivate* recorder, const StreamConfig& config);
  ~VideoStream() override;
  const VideoStreamConfig* videoConfig() const { return dynamic_cast<const VideoStreamConfig*>(m_config.get()); }

 protected:
  bool init() override;
  bool checkInputFrame(const MediaFrame* frame) const override;
  void processFrame(MediaFramePtr frame) override;

 private:
  ffmpeg_toolkit::AVHWDeviceContextPtr m_hwDevice;
  qint64 m_nextPts = 0;
};

}  // namespace media_recorder::media_recorder_impl
