#pragma once
// The gain stage at the end of the capture chain, with its on/off switch: a fixed digital gain,
// the adaptive digital gain when the settings ask for it, and the limiter that keeps loud input
// from clipping.
#include <QObject>

#include "media/voice_engine/AudioGainControlConfig.h"

namespace webrtc {
class AudioProcessing;
}

namespace avp_audio_gain_control {

class AudioGainControler : public QObject {
  Q_OBJECT
 public:
  // Switched on with the default settings and the limiter at the front end's 48000 Hz.
  explicit AudioGainControler(webrtc::AudioProcessing* processing);

  // Stores the settings and sets the library's digital gain stage up from them. Always true.
  bool init(const AudioGainControlConfig& config);

  // Tells the adaptive part that the input volume changed, when it did.
  void notifyAnalogLevel(int level);

  void enable();
  void disable();
  bool isEnabled() const { return m_enabled; }

  const AudioGainControlConfig& config() const { return m_config; }
  // 10^(dB / 20).
  float fixedGainFactor() const { return m_fixedGainFactor; }
  bool hasAdaptiveDigital() const { return m_config.adaptiveDigital.enabled; }

 private:
  void applySettings();

  webrtc::AudioProcessing* m_processing;
  AudioGainControlConfig m_config;
  bool m_enabled = true;
  float m_fixedGainFactor = 1.0f;
  int m_lastAnalogLevel = -1;
};

}  // namespace avp_audio_gain_control
