#include "media/voice_engine/impl/VoipImpl.h"

#include <QDebug>

#include "core/time/MonotonicClock.h"
#include "media/voice_engine/AudioFrame.h"
#include "media/voice_engine/DecodedAudioFrame.h"
#include "media/voice_engine/VoipStats.h"
#include "media/voice_engine/impl/VoipStatistician.h"

Voip* Voip::createImpl(QObject* parent) {
  return new avp_voip_impl::VoipImpl(parent);
}

namespace avp_voip_impl {

VoipImpl::VoipImpl(QObject* parent) : Voip(parent), m_statistician(new VoipStatistician(this)) {
  using avp_audio::Audio;
  connect(&m_audio, &Audio::nearEndProcessedAudioFrameAvailable, this, &Voip::nearEndProcessedAudioFrameAvailable);
  connect(&m_audio, &Audio::nextAudioFrameAvailable, this, &Voip::nextAudioFrameAvailable);
  connect(&m_audio, &Audio::nearEndMicrophoneSignalLevelEstimated, m_statistician,
          &VoipStatistician::onNearEndMicrophoneSignalLevelEstimated);
  connect(&m_audio, &Audio::nearEndSpeakerSignalLevelEstimated, m_statistician,
          &VoipStatistician::onNearEndSpeakerSignalLevelEstimated);
  connect(&m_audio, &Audio::farEndMicrophoneSignalLevelEstimated, m_statistician,
          &VoipStatistician::onFarEndMicrophoneSignalLevelEstimated);
  connect(m_statistician, &VoipStatistician::voipStatsChanged, this, &Voip::voipStatsChanged);
}

VoipImpl::~VoipImpl() {
  m_audio.stop();
}

void VoipImpl::setClientServerTimeDiff(qint64 diffMillis) {
  m_timeDiffSum += diffMillis;
  ++m_timeDiffCount;
  const qint64 now = MonotonicClock::nowMillis() / 1000;
  if (m_timeDiffCount > 0 && now - m_lastTimeDiffApplication > kTimeDiffApplyIntervalSeconds) {
    m_audio.setSystemTimeOffset(int(m_timeDiffSum / m_timeDiffCount));
    m_lastTimeDiffApplication = now;
    m_timeDiffSum = 0;
    m_timeDiffCount = 0;
  }
}

bool VoipImpl::start(const VoipConfig& config) {
  m_config = config;
  const bool started = m_audio.start(m_config);
  if (!started) {
    qWarning() << "Can't start audio.";
  }
  return started;
}

void VoipImpl::stop() {
  m_audio.stop();
}

void VoipImpl::processFarEndAudioFrame(qint64 userId, int channelId, const AudioFrame& frame) {
  m_statistician->onFarEndAudioFrame();
  m_audio.processFarEndFrame(userId, channelId, frame);
}

void VoipImpl::processNearEndAudio(const QByteArray& pcm) {
  m_audio.processNearEndFrame(pcm);
}

const VoipStats& VoipImpl::voipStats() {
  return m_statistician->voipStats();
}

DecodedAudioFrame VoipImpl::nextFrameForRendering() {
  return m_audio.nextFrameForRendering();
}

bool VoipImpl::hasFrameForRendering() {
  return m_audio.hasFrameForRendering();
}

}  // namespace avp_voip_impl

#include "media/voice_engine/impl/moc_VoipImpl.cpp"
#include "media/voice_engine/moc_Voip.cpp"
