#pragma once
// The receive side of the voice engine: one channel per remote user and audio channel, each with
// its jitter buffer, and the mixer that sums their frames into what the speakers play.
//
// Frames come from the network, so the set defends itself: a channel belongs to the (user, channel)
// pair that sent it (nobody can feed another user's channel), the number of channels is capped per
// user and in total, and channels that fell silent are removed as new frames arrive as well as
// when the mix runs.
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>

#include <limits>
#include <utility>

#include "media/voice_engine/VoipConfig.h"
#include "media/voice_engine/impl/avp_audio_mixer/AudioMixer.h"

class AudioFrame;
class DecodedAudioFrame;
class FarEndMicrophoneInfo;

namespace avp_audio {

class UserChanel;

class UserChanels : public QObject {
  Q_OBJECT
 public:
  static constexpr int kMaxChanelsPerUser = 4;
  static constexpr int kMaxChanelsCount = 64;
  // How often arriving frames sweep the table for silent channels.
  static constexpr qint64 kSweepIntervalMillis = 1000;

  explicit UserChanels(const int& systemTimeOffset);
  ~UserChanels() override;

  // Copies the configuration for channels made from now on. Always true.
  bool initialize(const VoipConfig& config);
  // Deletes every channel and the mixer's sources.
  void clear();

  void addFrame(long long userId, int channelId, const AudioFrame& frame);
  // Some active channel has a frame ready.
  bool framesAvailable() const;
  // One mixed 10 ms, 48000 Hz stereo frame.
  DecodedAudioFrame getFrame();

  int chanelsCount() const;
  // Frames refused because of the caps, since construction.
  qint64 refusedFramesCount() const;

 signals:
  void farEndMicrophoneSignalLevelEstimated(const FarEndMicrophoneInfo& info);

 private:
  using Key = std::pair<long long, int>;

  void collectFramesFromUserChanels();
  UserChanel* createChanel(long long userId, int channelId);
  bool hasRoomFor(long long userId, int channelId);
  void removeInactiveChanels();
  // Removes the channel and its mixer source; the iterator of the next entry.
  QHash<Key, UserChanel*>::iterator removeChanel(QHash<Key, UserChanel*>::iterator it);
  void refuse(const char* reason, long long userId, int channelId);

  VoipConfig m_config;
  avp_audio_mixer::AudioMixer m_mixer;
  const int& m_systemTimeOffset;
  QHash<Key, UserChanel*> m_chanels;
  // Monotonic milliseconds; before the first sweep long enough ago for it to come at once.
  qint64 m_lastSweepTime = std::numeric_limits<qint64>::min() / 2;
  qint64 m_refusedFramesCount = 0;
  // One warning per kind of refusal and user until the engine stops, not one per frame.
  QSet<QByteArray> m_reportedRefusals;
  mutable QMutex m_lock;
};

}  // namespace avp_audio
