#include "media/voice_engine/FarEndMicrophoneInfoMap.h"

#include <QStringList>

#include <algorithm>
#include <limits>

void FarEndMicrophoneInfoMap::insert(const FarEndMicrophoneInfo& info) {
  m_infos.insert(qMakePair(info.userId(), info.chanelId()), info);
}

void FarEndMicrophoneInfoMap::remove(qint64 userId, int chanelId) {
  m_infos.remove(qMakePair(userId, chanelId));
}

QList<FarEndMicrophoneInfo> FarEndMicrophoneInfoMap::findByUserId(qint64 userId) const {
  QList<FarEndMicrophoneInfo> infos;
  // Keys are ordered by user first, so the user's entries are one run starting at its lowest channel.
  for (auto it = m_infos.lowerBound(qMakePair(userId, std::numeric_limits<int>::min()));
       it != m_infos.cend() && it.key().first == userId; ++it) {
    infos.append(it.value());
  }
  return infos;
}

double FarEndMicrophoneInfoMap::microphoneSignalLevelByUserId(qint64 userId) const {
  double level = 0;
  for (const FarEndMicrophoneInfo& info : findByUserId(userId)) {
    level = std::max(level, info.signalLevel());
  }
  return level;
}

QString FarEndMicrophoneInfoMap::toString() const {
  QStringList texts;
  for (const FarEndMicrophoneInfo& info : m_infos) {
    texts.append(info.toString());
  }
  return QStringLiteral("FarEndMicrophoneInfoMap[") + texts.join(QStringLiteral(", ")) + QStringLiteral("]");
}
