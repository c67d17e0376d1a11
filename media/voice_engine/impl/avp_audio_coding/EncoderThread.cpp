/*
 * Runs an AudioEncoder on its own thread, fed by a bounded queue. Callers add frames under one
 * mutex, and a timer in the thread's event loop takes them out, encodes them and emits the
 * packets. A second mutex with a wait condition carries the start result from run back to
 * startThread. The encoder is created and destroyed inside run, so it lives exactly as long as one
 * run.
 */
#include "media/voice_engine/impl/avp_audio_coding/EncoderThread.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QTimer>

#include "media/voice_engine/impl/avp_audio_coding/AudioEncoder.h"

namespace avp_audio_coding {

EncoderThread::EncoderThread() : QThread(nullptr) {
  // Queued connections can carry these types to another thread only once they are registered.
  qRegisterMetaType<AudioFrame>("AudioFrame");
  qRegisterMetaType<DecodedAudioFrame>("DecodedAudioFrame");
  qRegisterMetaType<AudioEncoderDiagnosticsInfo>();
}

EncoderThread::~EncoderThread() {
  if (!stopThread()) {
    // A running QThread must not be destroyed; the encoder only ever takes one frame at a time,
    // so it will notice the request to quit.
    wait();
  }
  QMutexLocker locker(&m_lock);
  m_queue.clear();
}

bool EncoderThread::startThread(const AudioEncoderConfig& config) {
  if (!stopThread()) {
    return false;
  }
  // Written while no run is active, so run can read it without a lock.
  m_config = config;
  {
    QMutexLocker locker(&m_startLock);
    // Cleared before start, so the result of an earlier run can't be taken for this one.
    m_startReported = false;
    m_startResult = false;
  }
  start(QThread::TimeCriticalPriority);

  QMutexLocker locker(&m_startLock);
  const QDeadlineTimer deadline(kStopTimeoutMillis, Qt::CoarseTimer);
  // Testing the flag first covers a report that arrives before the wait begins, and the loop
  // covers spurious wakeups.
  while (!m_startReported) {
    if (!m_startCondition.wait(&m_startLock, deadline)) {
      break;
    }
  }
  const bool reported = m_startReported;
  const bool initialized = m_startResult;
  // Released before stopThread, because the run needs this mutex in reportStartResult and could
  // not finish while it is held.
  locker.unlock();
  if (!reported) {
    qCritical() << "Audio encoder thread did not start in time.";
    stopThread();
    return false;
  }
  if (!initialized) {
    // The run has already given up; let it end before anyone starts it again.
    wait(QDeadlineTimer(kStopTimeoutMillis, Qt::CoarseTimer));
    return false;
  }
  return true;
}

bool EncoderThread::stopThread() {
  if (!isRunning()) {
    return true;
  }
  // Ends the event loop only after a running timer handler returns, and that handler empties the
  // queue first.
  quit();
  if (wait(QDeadlineTimer(kStopTimeoutMillis, Qt::CoarseTimer))) {
    return true;
  }
  qCritical() << "Waiting for input device thread stop.";
  return false;
}

void EncoderThread::encode(const DecodedAudioFrame& frame) const {
  QMutexLocker locker(&m_lock);
  // With 100 frames queued, one leaves and one enters, so the size stays at 100 and the newest
  // audio is kept.
  if (m_queue.size() >= kMaxQueuedFramesCount) {
    m_queue.dequeue();
    if (!m_overflowing) {
      m_overflowing = true;
      qWarning() << "Audio encoder queue is full; the oldest frames are dropped.";
    }
  }
  m_queue.enqueue(frame);
}

void EncoderThread::enableDiagnostics(bool enable) {
  QMutexLocker locker(&m_lock);
  m_diagnosticsEnabled = enable;
}

int EncoderThread::queuedFramesCount() const {
  QMutexLocker locker(&m_lock);
  return int(m_queue.size());
}

void EncoderThread::reportStartResult(bool initialized) {
  QMutexLocker locker(&m_startLock);
  m_startReported = true;
  m_startResult = initialized;
  m_startCondition.wakeAll();
}

void EncoderThread::run() {
  qDebug() << "Starting audio encoding thread: " << reinterpret_cast<void*>(QThread::currentThreadId());
  auto encoder = std::make_unique<AudioEncoder>();
  if (!encoder->initialize(m_config)) {
    qCritical() << "Can't initialize audio codec.";
    encoder.reset();
    reportStartResult(false);
    return;
  }
  {
    // Published only after successful initialisation, so the timer handler never meets a null
    // encoder.
    QMutexLocker locker(&m_lock);
    m_encoder = std::move(encoder);
  }

  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.setInterval(kProcessingIntervalMillis);
  // This object belongs to the thread that created it, so an automatic connection would run the
  // handler there. The direct one runs it in the encoder thread, where the timer lives.
  connect(&timer, &QTimer::timeout, this, &EncoderThread::onProcessingTimerTimeout, Qt::DirectConnection);
  timer.start();

  qDebug() << "Starting audio encoder thread message loop.";
  reportStartResult(true);
  exec();
  qDebug() << "Audio encoder thread message loop was stopped successfully.";

  timer.stop();
  QMutexLocker locker(&m_lock);
  m_encoder.reset();
  // Drops frames that arrived after the last tick, so the next run does not begin with stale
  // audio.
  m_queue.clear();
}

void EncoderThread::onProcessingTimerTimeout() {
  // Emptying the queue lets a late tick catch up: after a 30 ms delay, three frames are encoded at
  // once. The lock is held only to take a frame, so callers of encode never wait for compression.
  for (;;) {
    DecodedAudioFrame frame;
    AudioEncoder* encoder = nullptr;
    {
      QMutexLocker locker(&m_lock);
      if (m_queue.isEmpty()) {
        return;
      }
      frame = m_queue.dequeue();
      m_overflowing = false;
      encoder = m_encoder.get();
    }
    // Only this thread destroys the encoder, at the end of the run, so it is safe outside the lock.
    emit encodedFrame(encoder->encode(frame));
  }
}

}  // namespace avp_audio_coding

#include "media/voice_engine/impl/avp_audio_coding/moc_EncoderThread.cpp"
