/*
 * Declares the stream encoder that hands frames from its callers to one worker thread and keeps
 * the queue and the encoder under separate locks.
 */
#pragma once
#include <QList>
#include <QMutex>
#include <QWaitCondition>

#include <memory>

#include "media/video/VideoFrame.h"
#include "media/video/VideoStreamEncoder.h"
#include "media/video/impl/WorkkerThread.h"

namespace video_stream_kit_impl {

class VideoFramesEncoder;

class VideoStreamEncoderImpl : public VideoStreamEncoder {
  Q_OBJECT

 public:
  static constexpr int MaxQueuedFrames = 20;

  explicit VideoStreamEncoderImpl(QObject* parent);
  ~VideoStreamEncoderImpl() override;

  bool isStarted() const override { return m_isStarted; }
  VideoStreamEncoderConfig config() const override { return m_config; }
  bool setConfig(const VideoStreamEncoderConfig& config) override;

 public slots:
  bool start() override;
  void stop() override;
  bool enqueueFrame(const VideoFrame& frame) override;
  void forceKeyFrame() override;

 private:
  static void workerThreadFn(VideoStreamEncoderImpl* self);
  bool updateEncoderConfig();
  void processFrames();
  void processFrame(const VideoFrame& frame);
  void finishWorkerThread();

  bool m_isStarted = false;
  // Null while no worker runs; finishWorkerThread joins and deletes it.
  WorkkerThread<VideoStreamEncoderImpl>* m_workerThread = nullptr;
  // Can be changed while stopped; start then applies it.
  VideoStreamEncoderConfig m_config;
  // Guards m_encoder, which is configured by callers and used by the worker.
  QMutex m_encoderMutex;
  std::unique_ptr<VideoFramesEncoder> m_encoder;
  // Guards m_frameQueue and is the mutex m_queueCondition waits with.
  QMutex m_queueMutex;
  QWaitCondition m_queueCondition;
  QList<VideoFrame> m_frameQueue;
};

}  // namespace video_stream_kit_impl
