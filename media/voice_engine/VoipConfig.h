#pragma once
// The whole configuration of one run of the voice engine: encoder settings, voice detection,
// jitter buffer limits and the processing switches. A plain value; the engine copies it at start.
#include <QString>

#include "media/voice_engine/AudioEncoderConfig.h"
#include "media/voice_engine/JitterBufferConfig.h"
#include "media/voice_engine/VoiceDetectorConfig.h"

class VoipConfig {
 public:
  AudioEncoderConfig& audioEncoderConfig() { return m_audioEncoderConfig; }
  const AudioEncoderConfig& audioEncoderConfig() const { return m_audioEncoderConfig; }
  const VoiceDetectorConfig& voiceDetectionConfig() const { return m_voiceDetectionConfig; }
  JitterBufferConfig& jitterBufferConfig() { return m_jitterBufferConfig; }
  const JitterBufferConfig& jitterBufferConfig() const { return m_jitterBufferConfig; }

  bool isAutoGainControllEnabled() const { return m_autoGainControlEnabled; }
  void setAutoGainControlEnbled(bool enabled) { m_autoGainControlEnabled = enabled; }
  bool isNoiseSuppressionEnabled() const { return m_noiseSuppressionEnabled; }
  void setNoiseSuppressionEnbled(bool enabled) { m_noiseSuppressionEnabled = enabled; }
  bool isEchoCancellationEnbled() const { return m_echoCancellationEnabled; }
  void setEchoCancellationEnbled(bool enabled) { m_echoCancellationEnabled = enabled; }

  // Carried and compared, but read by no stage: the high-pass filter and the voice detector
  // always run, and there is no residual echo detector or level estimator.
  bool isResidualEchoDetectorEnabled() const { return m_residualEchoDetectorEnabled; }
  void setResidualEchoDetectorEnabled(bool enabled) { m_residualEchoDetectorEnabled = enabled; }
  bool isHighPassFilterEnabled() const { return m_highPassFilterEnabled; }
  void setHighPassFilterEnabled(bool enabled) { m_highPassFilterEnabled = enabled; }
  bool isVoiceActivityDetectorEnabled() const { return m_voiceActivityDetectorEnabled; }
  void setVoiceActivityDetectorEnabled(bool enabled) { m_voiceActivityDetectorEnabled = enabled; }
  bool isLevelEstimatorEnabled() const { return m_levelEstimatorEnabled; }
  void setLevelEstimatorEnabled(bool enabled) { m_levelEstimatorEnabled = enabled; }

  bool operator==(const VoipConfig& other) const;
  bool operator!=(const VoipConfig& other) const { return !(*this == other); }

  // Multi-line text for the log; shows neither the gain control, noise suppression and residual
  // echo switches nor the voice detection settings.
  QString toString() const;

 private:
  AudioEncoderConfig m_audioEncoderConfig;
  VoiceDetectorConfig m_voiceDetectionConfig;
  JitterBufferConfig m_jitterBufferConfig;
  bool m_autoGainControlEnabled = true;
  bool m_noiseSuppressionEnabled = true;
  bool m_echoCancellationEnabled = true;
  bool m_residualEchoDetectorEnabled = true;
  bool m_highPassFilterEnabled = true;
  bool m_voiceActivityDetectorEnabled = true;
  bool m_levelEstimatorEnabled = false;
};
