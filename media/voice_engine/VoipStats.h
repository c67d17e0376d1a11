#pragma once
// What the voice engine publishes every 100 ms: far-end frames per 100 ms period, the near-end
// microphone and speaker levels, and the remote microphones heard within the last half second.
#include <QList>
#include <QMetaType>
#include <QString>

#include "media/voice_engine/FarEndMicrophoneInfoMap.h"

class VoipStats {
 public:
  VoipStats() = default;
  VoipStats(const QList<int>& farEndFramesCounts, double nearEndMicrophoneSignalLevel,
            double nearEndSpeakerSignalLevel, const FarEndMicrophoneInfoMap& farEndMicrophoneInfoMap);

  bool isNull() const { return m_isNull; }
  // Oldest period first; the last entry is the period just ended.
  const QList<int>& farEndFramesCounts() const { return m_farEndFramesCounts; }
  double nearEndMicrophoneSignalLevel() const { return m_nearEndMicrophoneSignalLevel; }
  double nearEndSpeakerSignalLevel() const { return m_nearEndSpeakerSignalLevel; }
  const FarEndMicrophoneInfoMap& farEndMicrophoneInfoMap() const { return m_farEndMicrophoneInfoMap; }

  // The frame counts are left out.
  QString toString() const;

 private:
  bool m_isNull = true;
  QList<int> m_farEndFramesCounts;
  double m_nearEndMicrophoneSignalLevel = 0;
  double m_nearEndSpeakerSignalLevel = 0;
  FarEndMicrophoneInfoMap m_farEndMicrophoneInfoMap;
};

Q_DECLARE_METATYPE(VoipStats)
