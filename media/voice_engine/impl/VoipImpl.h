#pragma once
// The voice engine: forwards the audio work to the pipeline, keeps the statistics and turns the
// client-server clock differences the network measures into the pipeline's stamping offset.
#include <limits>

#include "media/voice_engine/Voip.h"
#include "media/voice_engine/VoipConfig.h"
#include "media/voice_engine/impl/avp_audio/Audio.h"

namespace avp_voip_impl {

class VoipStatistician;

class VoipImpl : public Voip {
  Q_OBJECT
 public:
  // The offset changes at most this often, to the mean of the differences gathered meanwhile.
  static constexpr qint64 kTimeDiffApplyIntervalSeconds = 60;

  explicit VoipImpl(QObject* parent = nullptr);
  ~VoipImpl() override;

  void setClientServerTimeDiff(qint64 diffMillis) override;
  bool start(const VoipConfig& config) override;
  void stop() override;
  void processFarEndAudioFrame(qint64 userId, int channelId, const AudioFrame& frame) override;
  void processNearEndAudio(const QByteArray& pcm) override;
  const VoipStats& voipStats() override;
  DecodedAudioFrame nextFrameForRendering() override;
  bool hasFrameForRendering() override;

  const VoipConfig& config() const { return m_config; }
  VoipStatistician* statistician() const { return m_statistician; }
  const avp_audio::Audio& audio() const { return m_audio; }

 private:
  VoipConfig m_config;
  avp_audio::Audio m_audio;
  qint64 m_timeDiffSum = 0;
  qint64 m_timeDiffCount = 0;
  // Monotonic seconds; before the first application long enough ago for it to come at once.
  qint64 m_lastTimeDiffApplication = std::numeric_limits<qint64>::min() / 2;
  VoipStatistician* m_statistician = nullptr;
};

}  // namespace avp_voip_impl
