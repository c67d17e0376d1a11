#include "media/voice_engine/VoipStats.h"

VoipStats::VoipStats(const QList<int>& farEndFramesCounts, double nearEndMicrophoneSignalLevel,
                     double nearEndSpeakerSignalLevel, const FarEndMicrophoneInfoMap& farEndMicrophoneInfoMap)
    : m_isNull(false),
      m_farEndFramesCounts(farEndFramesCounts),
      m_nearEndMicrophoneSignalLevel(nearEndMicrophoneSignalLevel),
      m_nearEndSpeakerSignalLevel(nearEndSpeakerSignalLevel),
      m_farEndMicrophoneInfoMap(farEndMicrophoneInfoMap) {}

QString VoipStats::toString() const {
  if (m_isNull) {
    return QStringLiteral("VoipStats[Null]");
  }
  return QStringLiteral("VoipStats[m_nearEndMicrophoneSignalLevel=%1, m_nearEndSpeakerSignalLevel=%2, "
                        "m_farEndMicrophoneInfoMap=%3]")
      .arg(QString::number(m_nearEndMicrophoneSignalLevel, 'g', 6),
           QString::number(m_nearEndSpeakerSignalLevel, 'g', 6), m_farEndMicrophoneInfoMap.toString());
}
