#include "media/video/impl/VideoStreamDecoderImpl.h"

#include <QDebug>
#include <QThread>

#include "media/video/VideoFrame.h"
#include "media/video/impl/VpxDecoder.h"

VideoStreamDecoder* VideoStreamDecoder::createImpl(QObject* parent) {
  return new video_stream_kit_impl::VideoStreamDecoderImpl(parent);
}

namespace video_stream_kit_impl {

VideoStreamDecoderImpl::VideoStreamDecoderImpl(QObject* parent) : VideoStreamDecoder(parent) {
  qRegisterMetaType<EncodedVideoFrame>();
  qRegisterMetaType<VideoFrame>();
}

VideoStreamDecoderImpl::~VideoStreamDecoderImpl() { stop(); }

bool VideoStreamDecoderImpl::start() {
  if (m_isStarted) return true;
  m_isStarted = true;
  {
    QMutexLocker locker(&m_queueMutex);
    m_isInterrupted = false;
  }
  m_workerThread = QThread::create([this] { processEncodedFrames(); });
  m_workerThread->setObjectName(QStringLiteral("VideoStreamDecoderWorkerThread"));
  m_workerThread->start(QThread::InheritPriority);
  return true;
}

void VideoStreamDecoderImpl::stop() {
  if (m_workerThread) {
    {
      QMutexLocker locker(&m_queueMutex);
      m_isInterrupted = true;
      m_encodedQueue.clear();
      m_queueCondition.wakeAll();
    }
    m_workerThread->wait();
    delete m_workerThread;
    m_workerThread = nullptr;
  }
  m_isStarted = false;
  m_decoder.reset();
}

bool VideoStreamDecoderImpl::enqueueEncodedData(const EncodedVideoFrame& frame) {
  if (!frame.isValid() || !m_isStarted) return false;
  QMutexLocker locker(&m_queueMutex);
  m_encodedQueue.append(frame);
  if (m_encodedQueue.size() > MaxQueuedFrames) {
    qCritical() << "Skipping encoded video frame:" << m_encodedQueue.first().toString();
    m_encodedQueue.removeFirst();
  }
  m_queueCondition.wakeOne();
  return true;
}

void VideoStreamDecoderImpl::processEncodedFrames() {
  QMutexLocker locker(&m_queueMutex);
  while (!m_isInterrupted) {
    if (m_encodedQueue.isEmpty()) {
      m_queueCondition.wait(&m_queueMutex);
      continue;
    }
    const EncodedVideoFrame frame = m_encodedQueue.takeFirst();
    locker.unlock();
    processEncodedFrame(frame);
    locker.relock();
  }
}

void VideoStreamDecoderImpl::processEncodedFrame(const EncodedVideoFrame& frame) {
  // Only VP9 scalable streams are decoded here; the other stream types have no decoder.
  if (frame.codecType() != VideoCodecType::VP9) {
    qCritical() << "Decoder is NULL";
    emit decodingError();
    return;
  }
  if (!m_decoder) m_decoder = std::make_unique<VpxDecoder>();
  if (!m_decoder->isValid()) {
    qCritical() << "Cannot decode frame data: decoder is invalid";
    emit decodingError();
    return;
  }
  QList<VideoFrame> pictures;
  if (!m_decoder->decodeFrame(frame, &pictures)) {
    emit decodingError();
    return;
  }
  for (const VideoFrame& picture : pictures) emit frameDecoded(picture);
}

}  // namespace video_stream_kit_impl
