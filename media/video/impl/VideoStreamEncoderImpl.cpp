/*
 * Encodes video frames on a worker thread. enqueueFrame puts frames into a bounded queue,
 * processFrames takes them out one by one, and processFrame runs the encoder and emits
 * frameEncoded for each result. m_queueMutex guards the queue and m_encoderMutex the encoder, and
 * the two are never held together, so a slow encode does not block enqueueFrame. The worker does
 * not touch m_config, m_isStarted or m_workerThread, which have no lock and belong to the thread
 * that calls the public methods.
 */
#include "media/video/impl/VideoStreamEncoderImpl.h"

#include <QDebug>

#include "media/video/EncodedVideoFrame.h"
#include "media/video/impl/VideoFramesEncoder.h"

VideoStreamEncoder* VideoStreamEncoder::createImpl(QObject* parent) {
  return new video_stream_kit_impl::VideoStreamEncoderImpl(parent);
}

namespace video_stream_kit_impl {

VideoStreamEncoderImpl::VideoStreamEncoderImpl(QObject* parent)
    : VideoStreamEncoder(parent), m_config(VideoCodecType::VP9, QSize(480, 360), 15.0, 512, 2000, true, false) {
  // frameEncoded is emitted on the worker thread, and a queued connection can only carry
  // registered types.
  qRegisterMetaType<VideoFrame>();
  qRegisterMetaType<EncodedVideoFrame>();
}

VideoStreamEncoderImpl::~VideoStreamEncoderImpl() { finishWorkerThread(); }

bool VideoStreamEncoderImpl::updateEncoderConfig() {
  const FrameRate rate = FrameRate::fromDouble(m_config.frameRate());
  const unsigned keyFrameDistance =
      m_config.keyFrameDistanceMs() >= 0
          ? unsigned(rate.keyFrameDistanceFromMilliseconds(double(m_config.keyFrameDistanceMs())))
          : VideoFramesEncoderConfig::NoFixedKeyFrameDistance;
  const VideoFramesEncoderConfig settings(m_config.codecType(), m_config.frameSize(), rate, m_config.targetBitrate(),
                                          keyFrameDistance, m_config.isSvcEnabled(), m_config.tuneForScreenSharing());
  QMutexLocker locker(&m_encoderMutex);
  // The encoder object is kept when only its settings change; another codec type needs a new one.
  if (!m_encoder || m_encoder->codecType() != settings.codecType())
    m_encoder.reset(VideoFramesEncoder::createEncoder(settings.codecType()));
  if (!m_encoder) return false;
  return m_encoder->configure(settings);
}

bool VideoStreamEncoderImpl::setConfig(const VideoStreamEncoderConfig& config) {
  if (!config.isValid()) {
    qCritical() << "Invalid config:" << config;
    return false;
  }
  if (config == m_config) return true;
  m_config = config;
  if (!m_isStarted) return true;
  {
    QMutexLocker locker(&m_queueMutex);
    // Frames queued before the change are dropped instead of being encoded with the new settings.
    m_frameQueue.clear();
  }
  if (!updateEncoderConfig()) {
    qCritical() << "Failed to configure encoder with config:" << config;
    return false;
  }
  return true;
}

bool VideoStreamEncoderImpl::start() {
  if (m_isStarted) return true;
  if (!updateEncoderConfig()) {
    QMutexLocker locker(&m_encoderMutex);
    m_encoder.reset();
    return false;
  }
  m_isStarted = true;
  m_workerThread = new WorkkerThread<VideoStreamEncoderImpl>(&VideoStreamEncoderImpl::workerThreadFn, this);
  m_workerThread->setObjectName(QStringLiteral("VideoStreamEncoderWorkerThread"));
  m_workerThread->start(QThread::InheritPriority);
  return true;
}

void VideoStreamEncoderImpl::stop() {
  finishWorkerThread();
  m_isStarted = false;
  QMutexLocker locker(&m_encoderMutex);
  m_encoder.reset();
}

bool VideoStreamEncoderImpl::enqueueFrame(const VideoFrame& frame) {
  if (!frame.isValid() || !m_isStarted) return false;
  QMutexLocker locker(&m_queueMutex);
  m_frameQueue.append(frame);
  // The 21st waiting frame pushes out the oldest one, so the backlog stays bounded. The call still
  // returns true, as the new frame was taken.
  if (m_frameQueue.size() > MaxQueuedFrames) {
    qCritical() << "Skipping video frame:" << m_frameQueue.first();
    m_frameQueue.removeFirst();
  }
  m_queueCondition.wakeOne();
  return true;
}

void VideoStreamEncoderImpl::forceKeyFrame() {
  QMutexLocker locker(&m_encoderMutex);
  if (m_encoder) m_encoder->forceKeyFrame();
}

void VideoStreamEncoderImpl::workerThreadFn(VideoStreamEncoderImpl* self) { self->processFrames(); }

void VideoStreamEncoderImpl::processFrames() {
  QMutexLocker locker(&m_queueMutex);
  for (;;) {
    if (QThread::currentThread()->isInterruptionRequested()) break;
    if (m_frameQueue.isEmpty()) {
      // Waiting releases the mutex. After any wake-up, spurious ones included, the loop checks
      // interruption and the queue again.
      m_queueCondition.wait(&m_queueMutex);
      continue;
    }
    const VideoFrame frame = m_frameQueue.takeFirst();
    locker.unlock();
    processFrame(frame);
    locker.relock();
  }
}

void VideoStreamEncoderImpl::processFrame(const VideoFrame& frame) {
  if (!frame.isValid()) return;
  QList<EncodedVideoFrame> encoded;
  {
    QMutexLocker locker(&m_encoderMutex);
    if (!m_encoder || !m_encoder->isValid()) {
      qCritical() << "Cannot encode frame: invalid encoder";
      return;
    }
    m_encoder->encodeFrame(frame, &encoded);
  }
  // Emitted after m_encoderMutex is released, so a directly connected slot can call forceKeyFrame
  // without a deadlock.
  for (const EncodedVideoFrame& encodedFrame : encoded) emit frameEncoded(encodedFrame);
}

void VideoStreamEncoderImpl::finishWorkerThread() {
  if (!m_workerThread) return;
  // The flag is set before the mutex is taken, and the worker tests it with the mutex held. So the
  // worker either sees the flag or is already waiting when wakeAll comes, and wait() does not hang
  // on a missed wake-up.
  m_workerThread->requestInterruption();
  {
    QMutexLocker locker(&m_queueMutex);
    m_frameQueue.clear();
    m_queueCondition.wakeAll();
  }
  m_workerThread->wait();
  delete m_workerThread;
  m_workerThread = nullptr;
}

}  // namespace video_stream_kit_impl

#include "media/video/impl/moc_VideoStreamEncoderImpl.cpp"
#include "media/video/moc_VideoStreamEncoder.cpp"
