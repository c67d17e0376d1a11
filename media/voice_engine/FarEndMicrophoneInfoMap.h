#pragma once
// At most one FarEndMicrophoneInfo per remote user and audio channel, ordered by user, then channel.
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include "media/voice_engine/FarEndMicrophoneInfo.h"

class FarEndMicrophoneInfoMap {
 public:
  // Replaces an older entry of the same user and channel.
  void insert(const FarEndMicrophoneInfo& info);
  void remove(qint64 userId, int chanelId);

  // The user's entries in channel order.
  QList<FarEndMicrophoneInfo> findByUserId(qint64 userId) const;
  // The loudest of the user's channels; 0 for a user without entries.
  double microphoneSignalLevelByUserId(qint64 userId) const;

  // All entries in map order.
  QList<FarEndMicrophoneInfo> values() const { return m_infos.values(); }
  int size() const { return int(m_infos.size()); }
  bool isEmpty() const { return m_infos.isEmpty(); }

  QString toString() const;

 private:
  QMap<QPair<qint64, int>, FarEndMicrophoneInfo> m_infos;
};
