#pragma once
// The voice engine as the rest of the program sees it. Microphone blocks and the encoded frames
// received from other users go in; encoded microphone frames, a recording stream of the whole
// conversation and, every 100 ms, fresh statistics come out; the speakers pull one mixed 10 ms
// frame at a time.
#include <QObject>

class AudioFrame;
class DecodedAudioFrame;
class VoipConfig;
class VoipStats;

class Voip : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // The only implementation; the caller owns it.
  static Voip* createImpl(QObject* parent);

  // The network's measured client-server clock difference, averaged into the stamping offset.
  virtual void setClientServerTimeDiff(qint64 diffMillis) = 0;
  // True only when every stage, the encoder included, is ready.
  virtual bool start(const VoipConfig& config) = 0;
  virtual void stop() = 0;
  virtual void processFarEndAudioFrame(qint64 userId, int channelId, const AudioFrame& frame) = 0;
  // One 10 ms block: 960 bytes of 48000 Hz mono 16-bit PCM.
  virtual void processNearEndAudio(const QByteArray& pcm) = 0;
  virtual const VoipStats& voipStats() = 0;
  // One 10 ms, 48000 Hz stereo frame for the speakers.
  virtual DecodedAudioFrame nextFrameForRendering() = 0;
  virtual bool hasFrameForRendering() = 0;

 signals:
  void voipStatsChanged();
  void nearEndProcessedAudioFrameAvailable(const AudioFrame& frame);
  // 48000 Hz stereo 16-bit PCM, 1920 bytes per emission.
  void nextAudioFrameAvailable(const QByteArray& pcm);
};
