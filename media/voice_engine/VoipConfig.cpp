#include "media/voice_engine/VoipConfig.h"

#include <QTextStream>

bool VoipConfig::operator==(const VoipConfig& other) const {
  return m_audioEncoderConfig == other.m_audioEncoderConfig &&
         m_voiceDetectionConfig == other.m_voiceDetectionConfig &&
         m_jitterBufferConfig == other.m_jitterBufferConfig &&
         m_autoGainControlEnabled == other.m_autoGainControlEnabled &&
         m_noiseSuppressionEnabled == other.m_noiseSuppressionEnabled &&
         m_echoCancellationEnabled == other.m_echoCancellationEnabled &&
         m_residualEchoDetectorEnabled == other.m_residualEchoDetectorEnabled &&
         m_highPassFilterEnabled == other.m_highPassFilterEnabled &&
         m_voiceActivityDetectorEnabled == other.m_voiceActivityDetectorEnabled &&
         m_levelEstimatorEnabled == other.m_levelEstimatorEnabled;
}

QString VoipConfig::toString() const {
  QString text;
  QTextStream stream(&text);
  const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
  stream << "Level Estimator Enabled:" << flag(m_levelEstimatorEnabled) << '\n'
         << "High Pass Filter Enabled:" << flag(m_highPassFilterEnabled) << '\n'
         << "Voice Activity Detector Enabled:" << flag(m_voiceActivityDetectorEnabled) << '\n'
         << "Echo Cancellation Enabled:" << flag(m_echoCancellationEnabled) << '\n'
         << "Audio Encoder: " << m_audioEncoderConfig.toString() << '\n'
         << "Jitter Buffer:" << m_jitterBufferConfig.toString();
  stream.flush();
  return text;
}
