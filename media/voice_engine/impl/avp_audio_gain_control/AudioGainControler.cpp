#include "media/voice_engine/impl/avp_audio_gain_control/AudioGainControler.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

#include <webrtc/modules/audio_processing/include/audio_processing.h>

#include "media/voice_engine/impl/avp_audio/WebRtcAudioProcessing.h"

namespace avp_audio_gain_control {

namespace {

// The library's digital stage takes whole decibels from 0 to 90 and cannot attenuate.
constexpr int kMaxCompressionGainDb = 90;
// Peak level, below full scale, at which the limiter holds the signal.
constexpr int kLimiterTargetLevelDbfs = 1;

}  // namespace

AudioGainControler::AudioGainControler(webrtc::AudioProcessing* processing) : m_processing(processing) {
  m_config.samplingRateHz = avp_audio::kProcessingSampleRateHz;
  applySettings();
}

bool AudioGainControler::init(const AudioGainControlConfig& config) {
  if (config.samplingRateHz != avp_audio::kProcessingSampleRateHz) {
    qWarning() << "Gain controller runs at 48000 Hz, not at:" << config.samplingRateHz;
  }
  m_config = config;
  m_fixedGainFactor = std::pow(10.0f, config.fixedDigitalGainDb / 20.0f);
  m_lastAnalogLevel = -1;
  applySettings();
  return true;
}

void AudioGainControler::notifyAnalogLevel(int level) {
  if (!hasAdaptiveDigital() || level == m_lastAnalogLevel) {
    return;
  }
  m_lastAnalogLevel = level;
  // The digital stage reads the analog level only in the library's analog modes; the level is
  // kept so that a change is noticed once.
}

void AudioGainControler::enable() {
  m_enabled = true;
  applySettings();
}

void AudioGainControler::disable() {
  m_enabled = false;
  applySettings();
}

void AudioGainControler::applySettings() {
  if (!m_processing) {
    return;
  }
  webrtc::GainControl* control = m_processing->gain_control();
  control->set_mode(m_config.adaptiveDigital.enabled ? webrtc::GainControl::kAdaptiveDigital
                                                     : webrtc::GainControl::kFixedDigital);
  const int gainDb = std::clamp(int(std::lround(m_config.fixedDigitalGainDb)), 0, kMaxCompressionGainDb);
  control->set_compression_gain_db(gainDb);
  control->set_target_level_dbfs(kLimiterTargetLevelDbfs);
  control->enable_limiter(true);
  control->Enable(m_enabled);
}

}  // namespace avp_audio_gain_control

#include "media/voice_engine/impl/avp_audio_gain_control/moc_AudioGainControler.cpp"
