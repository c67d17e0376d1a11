#include "media/voice_engine/impl/avp_noise_suppression/NoiseSuppressor.h"

#include <QDebug>

#include <webrtc/modules/audio_processing/include/audio_processing.h>

namespace avp_noise_suppression {

namespace {

constexpr int kBandWidthHz = 16000;

// The library's four levels are its 6, 12, 18 and 21 dB targets.
webrtc::NoiseSuppression::Level libraryLevel(int targetDb) {
  switch (targetDb) {
    case 6:
      return webrtc::NoiseSuppression::kLow;
    case 12:
      return webrtc::NoiseSuppression::kModerate;
    case 18:
      return webrtc::NoiseSuppression::kHigh;
    default:
      return webrtc::NoiseSuppression::kVeryHigh;
  }
}

}  // namespace

NoiseSuppressor::NoiseSuppressor(webrtc::AudioProcessing* processing) : m_processing(processing) {
  applySwitch();
}

int NoiseSuppressor::targetDbForLevel(NoiseSuppressorConfig::SuppressionLevel level) {
  switch (level) {
    case NoiseSuppressorConfig::Low:
      return 6;
    case NoiseSuppressorConfig::Moderate:
      return 12;
    case NoiseSuppressorConfig::High:
      return 18;
    case NoiseSuppressorConfig::VeryHigh:
      return 21;
  }
  return 21;
}

bool NoiseSuppressor::init(const NoiseSuppressorConfig& config) {
  m_enabled = config.isSuppressionEnabled();
  m_bandsCount = config.samplingRateHz() / kBandWidthHz;
  m_channelsCount = config.channelsCount();
  const int level = int(config.suppressionLevel());
  if (level < NoiseSuppressorConfig::Low || level > NoiseSuppressorConfig::VeryHigh) {
    qWarning() << "Unsupported suppression level. Set to highest.";
  }
  m_targetDb = targetDbForLevel(config.suppressionLevel());
  if (m_processing) {
    // Off and on again: the library builds fresh suppressor state when the component is enabled.
    m_processing->noise_suppression()->Enable(false);
    m_processing->noise_suppression()->set_level(libraryLevel(m_targetDb));
  }
  applySwitch();
  return true;
}

void NoiseSuppressor::enable() {
  m_enabled = true;
  applySwitch();
}

void NoiseSuppressor::disable() {
  m_enabled = false;
  applySwitch();
}

void NoiseSuppressor::applySwitch() {
  if (m_processing) {
    m_processing->noise_suppression()->Enable(m_enabled && m_channelsCount > 0);
  }
}

}  // namespace avp_noise_suppression

#include "media/voice_engine/impl/avp_noise_suppression/moc_NoiseSuppressor.cpp"
