#include "media/voice_engine/NoiseSuppressorConfig.h"

namespace {

QString levelText(NoiseSuppressorConfig::SuppressionLevel level) {
  switch (level) {
    case NoiseSuppressorConfig::Low:
      return QStringLiteral("Low.");
    case NoiseSuppressorConfig::Moderate:
      return QStringLiteral("Moderate.");
    case NoiseSuppressorConfig::High:
      return QStringLiteral("High.");
    case NoiseSuppressorConfig::VeryHigh:
      return QStringLiteral("Very High.");
  }
  return QString();
}

}  // namespace

QString NoiseSuppressorConfig::toString() const {
  return QStringLiteral(" Noise suppression enabled: ") +
         (m_suppressionEnabled ? QStringLiteral("true") : QStringLiteral("false")) +
         QStringLiteral(" Noise suppression level: ") + levelText(m_suppressionLevel) +
         QStringLiteral(" Noise suppression sampling rate: ") + QString::number(m_samplingRateHz) +
         QStringLiteral(" Noise suppression channels count: ") + QString::number(m_channelsCount);
}
