/*
 * Decodes a stream on a worker thread. Callers put frames in a bounded queue under m_queueMutex;
 * the worker takes them out one at a time, decodes them with the mutex released and emits the
 * pictures or an error. The decoder belongs to the worker while it runs, so stop() ends the thread
 * before touching it.
 */
#include "media/video/impl/VideoStreamDecoderImpl.h"

#include <QDebug>
#include <QThread>

#include "media/video/VideoFrame.h"
#include "media/video/impl/VideoFramesDecoder.h"

VideoStreamDecoder* VideoStreamDecoder::createImpl(QObject* parent) {
  return new video_stream_kit_impl::VideoStreamDecoderImpl(parent);
}

namespace video_stream_kit_impl {

VideoStreamDecoderImpl::VideoStreamDecoderImpl(QObject* parent) : VideoStreamDecoder(parent) {
  // Queued signals between threads need their argument types registered.
  qRegisterMetaType<EncodedVideoFrame>();
  qRegisterMetaType<VideoFrame>();
}

VideoStreamDecoderImpl::~VideoStreamDecoderImpl() { stop(); }

bool VideoStreamDecoderImpl::start() {
  if (m_isStarted) return true;
  m_isStarted = true;
  m_workerThread = new WorkkerThread<VideoStreamDecoderImpl>(&VideoStreamDecoderImpl::workerThreadFn, this);
  m_workerThread->setObjectName(QStringLiteral("VideoStreamDecoderWorkerThread"));
  m_workerThread->start(QThread::InheritPriority);
  return true;
}

void VideoStreamDecoderImpl::finishWorkerThread() {
  if (!m_workerThread) return;
  // The flag is set before the wake. The worker tests it under the mutex and holds that until it
  // waits, so it either sees the flag or is already waiting and gets woken.
  m_workerThread->requestInterruption();
  {
    QMutexLocker locker(&m_queueMutex);
    m_encodedQueue.clear();
    m_queueCondition.wakeAll();
  }
  // The mutex must be free by now, because the worker takes it again before it can leave its loop.
  m_workerThread->wait();
  delete m_workerThread;
  m_workerThread = nullptr;
}

void VideoStreamDecoderImpl::stop() {
  finishWorkerThread();
  m_isStarted = false;
  m_decoder.reset();
}

bool VideoStreamDecoderImpl::enqueueEncodedData(const EncodedVideoFrame& frame) {
  if (!frame.isValid() || !m_isStarted) return false;
  QMutexLocker locker(&m_queueMutex);
  m_encodedQueue.append(frame);
  // When the queue is full the oldest frame goes, which bounds the delay; the new one is still
  // accepted and true returned.
  if (m_encodedQueue.size() > MaxQueuedFrames) {
    qCritical() << "Skipping encoded video frame:" << m_encodedQueue.first();
    m_encodedQueue.removeFirst();
  }
  m_queueCondition.wakeOne();
  return true;
}

void VideoStreamDecoderImpl::workerThreadFn(VideoStreamDecoderImpl* self) { self->processEncodedFrames(); }

void VideoStreamDecoderImpl::processEncodedFrames() {
  QMutexLocker locker(&m_queueMutex);
  for (;;) {
    if (QThread::currentThread()->isInterruptionRequested()) break;
    if (m_encodedQueue.isEmpty()) {
      m_queueCondition.wait(&m_queueMutex);
      // Going round again retests both the interruption and the queue, since a wake alone promises
      // neither.
      continue;
    }
    const EncodedVideoFrame frame = m_encodedQueue.takeFirst();
    locker.unlock();
    processEncodedFrame(frame);
    locker.relock();
  }
}

void VideoStreamDecoderImpl::processEncodedFrame(const EncodedVideoFrame& frame) {
  // The decoder is kept between frames because later frames build on earlier ones; a change of
  // codec type replaces it.
  if (!m_decoder || m_decoder->codecType() != frame.codecType())
    m_decoder.reset(VideoFramesDecoder::createDecoder(frame.codecType()));
  if (!m_decoder) {
    qCritical() << "Decoder is NULL";
    emit decodingError();
    return;
  }
  if (!m_decoder->isValid()) {
    qCritical() << "Cannot decode frame data: decoder is invalid";
    emit decodingError();
    return;
  }
  QList<VideoFrame> pictures;
  if (m_decoder->decodeFrame(frame, &pictures) == DecoderResult::Error) {
    emit decodingError();
    return;
  }
  for (const VideoFrame& picture : pictures) emit frameDecoded(picture);
}

}  // namespace video_stream_kit_impl

#include "media/video/impl/moc_VideoStreamDecoderImpl.cpp"
#include "media/video/moc_VideoStreamDecoder.cpp"
