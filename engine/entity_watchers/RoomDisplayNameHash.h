#pragma once
// Display names of rooms as each viewing user sees them: room id to viewer id to name.
#include <QHash>
#include <QString>
#include <QtGlobal>

class RoomDisplayNameHash {
 public:
  // Null when the pair is not cached; a cached name is never null.
  QString value(qint64 roomId, qint64 userId) const;
  void insert(qint64 roomId, qint64 userId, const QString& displayName);
  void removeByRoomId(qint64 roomId);

 private:
  QHash<qint64, QHash<qint64, QString>> m_namesByRoomId;
};
