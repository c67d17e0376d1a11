#pragma once
// The latest microphone level and voice flag of one remote user's audio channel.
#include <QMetaType>
#include <QString>

class FarEndMicrophoneInfo {
 public:
  FarEndMicrophoneInfo() = default;
  FarEndMicrophoneInfo(qint64 userId, int chanelId, double signalLevel, bool hasVoice,
                       qint64 localTimeStampUtcInMillis);

  bool isNull() const { return m_isNull; }
  qint64 userId() const { return m_userId; }
  int chanelId() const { return m_chanelId; }
  // 0 to 1.
  double signalLevel() const { return m_signalLevel; }
  bool hasVoice() const { return m_hasVoice; }
  // Local time of the report on the monotonic clock, whatever the name says: it only tells how
  // long ago a user was heard, which a change of the wall clock must not alter.
  qint64 localTimeStampUtcInMillis() const { return m_localTimeStampUtcInMillis; }

  QString toString() const;

 private:
  bool m_isNull = true;
  qint64 m_userId = 0;
  int m_chanelId = 0;
  double m_signalLevel = 0;
  bool m_hasVoice = false;
  qint64 m_localTimeStampUtcInMillis = 0;
};

Q_DECLARE_METATYPE(FarEndMicrophoneInfo)
