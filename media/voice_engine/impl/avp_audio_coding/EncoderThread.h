#pragma once
// Takes Opus encoding off the capture path: encode() only queues a frame; the thread wakes every
// 10 ms, encodes everything queued, oldest first, and emits each result as encodedFrame (to be
// received through a queued connection).
#include <QMutex>
#include <QQueue>
#include <QThread>
#include <QWaitCondition>

#include <memory>

#include "media/voice_engine/AudioEncoderConfig.h"
#include "media/voice_engine/AudioFrame.h"
#include "media/voice_engine/DecodedAudioFrame.h"
#include "media/voice_engine/impl/avp_audio_coding/AudioEncoderDiagnosticsInfo.h"

class QTimer;

namespace avp_audio_coding {

class AudioEncoder;

class EncoderThread : public QThread {
  Q_OBJECT

 public:
  static constexpr int kProcessingIntervalMillis = 10;
  // One second of capture; beyond it the oldest frames are dropped, so a stalled or stopped
  // encoder cannot grow memory.
  static constexpr int kMaxQueuedFramesCount = 100;
  static constexpr int kStopTimeoutMillis = 5000;

  EncoderThread();
  ~EncoderThread() override;

  // Stops a running thread, then starts one with these settings. True only once the new run's
  // encoder is initialised, so a caller that gets true knows frames will be encoded.
  bool startThread(const AudioEncoderConfig& config);
  // Asks the thread to end and waits up to 5 s; false when it did not end in time.
  bool stopThread();

  // Queues a copy; callable from any thread, never waits for encoding.
  void encode(const DecodedAudioFrame& frame) const;
  void enableDiagnostics(bool enable);

  int queuedFramesCount() const;

 signals:
  void diagnosticsInfo(const avp_audio_coding::AudioEncoderDiagnosticsInfo& info);
  void encodedFrame(const AudioFrame& frame);

 protected:
  void run() override;

 private:
  // Encodes every queued frame, oldest first; runs in the encoder thread on each tick.
  void onProcessingTimerTimeout();
  void reportStartResult(bool initialized);

  bool m_diagnosticsEnabled = false;
  mutable QMutex m_lock;
  std::unique_ptr<AudioEncoder> m_encoder;
  AudioEncoderConfig m_config;
  mutable QQueue<DecodedAudioFrame> m_queue;
  // Set while frames are being dropped for a full queue, so the warning comes once per episode.
  mutable bool m_overflowing = false;

  // Hand-over of the run's encoder initialisation result to startThread.
  QMutex m_startLock;
  bool m_startReported = false;
  bool m_startResult = false;
  QWaitCondition m_startCondition;
};

}  // namespace avp_audio_coding
