#pragma once
// Display names of rooms as each viewing user sees them: room id to viewer id to name.
#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

class RoomDisplayNameHash {
 public:
  // Null when the pair is not cached; a cached name is never null.
  QString value(qint64 roomId, qint64 userId) const;
  void insert(qint64 roomId, qint64 userId, const QString& displayName);
  // The viewers whose name of the room is cached, in no particular order.
  QList<qint64> userIdsByRoomId(qint64 roomId) const;
  void removeByRoomId(qint64 roomId);

 private:
  QHash<qint64, QHash<qint64, QString>> m_namesByRoomId;
};
