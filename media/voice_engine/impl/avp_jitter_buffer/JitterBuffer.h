#pragma once
// One remote talker's channel: puts received Opus frames back into sequence order, drops late and
// duplicated ones, estimates the network jitter, keeps its fill between a minimum and a maximum,
// and decodes on demand into 10 ms frames, restoring or concealing frames that never came.
// No lock of its own: the owning channel set serialises every call.
#include <QMap>
#include <QObject>
#include <QQueue>

#include "media/voice_engine/AudioFrame.h"
#include "media/voice_engine/DecodedAudioFrame.h"
#include "media/voice_engine/FarEndMicrophoneInfo.h"
#include "media/voice_engine/JitterBufferConfig.h"
#include "media/voice_engine/impl/avp_audio_coding/AudioDecoder.h"
#include "media/voice_engine/impl/avp_jitter_buffer/FramesDecimator.h"

namespace avp_jitter_buffer {

class JitterBuffer : public QObject {
  Q_OBJECT

 public:
  // Trip times outside 0..10 s are not taken into the jitter estimate.
  static constexpr qint64 kMaxNetworkTripTimeMillis = 10000;
  static constexpr qint64 kCompressIntervalMillis = 100;
  // A jump of more than this many frames is not a loss but a new start of the sender's numbering
  // (or garbage): no concealment is made for it and the buffer follows the new numbers.
  static constexpr qint64 kResyncDistanceFrames = 100;

  JitterBuffer(const int& systemTimeOffset, long long userId, int channelId);

  bool initialize(const JitterBufferConfig& config);
  void addFrame(const AudioFrame& frame);
  DecodedAudioFrame nextFrame();

  bool isReady() const { return m_ready; }
  bool isEmpty() const { return m_frames.isEmpty() && m_decodedFrames.isEmpty(); }
  // Encoded frames waiting plus decoded 10 ms frames waiting.
  int bufferedFramesCount() const { return int(m_frames.size() + m_decodedFrames.size()); }

  void compressBufferGently();
  void compressBufferRough();
  void compressBuffer(bool gently);
  void calculateJitter(const AudioFrame& frame);
  void calculateOptimalBufferLength(const AudioFrame& frame);
  void decodeFrame();

  float jitter() const { return m_jitter; }
  int optimalBufferLength() const { return m_optimalBufferLength; }
  // Sequence number of the last frame given to the decoder; only meaningful once one was.
  qint64 lastDecodedSeqNumber() const { return m_lastDecodedSeqNumber; }
  bool hasDecodedAnyFrame() const { return m_hasLastDecodedSeqNumber; }

 signals:
  void farEndMicrophoneSignalLevelEstimated(const FarEndMicrophoneInfo& info);

 private:
  void decodeAllWaitingFrames();
  // At most one gentle compression per interval.
  bool isTimeToCompress();

  const int& m_systemTimeOffset;
  const qint64 m_userId;
  const int m_channelId;
  avp_audio_coding::AudioDecoder m_decoder;
  bool m_ready = false;
  bool m_initialized = false;
  float m_jitter = 0;
  qint64 m_lastDecodedSeqNumber = 0;
  bool m_hasLastDecodedSeqNumber = false;
  int m_maxFramesCount = 0;
  int m_minFramesCount = 0;
  int m_optimalBufferLength = 0;
  QMap<qint64, AudioFrame> m_frames;
  QQueue<DecodedAudioFrame> m_decodedFrames;
  FramesDecimator m_decimator;
  // Per talker: comparing trip times of different talkers would measure their difference, not jitter.
  qint64 m_lastNetworkTripTime = -1;
  // Monotonic milliseconds of the last gentle compression; -1 before the first test.
  qint64 m_lastCompressTime = -1;
};

}  // namespace avp_jitter_buffer
