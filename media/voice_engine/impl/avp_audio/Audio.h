#pragma once
// The heart of the voice engine. Three paths run through it under one mutex:
// - near end: a 10 ms microphone block is cleaned by the audio processor, measured, queued for the
//   recording stream and handed to the encoder thread; encoded frames come back on this object's
//   thread, are stamped with time and sequence number and leave as nearEndProcessedAudioFrameAvailable;
// - far end: each received encoded frame goes to its sender's channel (jitter buffer, decoder);
// - render: the speakers pull one 10 ms stereo frame, mixed from the channels or silence; it
//   becomes the echo canceller's reference and, mixed with one queued near-end frame, the
//   recording stream nextAudioFrameAvailable.
#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QQueue>

#include "media/voice_engine/impl/avp_audio/AudioProcessor.h"
#include "media/voice_engine/impl/avp_audio/UserChanels.h"
#include "media/voice_engine/impl/avp_audio_coding/EncoderThread.h"

class AudioFrame;
class DecodedAudioFrame;
class FarEndMicrophoneInfo;
class VoipConfig;

namespace avp_audio {

class Audio : public QObject {
  Q_OBJECT
 public:
  // Three seconds of near-end frames wait for the speakers before they go out in one burst.
  static constexpr int kMaxRecordingQueueSize = 300;

  explicit Audio(QObject* parent = nullptr);
  ~Audio() override;

  // Starts the encoder thread (true only once its encoder is ready), then configures the
  // processor and the channels. Stages started before a failing one run on until stop().
  bool start(const VoipConfig& config);
  void stop();

  void setSystemTimeOffset(int millis) { m_systemTimeOffset = millis; }
  int systemTimeOffset() const { return m_systemTimeOffset; }

  void processNearEndFrame(const QByteArray& pcm);
  void processFarEndFrame(qint64 userId, int channelId, const AudioFrame& frame);
  DecodedAudioFrame nextFrameForRendering();
  // True from a successful start until stop.
  bool hasFrameForRendering();

  // The highest sequence number stamped in this process.
  static qint64 lastSequenceNumber();
  // The recording frame: a queued mono near-end frame, doubled into stereo, plus the played
  // stereo frame, sample by sample with rounding and saturation.
  static QByteArray mixForRecording(const QByteArray& nearEndMono, const QByteArray& farEndStereo);

 signals:
  void nearEndProcessedAudioFrameAvailable(const AudioFrame& frame);
  void nearEndMicrophoneSignalLevelEstimated(double level);
  void nearEndSpeakerSignalLevelEstimated(double level);
  void farEndMicrophoneSignalLevelEstimated(const FarEndMicrophoneInfo& info);
  void nextAudioFrameAvailable(const QByteArray& pcm);

 private:
  void stampEncodedFrame(const AudioFrame& frame);

  // Declared first: the channels keep a reference to it from their construction on.
  int m_systemTimeOffset = 0;
  avp_audio_coding::EncoderThread m_encoderThread;
  AudioProcessor m_audioProcessor;
  UserChanels m_userChanels;
  QQueue<QByteArray> m_recordingQueue;
  QMutex m_lock;
  // The number of this engine's last stamped frame, 0 before its first; touched only by stamping.
  qint64 m_lastSequenceNumber = 0;
};

}  // namespace avp_audio
