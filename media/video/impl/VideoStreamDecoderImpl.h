#pragma once
#include <QList>
#include <QMutex>
#include <QWaitCondition>

#include <memory>

#include "media/video/EncodedVideoFrame.h"
#include "media/video/VideoStreamDecoder.h"

class QThread;

namespace video_stream_kit_impl {

class VpxDecoder;

class VideoStreamDecoderImpl : public VideoStreamDecoder {
  Q_OBJECT

 public:
  static constexpr int MaxQueuedFrames = 20;

  explicit VideoStreamDecoderImpl(QObject* parent);
  ~VideoStreamDecoderImpl() override;

  bool isStarted() const override { return m_isStarted; }
  bool start() override;
  void stop() override;
  bool enqueueEncodedData(const EncodedVideoFrame& frame) override;

 private:
  void processEncodedFrames();
  void processEncodedFrame(const EncodedVideoFrame& frame);

  bool m_isStarted = false;
  QThread* m_workerThread = nullptr;
  // Worker thread only.
  std::unique_ptr<VpxDecoder> m_decoder;
  QMutex m_queueMutex;
  QWaitCondition m_queueCondition;
  QList<EncodedVideoFrame> m_encodedQueue;
  bool m_isInterrupted = false;
};

}  // namespace video_stream_kit_impl
