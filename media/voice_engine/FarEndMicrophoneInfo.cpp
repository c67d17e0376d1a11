#include "media/voice_engine/FarEndMicrophoneInfo.h"

FarEndMicrophoneInfo::FarEndMicrophoneInfo(qint64 userId, int chanelId, double signalLevel, bool hasVoice,
                                           qint64 localTimeStampUtcInMillis)
    : m_isNull(false),
      m_userId(userId),
      m_chanelId(chanelId),
      m_signalLevel(signalLevel),
      m_hasVoice(hasVoice),
      m_localTimeStampUtcInMillis(localTimeStampUtcInMillis) {}

QString FarEndMicrophoneInfo::toString() const {
  if (m_isNull) {
    return QStringLiteral("FarEndMicrophoneInfo[Null]");
  }
  return QStringLiteral(
             "FarEndMicrophoneInfo[m_userId=%1, m_chanelId=%2, m_signalLevel=%3, m_hasVoice=%4, "
             "m_localTimeStampUtcInMillis=%5]")
      .arg(m_userId)
      .arg(m_chanelId)
      .arg(QString::number(m_signalLevel, 'g', 6), m_hasVoice ? QStringLiteral("true") : QStringLiteral("false"))
      .arg(m_localTimeStampUtcInMillis);
}
