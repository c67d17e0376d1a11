#include "media/voice_engine/VoiceDetectorConfig.h"

namespace {

QString likelihoodName(VoiceDetectorConfig::Likelihood likelihood) {
  switch (likelihood) {
    case VoiceDetectorConfig::VeryLow:
      return QStringLiteral("Very Low");
    case VoiceDetectorConfig::Low:
      return QStringLiteral("Low");
    case VoiceDetectorConfig::Moderate:
      return QStringLiteral("Moderate");
    case VoiceDetectorConfig::High:
      return QStringLiteral("High");
  }
  return QStringLiteral("Undefined");
}

}  // namespace

QString VoiceDetectorConfig::toString() const {
  return QStringLiteral("Voice Activity Detector Likelihood: ") + likelihoodName(m_likelihood) + QLatin1Char('\n');
}
