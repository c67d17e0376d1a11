#pragma once
// One remote audio channel of one user: its jitter buffer and the time its last frame arrived.
#include <QObject>

#include <limits>

#include "media/voice_engine/impl/avp_jitter_buffer/JitterBuffer.h"

class AudioFrame;
class DecodedAudioFrame;
class FarEndMicrophoneInfo;
class JitterBufferConfig;

namespace avp_audio {

class UserChanel : public QObject {
  Q_OBJECT
 public:
  // A channel with no frame for longer than this is gone.
  static constexpr qint64 kInactivityTimeoutMillis = 5000;

  UserChanel(int channelId, long long userId, const int& systemTimeOffset);

  // False, logged, when the jitter buffer refuses the settings.
  bool initialize(const JitterBufferConfig& config);
  // The last frame (or the initialisation) is at most five seconds old.
  bool isActive() const;
  void addFrame(const AudioFrame& frame);
  bool hasNextFrame() const;
  DecodedAudioFrame nextFrame();

  int chanelId() const { return m_channelId; }
  long long userId() const { return m_userId; }
  avp_jitter_buffer::JitterBuffer* jitterBuffer() { return &m_jitterBuffer; }

 signals:
  void farEndMicrophoneSignalLevelEstimated(const FarEndMicrophoneInfo& info);

 private:
  const int m_channelId;
  const long long m_userId;
  avp_jitter_buffer::JitterBuffer m_jitterBuffer;
  // Monotonic: a change of the wall clock neither ends a talking channel nor keeps a silent one.
  qint64 m_lastActivityTime = std::numeric_limits<qint64>::min() / 2;
};

}  // namespace avp_audio
