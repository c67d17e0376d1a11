/*
 * Declares a stream decoder that runs a worker thread of its own, with a mutex, a wait condition
 * and a list of encoded frames as the state for handing work to it.
 */
#pragma once
#include <QList>
#include <QMutex>
#include <QWaitCondition>

#include <memory>

#include "media/video/EncodedVideoFrame.h"
#include "media/video/VideoStreamDecoder.h"
#include "media/video/impl/WorkkerThread.h"

namespace video_stream_kit_impl {

class VideoFramesDecoder;

class VideoStreamDecoderImpl : public VideoStreamDecoder {
  Q_OBJECT

 public:
  static constexpr int MaxQueuedFrames = 20;

  explicit VideoStreamDecoderImpl(QObject* parent);
  // VideoFramesDecoder is only forward declared here, so the destructor needs a definition where
  // that type is complete for unique_ptr to delete it.
  ~VideoStreamDecoderImpl() override;

  bool isStarted() const override { return m_isStarted; }

 public slots:
  bool start() override;
  void stop() override;
  bool enqueueEncodedData(const EncodedVideoFrame& frame) override;

 private:
  static void workerThreadFn(VideoStreamDecoderImpl* self);
  void processEncodedFrames();
  void processEncodedFrame(const EncodedVideoFrame& frame);
  void finishWorkerThread();

  bool m_isStarted = false;
  WorkkerThread<VideoStreamDecoderImpl>* m_workerThread = nullptr;
  // Worker thread only.
  std::unique_ptr<VideoFramesDecoder> m_decoder;
  QMutex m_queueMutex;
  QWaitCondition m_queueCondition;
  QList<EncodedVideoFrame> m_encodedQueue;
};

}  // namespace video_stream_kit_impl
