#include "media/voice_engine/OpusEncoderConfig.h"

#include <QDebug>

namespace {
constexpr qint32 kHighestQualityLevel = 10;
constexpr qint32 kLowestQualityLevel = 0;
}  // namespace

void OpusEncoderConfig::setQualityLevel(qint32 qualityLevel) {
  if (qualityLevel > kHighestQualityLevel) {
    qWarning() << "To high quality value: " << qualityLevel << ". Quality value was set to highest possible 10.";
    m_qualityLevel = kHighestQualityLevel;
  } else if (qualityLevel < kLowestQualityLevel) {
    qWarning() << "To low quality value: " << qualityLevel << ". Quality value was set to lowest possible 0.";
    m_qualityLevel = kLowestQualityLevel;
  } else {
    m_qualityLevel = qualityLevel;
  }
}

QString OpusEncoderConfig::toString() const {
  return QStringLiteral("bitPerSecRate%1maxPlaybackRateHz%2packetLossRate%3qualityLevel%4"
                        "isForwardErrorCorrectionEnabled%5isDiscontinuousTransmissionEnabled%6"
                        "isConstantBitrateEnabled%7")
      .arg(m_bitPerSecRate)
      .arg(m_maxPlaybackRateHz)
      .arg(m_packetLossRate)
      .arg(m_qualityLevel)
      .arg(m_forwardErrorCorrection ? 1 : 0)
      .arg(m_discontinuousTransmission ? 1 : 0)
      .arg(m_constantBitrate ? 1 : 0);
}
